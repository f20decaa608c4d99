#include "tests/ui/core/window_conformance.h"

#include <algorithm>
#include <utility>
#include <variant>

#include "base/narrow.h"
#include "engine/pick_text.h"
#include "print/line_text.h"
#include "tests/support/game_checks.h"
#include "ui/core/frm_lotto_handlers.h"

namespace drawmate::testing {
namespace {

// The actions, as the table spells them.
Action Nothing() { return {}; }
Action Click(ControlId id) { return {.kind = Action::Kind::kClick, .control = id}; }
Action Choose(MenuId id) { return {.kind = Action::Kind::kChoose, .menu = id}; }
Action Arrow(int step) { return {.kind = Action::Kind::kArrow, .number = step}; }
Action Drag(int value) { return {.kind = Action::Kind::kDrag, .number = value}; }
Action Release() { return {.kind = Action::Kind::kRelease}; }
Action CloseTheWindow() { return {.kind = Action::Kind::kClose}; }
Action PrinterRefuses(std::string reason) {
  return {.kind = Action::Kind::kRefuse, .reason = std::move(reason)};
}
Action PrinterTakes() { return {.kind = Action::Kind::kAccept}; }
Action WhilePrintWaits(Action action) {
  return {.kind = Action::Kind::kMeanwhile, .meanwhile = {std::move(action)}};
}
Action Press(Keystroke key) { return {.kind = Action::Kind::kPress, .key = key}; }
Action SwitchAwayAndBack() { return {.kind = Action::Kind::kSwitchAway}; }
Action ToolPresses(ControlId id) { return {.kind = Action::Kind::kToolPress, .control = id}; }
Action ToolSetsCount(int value) { return {.kind = Action::Kind::kToolSetCount, .number = value}; }
Action ToolChooses(MenuId id) { return {.kind = Action::Kind::kToolChoose, .menu = id}; }
Action AnotherProgramCopies(std::string text) {
  return {.kind = Action::Kind::kPutOnClipboard, .clipboard_text = std::move(text)};
}

const Message kAbout{"Drawmate Zuvivad for Windows 95 Version 1.0",
                     "About Drawmate Zuvivad for Windows 95", Message::Icon::kInformation};

ControlId OptionOf(GameKind kind) {
  switch (kind) {
    case GameKind::Lotto:
      return ControlId::opt6;
    case GameKind::Fantasy5:
      return ControlId::opt5;
    case GameKind::Pick4:
      return ControlId::opt4;
    case GameKind::Pick3:
      return ControlId::opt3;
  }
  return ControlId::opt6;
}

std::string CountText(int count) { return NumberText(Narrow<std::int16_t>(count)); }

// The count raised from 1 to `count` by the right arrow.
void AppendArrowsTo(int count, std::vector<Step>& steps) {
  for (int n = 2; n <= count; ++n) {
    steps.push_back({Arrow(+1), {.count = n, .count_text = CountText(n)}});
  }
}

ConformanceCase RunOf(GameKind kind, int games) {
  ConformanceCase c{std::string("a_run_of_") + std::to_string(games) + "_" + GameKindName(kind) +
                        (games == 1 ? "_game" : "_games"),
                    {{Click(OptionOf(kind)), {.chosen = kind, .count = 1}}}};
  AppendArrowsTo(games, c.steps);
  c.steps.push_back({Click(ControlId::cmdDoQuickPick),
                     {.phase = Phase::kShowing,
                      .rows = games,
                      .games = kind,
                      .chosen = kind,
                      .count = games,
                      .focus = ControlId::cmdClear,
                      .holding = false,
                      .printer_calls = 0}});
  return c;
}

ConformanceCase ClearAfterARun() {
  ConformanceCase c{"clear_takes_the_rows_away_drops_the_job_and_keeps_the_count",
                    {{Choose(MenuId::mnuPrintOn), {.printing = true}}}};
  AppendArrowsTo(20, c.steps);
  c.steps.push_back(
      {Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 20, .holding = true}});
  c.steps.push_back({Click(ControlId::cmdClear),
                     {.phase = Phase::kReady,
                      .rows = 0,
                      .count = 20,
                      .count_text = " 20",
                      .printing = true,
                      .focus = ControlId::cmdDoQuickPick,
                      .holding = false,
                      .printer_calls = 0}});
  // The next run fills from the first place again.
  c.steps.push_back(
      {Click(ControlId::cmdDoQuickPick),
       {.phase = Phase::kShowing, .rows = 20, .games = GameKind::Lotto, .holding = true}});
  return c;
}

ConformanceCase CountFollowsTheScrollBar() {
  ConformanceCase c{"the_count_follows_the_arrows_and_the_thumb",
                    {
                        // At 1 the left arrow changes nothing: the starting text stays.
                        {Arrow(-1), {.count = 1, .count_text = "1\r\n"}},
                        {Arrow(+1), {.count = 2, .count_text = " 2"}},
                        {Arrow(-1), {.count = 1, .count_text = " 1"}},
                    }};
  // A drag shows every value it passes over.
  for (int n = 2; n <= 20; ++n)
    c.steps.push_back({Drag(n), {.count = n, .count_text = CountText(n)}});
  c.steps.push_back({Release(), {.count = 20, .count_text = " 20"}});
  c.steps.push_back({Arrow(+1), {.count = 20, .count_text = " 20"}});  // at 20: nothing
  // A run takes the scroll bar's count, and locks the scroll bar.
  c.steps.push_back({Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 20}});
  c.steps.push_back({Arrow(-1), {.count = 20, .unchanged = true}});
  return c;
}

ConformanceCase PrintingOn() {
  ConformanceCase c{"printing_on_holds_the_run_and_prints_it_once_on_print",
                    {{Choose(MenuId::mnuPrintOn), {.printing = true}}}};
  AppendArrowsTo(20, c.steps);
  c.steps.push_back({Click(ControlId::cmdDoQuickPick),
                     {.phase = Phase::kShowing,
                      .rows = 20,
                      .focus = ControlId::cmdPrint,
                      .holding = true,
                      .printer_calls = 0}});
  c.steps.push_back({Click(ControlId::cmdPrint),
                     {.phase = Phase::kShowing,
                      .rows = 20,
                      .printed = 1,
                      .printed_as_shown = true,
                      .printed_what_was_held = true}});
  // Print stays enabled, and pressing it again sends nothing more.
  c.steps.push_back({Click(ControlId::cmdPrint),
                     {.phase = Phase::kShowing, .rows = 20, .printed = 1, .printer_calls = 1}});
  return c;
}

ConformanceCase PrintingSetting() {
  ConformanceCase c{"the_printing_setting_toggles_cleanly_and_survives_clear",
                    {
                        {Choose(MenuId::mnuPrintOff), {.printing = false}},  // already off
                        {Choose(MenuId::mnuPrintOn), {.printing = true}},
                        {Choose(MenuId::mnuPrintOn), {.printing = true}},  // already on
                    }};
  for (int run = 1; run <= 2; ++run) {
    c.steps.push_back(
        {Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .holding = true}});
    c.steps.push_back({Click(ControlId::cmdPrint), {.printed = run, .printed_as_shown = true}});
    c.steps.push_back({Click(ControlId::cmdClear), {.phase = Phase::kReady, .printing = true}});
  }
  c.steps.push_back({Choose(MenuId::mnuPrintOff), {.printing = false}});
  // A run with printing off holds nothing, and Print stays disabled.
  c.steps.push_back({Click(ControlId::cmdDoQuickPick),
                     {.phase = Phase::kShowing, .rows = 1, .holding = false, .printed = 2}});
  return c;
}

ConformanceCase PrintFailure() {
  const std::string reason = "The printer \u201cOffice\u201d is stopped.";
  ConformanceCase c{"a_failed_print_warns_and_keeps_the_games_and_the_document",
                    {{Choose(MenuId::mnuPrintOn), {.printing = true}}}};
  AppendArrowsTo(3, c.steps);
  c.steps.push_back({Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 3}});
  c.steps.push_back({PrinterRefuses(reason), {}});
  c.steps.push_back({Click(ControlId::cmdPrint),
                     {.phase = Phase::kShowing,
                      .rows = 3,
                      .message = Message{"The games could not be printed.\n\n" + reason,
                                         "Drawmate Zuvivad", Message::Icon::kWarning},
                      .holding = true,
                      .printed = 0,
                      .printer_calls = 1}});
  c.steps.push_back({PrinterTakes(), {}});
  c.steps.push_back({Click(ControlId::cmdPrint),
                     {.phase = Phase::kShowing,
                      .rows = 3,
                      .printed = 1,
                      .printed_as_shown = true,
                      .printed_what_was_held = true}});
  return c;
}

ConformanceCase About() {
  return {"about_shows_its_message_each_time_and_changes_nothing",
          {
              {Choose(MenuId::mnuPrintOn), {.printing = true}},
              {Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 1}},
              {Choose(MenuId::mnuAbout), {.message = kAbout, .unchanged = true}},
              {Choose(MenuId::mnuAbout), {.message = kAbout, .unchanged = true}},
              {Click(ControlId::cmdPrint), {.printed = 1, .printed_as_shown = true}},
          }};
}

ConformanceCase ExitBy(const std::string& how, const Action& exit) {
  return {"exit_by_" + how + "_ends_the_program_and_drops_the_job",
          {
              {Choose(MenuId::mnuPrintOn), {.printing = true}},
              {Click(ControlId::cmdDoQuickPick), {.holding = true}},
              {exit, {.holding = false, .printer_calls = 0, .ended = 1}},
          }};
}

// Exit reaches the window while Print waits on the printer: the print has
// its outcome first, whatever it is, and a failure is told, then the program ends.
ConformanceCase ExitWhilePrintWaits(const std::string& how, const Action& exit, bool refused) {
  const std::string reason = "The printer is stopped.";
  ConformanceCase c{"exit_by_" + how + "_while_print_waits_ends_once_the_print_" +
                        (refused ? "is_refused_and_told" : "is_taken"),
                    {
                        {Choose(MenuId::mnuPrintOn), {.printing = true}},
                        {Click(ControlId::cmdDoQuickPick), {.holding = true}},
                    }};
  if (refused) c.steps.push_back({PrinterRefuses(reason), {}});
  c.steps.push_back({WhilePrintWaits(exit), {.ended = 0}});
  Expected ends{.printer_calls = 1, .ended = 1};
  if (refused) {
    ends.message = PrintFailureMessage(reason);
  } else {
    ends.printed = 1;
    ends.printed_what_was_held = true;
  }
  c.steps.push_back({Click(ControlId::cmdPrint), ends});
  return c;
}

ConformanceCase Closing() {
  return {"closing_the_window_prints_nothing_and_leaves_the_ending_to_the_program",
          {
              {Choose(MenuId::mnuPrintOn), {.printing = true}},
              {Click(ControlId::cmdDoQuickPick), {.holding = true}},
              {CloseTheWindow(), {.printer_calls = 0, .ended = 0}},
          }};
}

ConformanceCase DisabledCommands() {
  return {"disabled_controls_and_items_take_nothing",
          {
              {Click(ControlId::cmdClear), {.phase = Phase::kReady, .unchanged = true}},
              {Click(ControlId::cmdPrint), {.phase = Phase::kReady, .unchanged = true}},
              {Choose(MenuId::mnuPrintOn), {.printing = true}},
              {Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 1}},
              {Click(ControlId::cmdDoQuickPick), {.rows = 1, .unchanged = true}},
              {Click(ControlId::opt5), {.chosen = GameKind::Lotto, .unchanged = true}},
              {Choose(MenuId::mnuPrintOff), {.printing = true, .unchanged = true}},
          }};
}

// An assistive tool's press reaches a disabled control too; the window takes
// it no more than the user's. Once the lock is gone the same presses work.
ConformanceCase AssistiveToolAgainstTheLock() {
  ConformanceCase c{
      "an_assistive_tool_changes_no_locked_or_disabled_control",
      {
          {ToolPresses(ControlId::cmdClear), {.phase = Phase::kReady, .unchanged = true}},
          {ToolPresses(ControlId::cmdPrint), {.phase = Phase::kReady, .unchanged = true}},
          {Choose(MenuId::mnuPrintOn), {.printing = true}},
      }};
  AppendArrowsTo(3, c.steps);
  c.steps.push_back(
      {Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 3, .holding = true}});
  const Expected still{.phase = Phase::kShowing,
                       .rows = 3,
                       .chosen = GameKind::Lotto,
                       .count = 3,
                       .count_text = " 3",
                       .printing = true,
                       .holding = true,
                       .printer_calls = 0,
                       .unchanged = true};
  for (ControlId id : {ControlId::cmdDoQuickPick, ControlId::opt5, ControlId::opt4, ControlId::opt3,
                       ControlId::opt6}) {
    c.steps.push_back({ToolPresses(id), still});
  }
  c.steps.push_back({ToolSetsCount(20), still});
  c.steps.push_back({ToolSetsCount(1), still});
  c.steps.push_back({ToolChooses(MenuId::mnuPrintOff), still});
  c.steps.push_back({Press(Keystroke::kAlt5), still});
  c.steps.push_back({Click(ControlId::cmdClear),
                     {.phase = Phase::kReady,
                      .rows = 0,
                      .chosen = GameKind::Lotto,
                      .count = 3,
                      .count_text = " 3",
                      .printing = true}});
  c.steps.push_back({ToolPresses(ControlId::opt4), {.chosen = GameKind::Pick4}});
  c.steps.push_back({Press(Keystroke::kAlt5), {.chosen = GameKind::Fantasy5}});
  c.steps.push_back({ToolSetsCount(20), {.count = 20, .count_text = " 20"}});
  c.steps.push_back({ToolChooses(MenuId::mnuPrintOff), {.printing = false}});
  c.steps.push_back({ToolPresses(ControlId::cmdDoQuickPick),
                     {.phase = Phase::kShowing, .rows = 20, .games = GameKind::Fantasy5}});
  return c;
}

ConformanceCase CountFromTheKeyboard() {
  constexpr ControlId bar = ControlId::hsbHowMany;
  return {
      "the_count_is_set_from_the_keyboard_and_stays_out_of_the_tab_order",
      {
          {Press(Keystroke::kAltM), {.count = 1, .count_text = "1\r\n", .focus = bar}},
          // As the desktop's scroll bars take them: Left and Up one down,
          // Right and Down one up, Page Up and Page Down a LargeChange,
          // Home and End to the ends.
          {Press(Keystroke::kRight), {.count = 2, .count_text = " 2", .focus = bar}},
          {Press(Keystroke::kEnd), {.count = 20, .count_text = " 20", .focus = bar}},
          {Press(Keystroke::kLeft), {.count = 19, .count_text = " 19"}},
          {Press(Keystroke::kPageUp), {.count = 18, .count_text = " 18"}},
          {Press(Keystroke::kPageDown), {.count = 19, .count_text = " 19"}},
          {Press(Keystroke::kHome), {.count = 1, .count_text = " 1"}},
          {Press(Keystroke::kDown), {.count = 2, .count_text = " 2"}},
          {Press(Keystroke::kUp), {.count = 1, .count_text = " 1"}},
          // At 1 the left arrow changes nothing.
          {Press(Keystroke::kLeft), {.count = 1, .focus = bar, .unchanged = true}},
          // Tab leaves it for the first button, and never comes back to it.
          {Press(Keystroke::kTab), {.focus = ControlId::cmdDoQuickPick}},
          {Press(Keystroke::kTab), {.focus = ControlId::cmdExit}},
          {Press(Keystroke::kTab), {.focus = ControlId::cmdDoQuickPick}},
          // A run takes the count the keys set; while it is on show the
          // count is locked and its access key reaches nothing.
          {Press(Keystroke::kAltM), {.focus = bar}},
          {Press(Keystroke::kEnd), {.count = 20}},
          {Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 20}},
          {Press(Keystroke::kAltM), {.count = 20, .focus = ControlId::cmdClear, .unchanged = true}},
          {Click(ControlId::cmdClear), {.phase = Phase::kReady, .count = 20}},
          {Press(Keystroke::kAltM), {.focus = bar}},
      }};
}

ConformanceCase FocusAfterAMessageBox() {
  const std::string reason = "The printer is stopped.";
  return {"the_focus_comes_back_to_its_control_after_a_message_box",
          {
              {Press(Keystroke::kTab), {.focus = ControlId::cmdExit}},
              {Choose(MenuId::mnuAbout), {.focus = ControlId::cmdExit, .message = kAbout}},
              // Tab goes on from there, not from the first button.
              {Press(Keystroke::kTab), {.focus = ControlId::cmdDoQuickPick}},
              {Choose(MenuId::mnuPrintOn), {.printing = true}},
              {Click(ControlId::cmdDoQuickPick), {.rows = 1, .focus = ControlId::cmdPrint}},
              {Press(Keystroke::kTab), {.focus = ControlId::cmdClear}},
              {Choose(MenuId::mnuAbout), {.focus = ControlId::cmdClear, .message = kAbout}},
              {Press(Keystroke::kTab), {.focus = ControlId::cmdExit}},
              {Press(Keystroke::kTab), {.focus = ControlId::cmdPrint}},
              {PrinterRefuses(reason), {}},
              {Click(ControlId::cmdPrint),
               {.focus = ControlId::cmdPrint, .message = PrintFailureMessage(reason)}},
              {Press(Keystroke::kTab), {.focus = ControlId::cmdClear}},
          }};
}

ConformanceCase FocusAfterAnotherWindow() {
  return {"the_focus_comes_back_to_its_control_after_another_window",
          {
              {Press(Keystroke::kTab), {.focus = ControlId::cmdExit}},
              {SwitchAwayAndBack(), {.focus = ControlId::cmdExit}},
              {Press(Keystroke::kTab), {.focus = ControlId::cmdDoQuickPick}},
              {Press(Keystroke::kAltM), {.focus = ControlId::hsbHowMany}},
              {SwitchAwayAndBack(), {.focus = ControlId::hsbHowMany}},
              {Press(Keystroke::kRight), {.count = 2, .focus = ControlId::hsbHowMany}},
              {Click(ControlId::cmdDoQuickPick), {.rows = 2, .focus = ControlId::cmdClear}},
              {SwitchAwayAndBack(), {.focus = ControlId::cmdClear}},
          }};
}

ConformanceCase CopyTheGames() {
  ConformanceCase c{"ctrl_c_copies_the_games_on_show_and_nothing_else",
                    {
                        {AnotherProgramCopies("kept"), {.clipboard = "kept"}},
                        // No games on show: the clipboard keeps what it holds.
                        {Press(Keystroke::kCtrlC), {.unchanged = true, .clipboard = "kept"}},
                    }};
  AppendArrowsTo(3, c.steps);
  c.steps.push_back({Click(ControlId::cmdDoQuickPick), {.rows = 3, .focus = ControlId::cmdClear}});
  c.steps.push_back({Press(Keystroke::kCtrlC),
                     {.focus = ControlId::cmdClear, .unchanged = true, .copied_as_shown = true}});
  c.steps.push_back({Click(ControlId::cmdClear), {.phase = Phase::kReady, .rows = 0}});
  c.steps.push_back({AnotherProgramCopies("kept"), {}});
  c.steps.push_back({Press(Keystroke::kCtrlC), {.unchanged = true, .clipboard = "kept"}});
  // Wherever the focus is, and with both columns full.
  c.steps.push_back({Click(ControlId::opt5), {.chosen = GameKind::Fantasy5}});
  c.steps.push_back({Press(Keystroke::kAltM), {.focus = ControlId::hsbHowMany}});
  c.steps.push_back({Press(Keystroke::kCtrlC), {.unchanged = true, .clipboard = "kept"}});
  c.steps.push_back({Press(Keystroke::kEnd), {.count = 20}});
  c.steps.push_back({Click(ControlId::cmdDoQuickPick), {.rows = 20, .games = GameKind::Fantasy5}});
  c.steps.push_back({Press(Keystroke::kTab), {.focus = ControlId::cmdExit}});
  c.steps.push_back({Press(Keystroke::kCtrlC),
                     {.focus = ControlId::cmdExit, .unchanged = true, .copied_as_shown = true}});
  // The system's other copy key does the same.
  c.steps.push_back({AnotherProgramCopies("kept"), {}});
  c.steps.push_back({Press(Keystroke::kCtrlInsert),
                     {.focus = ControlId::cmdExit, .unchanged = true, .copied_as_shown = true}});
  return c;
}

ConformanceCase CentredOn(const std::string& screen_name, TwipSize screen) {
  return {"centred_on_a_" + screen_name, {{Nothing(), {.centred = true}}}, screen};
}

std::vector<ConformanceCase> AllCases() {
  std::vector<ConformanceCase> cases;
  cases.push_back({"starts_as_designed",
                   {{Nothing(),
                     {.phase = Phase::kReady,
                      .rows = 0,
                      .chosen = GameKind::Lotto,
                      .count = 1,
                      .count_text = "1\r\n",
                      .printing = false,
                      .focus = ControlId::cmdDoQuickPick,
                      .holding = false,
                      .printer_calls = 0,
                      .ended = 0,
                      .as_designed = true}}}});
  // Each game at one row, a full first column, the first row of the second
  // column, and both columns full.
  for (GameKind kind : kAllGameKinds) {
    for (int games : {1, 10, 11, 20}) cases.push_back(RunOf(kind, games));
  }
  cases.push_back(ClearAfterARun());
  cases.push_back(CountFollowsTheScrollBar());
  cases.push_back(PrintingOn());
  cases.push_back(PrintingSetting());
  cases.push_back(PrintFailure());
  cases.push_back(About());
  cases.push_back(ExitBy("button", Click(ControlId::cmdExit)));
  cases.push_back(ExitBy("menu", Choose(MenuId::mnuExit)));
  cases.push_back(ExitWhilePrintWaits("button", Click(ControlId::cmdExit), false));
  cases.push_back(ExitWhilePrintWaits("menu", Choose(MenuId::mnuExit), true));
  cases.push_back(Closing());
  cases.push_back(DisabledCommands());
  cases.push_back(AssistiveToolAgainstTheLock());
  cases.push_back(CountFromTheKeyboard());
  cases.push_back(FocusAfterAMessageBox());
  cases.push_back(FocusAfterAnotherWindow());
  cases.push_back(CopyTheGames());
  // Per axis: centred where the window fits, at the screen's edge where it
  // does not (the corner with the title bar and the menu bar stays on screen).
  cases.push_back(CentredOn("larger_screen", {19200, 14400}));
  cases.push_back(CentredOn("screen_as_large_as_the_window", {0, 0}));
  cases.push_back(CentredOn("smaller_screen", {6000, 4500}));
  cases.push_back(CentredOn("wide_and_low_screen", {19200, 5400}));
  cases.push_back(CentredOn("narrow_and_high_screen", {9000, 14400}));
  return cases;
}

// Everything the user can see, to tell whether a step changed any of it.
struct Sight {
  std::vector<ControlSeen> controls, rows;
  std::vector<bool> menus;  // enabled, then checked, item by item
  friend bool operator==(const Sight&, const Sight&) = default;
};

constexpr MenuId kCommands[] = {MenuId::mnuPrintOff, MenuId::mnuPrintOn, MenuId::mnuExit,
                                MenuId::mnuAbout};
constexpr ControlId kLockList[] = {ControlId::opt6,       ControlId::opt5,
                                   ControlId::opt4,       ControlId::opt3,
                                   ControlId::hsbHowMany, ControlId::cmdDoQuickPick};

Sight SightOf(WindowDriver& d) {
  Sight s;
  for (const ControlDesign& design : kControlDesigns) s.controls.push_back(d.Seen(design.id));
  for (int k = 0; k < d.RowCount(); ++k) s.rows.push_back(d.Row(k));
  for (MenuId id : kCommands) {
    s.menus.push_back(d.MenuEnabled(id));
    s.menus.push_back(d.MenuChecked(id));
  }
  return s;
}

std::vector<PrintedLine> LinesOf(const HeldDocument& document) {
  std::vector<PrintedLine> lines;
  for (const PrintStep& s : document.steps) {
    if (const auto* line = std::get_if<PrintedLine>(&s)) lines.push_back(*line);
  }
  return lines;
}

// What is wrong after a step, one line for each thing; empty when all holds.
class Findings {
 public:
  void Expect(bool holds, const std::string& what) {
    if (!holds) text_ += "\n  " + what;
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

void CheckPhase(Phase phase, WindowDriver& d, Findings& f) {
  const bool ready = phase == Phase::kReady;
  for (ControlId id : kLockList) {
    f.Expect(d.Seen(id).enabled == ready, std::string(DesignOf(id).name) + " breaks the lock list");
  }
  f.Expect(
      d.MenuEnabled(MenuId::mnuPrintOn) == ready && d.MenuEnabled(MenuId::mnuPrintOff) == ready,
      "a Printing item breaks the lock list");
  f.Expect(d.Seen(ControlId::cmdClear).enabled == !ready,
           "Clear is enabled only with rows on show");
  f.Expect(d.Seen(ControlId::cmdPrint).enabled == (!ready && d.MenuChecked(MenuId::mnuPrintOn)),
           "Print is enabled only with rows on show and printing on");
  f.Expect(d.Seen(ControlId::cmdExit).enabled && d.MenuEnabled(MenuId::mnuExit) &&
               d.MenuEnabled(MenuId::mnuAbout),
           "Exit or About is disabled");
}

void CheckRows(int rows, std::optional<GameKind> games, WindowDriver& d, Findings& f) {
  f.Expect(d.MaxID() == rows, "MaxID is " + std::to_string(d.MaxID()));
  f.Expect(d.RowCount() == std::max(rows, 1), std::to_string(d.RowCount()) + " labels");
  if (d.RowCount() != std::max(rows, 1)) return;
  if (rows == 0) {
    f.Expect(!d.Row(0).visible && d.Row(0).caption.empty(), "row 0 is on show");
  }
  for (int k = 0; k < rows; ++k) {
    const ControlSeen row = d.Row(k);
    const std::string which = "row " + std::to_string(k) + " (" + row.caption + ")";
    f.Expect(row.visible && !row.enabled, which + " is hidden or takes input");
    if (games) f.Expect(IsValidGame(*games, NumbersOfCaption(row.caption)), which + " is no game");
    const TwipPoint place = RowPlace(k);
    f.Expect(d.RowPixels(k) == PixelPoint{d.Pixels(place.left), d.Pixels(place.top)},
             which + " stands elsewhere");
  }
}

void CheckDesign(WindowDriver& d, Findings& f) {
  for (const ControlDesign& design : kControlDesigns) {
    const ControlSeen seen = d.Seen(design.id);
    const std::string name = design.name;
    f.Expect(seen.enabled == design.enabled, name + " enabled");
    f.Expect(seen.visible == design.visible, name + " visible");
    if (design.kind != ControlKind::kScrollBar) {
      f.Expect(WithoutAccessKey(seen.caption) == WithoutAccessKey(design.caption),
               name + " reads " + seen.caption);
    }
  }
  f.Expect(d.Seen(ControlId::cmdDoQuickPick).caption == "Do &Quick Picks",
           "Do Quick Picks has lost its access key");
  for (MenuId id : kCommands) {
    f.Expect(d.MenuEnabled(id), std::string(DesignOf(id).name) + " is disabled");
    f.Expect(d.MenuChecked(id) == DesignOf(id).checked, std::string(DesignOf(id).name) + " check");
  }
}

void CheckPrinted(WindowDriver& d, const RecordingPrinter& printer, Findings& f) {
  if (printer.printed.empty()) {
    f.Expect(false, "nothing was printed");
    return;
  }
  const std::vector<PrintedLine> lines = LinesOf(printer.printed.back());
  const auto games = static_cast<std::size_t>(d.MaxID());
  f.Expect(lines.size() == 3 + 2 * games, std::to_string(lines.size()) + " printed lines");
  if (lines.size() != 3 + 2 * games) return;
  f.Expect(!lines[0].items.empty() && lines[0].items[0].text == kPrintHeaderTitle,
           "the header's title");
  for (std::size_t k = 0; k < games; ++k) {
    const PrintedLine& game = lines[3 + 2 * k];
    std::vector<int> numbers;
    for (std::size_t i = 2; i < game.items.size(); i += 2)
      numbers.push_back(std::stoi(game.items[i].text));
    const int row = static_cast<int>(k);
    f.Expect(!game.items.empty() && game.items[0].text == "[Game" + CountText(row + 1),
             "game " + std::to_string(k + 1) + "'s number");
    f.Expect(numbers == NumbersOfCaption(d.Row(row).caption),
             "game " + std::to_string(k + 1) + " is not the row on show");
    f.Expect(lines[4 + 2 * k].items.empty(), "no blank line after game " + std::to_string(k + 1));
  }
}

// The clipboard holds the rows on show, top to bottom, each as its game's
// printed line and each ending in the system's line end.
void CheckCopied(WindowDriver& d, Findings& f) {
  const std::string text = d.ClipboardText();
  const std::string end = d.LineEnd();
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t at = text.find(end, from);
    if (at == std::string::npos) {
      f.Expect(false, "the clipboard's last line has no line end: " + text.substr(from));
      return;
    }
    lines.push_back(text.substr(from, at - from));
    from = at + end.size();
  }
  f.Expect(int(lines.size()) == d.MaxID(), std::to_string(lines.size()) + " lines copied");
  for (int k = 0; k < std::min(int(lines.size()), d.MaxID()); ++k) {
    PickSet set;
    for (int n : NumbersOfCaption(d.Row(k).caption)) set.numbers.push_back(Narrow<std::int16_t>(n));
    const std::string printed = LineText({PrintLineItems(Narrow<std::int16_t>(k + 1), set)});
    f.Expect(lines[std::size_t(k)] == printed,
             "copied line " + std::to_string(k + 1) + " reads \"" + lines[std::size_t(k)] + "\"");
  }
}

void CheckCentred(WindowDriver& d, const WindowWorld& world, Findings& f) {
  const TwipSize outer = d.OuterSize();
  const TwipSize screen = world.platform.ScreenSizeInTwips(d.TwipsPerPixel());
  auto edge = [](double screen_length, double window_length) {
    return window_length > screen_length
               ? 0.0F
               : static_cast<float>(screen_length / 2.0 - window_length / 2.0);
  };
  const TwipPoint place = d.WindowPlace();
  f.Expect(place.left == edge(screen.width, outer.width), "Left " + std::to_string(place.left));
  f.Expect(place.top == edge(screen.height, outer.height), "Top " + std::to_string(place.top));
}

// What the window holds before a step, for the checks that compare with it.
struct Before {
  Sight sight;
  std::optional<HeldDocument> held;
};

std::string FindingsAfter(const Step& step, const Before& before, WindowDriver& d,
                          const WindowWorld& world, bool window_gone) {
  const Expected& e = step.expected;
  Findings f;
  const std::vector<Message> messages = window_gone ? std::vector<Message>{} : d.TakeMessages();
  const std::vector<Message> wanted =
      e.message ? std::vector<Message>{*e.message} : std::vector<Message>{};
  f.Expect(messages == wanted, std::to_string(messages.size()) + " message boxes, or other ones" +
                                   (messages.empty() ? "" : ": " + messages[0].prompt));
  if (e.printed) f.Expect(int(world.printer.printed.size()) == *e.printed, "documents printed");
  if (e.printer_calls) f.Expect(world.printer.calls == *e.printer_calls, "documents handed over");
  if (e.ended) f.Expect(world.platform.ended == *e.ended, "times the program ended");
  f.Expect(world.platform.ended_while_waiting == 0,
           "the program ended while it waited on the printer");
  if (e.printed_what_was_held) {
    f.Expect(before.held && !world.printer.printed.empty() &&
                 world.printer.printed.back() == *before.held,
             "the printed document is not the one held");
  }
  if (window_gone) return f.text();

  if (e.phase) CheckPhase(*e.phase, d, f);
  if (e.rows) CheckRows(*e.rows, e.games, d, f);
  if (e.chosen) {
    for (GameKind kind : kAllGameKinds) {
      f.Expect(d.Seen(OptionOf(kind)).value == (kind == *e.chosen),
               "the option of " + std::string(GameKindName(kind)));
    }
  }
  if (e.count)
    f.Expect(d.Seen(ControlId::hsbHowMany).value == *e.count, "the scroll bar's position");
  if (e.count_text) {
    f.Expect(d.Seen(ControlId::txtHowMany).caption == *e.count_text,
             "the count reads \"" + d.Seen(ControlId::txtHowMany).caption + "\"");
  }
  if (e.printing) {
    f.Expect(d.MenuChecked(MenuId::mnuPrintOn) == *e.printing &&
                 d.MenuChecked(MenuId::mnuPrintOff) == !*e.printing,
             "the check marks of the Printing items");
  }
  if (e.focus) {
    const std::optional<ControlId> focus = d.Focus();
    f.Expect(focus == e.focus,
             std::string("the focus is on ") + (focus ? DesignOf(*focus).name : "no control"));
  }
  if (e.holding) f.Expect(d.JobDocument().holding() == *e.holding, "the print document's hold");
  if (e.printed_as_shown) CheckPrinted(d, world.printer, f);
  if (e.as_designed) CheckDesign(d, f);
  if (e.unchanged) f.Expect(SightOf(d) == before.sight, "what the window shows changed");
  if (e.centred) CheckCentred(d, world, f);
  if (e.clipboard) {
    const std::string held = d.ClipboardText();
    f.Expect(held == *e.clipboard, "the clipboard holds \"" + held + "\"");
  }
  if (e.copied_as_shown) CheckCopied(d, f);
  return f.text();
}

void Do(const Action& action, WindowDriver& d, WindowWorld& world) {
  switch (action.kind) {
    case Action::Kind::kNothing:
      return;
    case Action::Kind::kClick:
      return d.Click(action.control);
    case Action::Kind::kChoose:
      return d.Choose(action.menu);
    case Action::Kind::kArrow:
      return d.Arrow(action.number);
    case Action::Kind::kDrag:
      return d.Drag(action.number);
    case Action::Kind::kRelease:
      return d.Release();
    case Action::Kind::kClose:
      return d.Close();
    case Action::Kind::kPress:
      return d.Press(action.key);
    case Action::Kind::kSwitchAway:
      return d.SwitchAwayAndBack();
    case Action::Kind::kPutOnClipboard:
      return d.PutOnClipboard(action.clipboard_text);
    case Action::Kind::kRefuse:
      world.printer.refusal = action.reason;
      return;
    case Action::Kind::kAccept:
      world.printer.refusal.clear();
      return;
    case Action::Kind::kToolPress:
      return d.ToolPresses(action.control);
    case Action::Kind::kToolSetCount:
      return d.ToolSetsCount(action.number);
    case Action::Kind::kToolChoose:
      return d.ToolChooses(action.menu);
    case Action::Kind::kMeanwhile:
      world.platform.while_waiting = [driver = &d, w = &world,
                                      meanwhile = action.meanwhile]() mutable {
        // Once: the lambda and what it holds go with the function it is held in.
        const std::vector<Action> now = std::move(meanwhile);
        WindowDriver& in = *driver;
        WindowWorld& there = *w;
        there.platform.while_waiting = nullptr;
        for (const Action& a : now) Do(a, in, there);
      };
      return;
  }
}

const char* KeyName(Keystroke key) {
  switch (key) {
    case Keystroke::kTab:
      return "Tab";
    case Keystroke::kLeft:
      return "Left";
    case Keystroke::kRight:
      return "Right";
    case Keystroke::kUp:
      return "Up";
    case Keystroke::kDown:
      return "Down";
    case Keystroke::kPageUp:
      return "Page Up";
    case Keystroke::kPageDown:
      return "Page Down";
    case Keystroke::kHome:
      return "Home";
    case Keystroke::kEnd:
      return "End";
    case Keystroke::kAltM:
      return "Alt+M";
    case Keystroke::kAlt5:
      return "Alt+5";
    case Keystroke::kCtrlC:
      return "Ctrl+C";
    case Keystroke::kCtrlInsert:
      return "Ctrl+Insert";
  }
  return "?";
}

std::string Describe(const Action& a) {
  switch (a.kind) {
    case Action::Kind::kNothing:
      return "(as started)";
    case Action::Kind::kClick:
      return std::string("click on ") + DesignOf(a.control).name;
    case Action::Kind::kChoose:
      return std::string("menu ") + DesignOf(a.menu).name;
    case Action::Kind::kArrow:
      return a.number > 0 ? "right arrow" : "left arrow";
    case Action::Kind::kDrag:
      return "thumb to " + std::to_string(a.number);
    case Action::Kind::kRelease:
      return "thumb let go";
    case Action::Kind::kClose:
      return "close box";
    case Action::Kind::kPress:
      return "key " + std::string(KeyName(a.key));
    case Action::Kind::kSwitchAway:
      return "another window, then this one";
    case Action::Kind::kPutOnClipboard:
      return "another program copies \"" + a.clipboard_text + "\"";
    case Action::Kind::kRefuse:
      return "the printer refuses";
    case Action::Kind::kAccept:
      return "the printer takes jobs";
    case Action::Kind::kToolPress:
      return std::string("an assistive tool presses ") + DesignOf(a.control).name;
    case Action::Kind::kToolSetCount:
      return "an assistive tool sets the count to " + std::to_string(a.number);
    case Action::Kind::kToolChoose:
      return std::string("an assistive tool chooses ") + DesignOf(a.menu).name;
    case Action::Kind::kMeanwhile: {
      std::string meanwhile;
      for (const Action& m : a.meanwhile)
        meanwhile += (meanwhile.empty() ? "" : ", ") + Describe(m);
      return "while the next print waits: " + meanwhile;
    }
  }
  return "?";
}

}  // namespace

const std::vector<ConformanceCase>& ConformanceCaseList() {
  static const std::vector<ConformanceCase> cases = AllCases();
  return cases;
}

std::string ConformanceCaseName(const ::testing::TestParamInfo<ConformanceCase>& info) {
  return info.param.name;
}

TEST_P(WindowConformance, Holds) {
  const ConformanceCase& c = GetParam();
  TwipSize screen = c.screen;
  if (screen == TwipSize{0, 0}) {
    WindowWorld measuring({19200, 14400});
    screen = MakeWindowDriver(measuring)->OuterSize();
  }
  WindowWorld world(screen);
  std::unique_ptr<WindowDriver> driver = MakeWindowDriver(world);
  bool window_gone = false;
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& step = c.steps[i];
    Before before;
    if (!window_gone) {
      before.sight = SightOf(*driver);
      if (driver->JobDocument().holding()) before.held = driver->JobDocument().held();
    }
    Do(step.action, *driver, world);
    window_gone = window_gone || step.action.kind == Action::Kind::kClose;
    const std::string findings = FindingsAfter(step, before, *driver, world, window_gone);
    EXPECT_TRUE(findings.empty()) << "step " << i + 1 << ", " << Describe(step.action) << ":"
                                  << findings;
    if (!findings.empty()) return;
  }
}

}  // namespace drawmate::testing
