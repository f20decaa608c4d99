// The behaviour table's cases: what the user does, step by step, and what
// must hold after each step (window_conformance.h).
#include "tests/ui/core/window_conformance_cases.h"

#include <string>
#include <utility>

#include "tests/ui/core/window_conformance_checks.h"
#include "ui/core/frm_lotto_handlers.h"

namespace drawmate::testing {
namespace {

// The actions, as the table spells them.
Action Nothing() { return {}; }
// Each helper sets the kind and the field its kind needs; designated initializers leave the other
// fields at their defaults.
Action Click(ControlId id) { return {.kind = Action::Kind::kClick, .control = id}; }
Action Choose(MenuId id) { return {.kind = Action::Kind::kChoose, .menu = id}; }
// The step is signed: +1 is the right arrow, -1 the left one.
Action Arrow(int step) { return {.kind = Action::Kind::kArrow, .number = step}; }
Action Drag(int value) { return {.kind = Action::Kind::kDrag, .number = value}; }
Action Release() { return {.kind = Action::Kind::kRelease}; }
Action CloseTheWindow() { return {.kind = Action::Kind::kClose}; }
// The reason is the text the window must later tell the user, so the cases keep a copy of it to
// build the message they expect.
Action PrinterRefuses(std::string reason) {
  return {.kind = Action::Kind::kRefuse, .reason = std::move(reason)};
}
Action PrinterTakes() { return {.kind = Action::Kind::kAccept}; }
// Wraps an action that is to reach the window during the next print. An Action cannot be a member
// of itself, so the inner one goes in as the one element of a list.
Action WhilePrintWaits(Action action) {
  return {.kind = Action::Kind::kMeanwhile, .meanwhile = {std::move(action)}};
}
Action Press(Keystroke key) { return {.kind = Action::Kind::kPress, .key = key}; }
Action SwitchAwayAndBack() { return {.kind = Action::Kind::kSwitchAway}; }
Action ToolPresses(ControlId id) { return {.kind = Action::Kind::kToolPress, .control = id}; }
Action ToolSetsCount(int value) { return {.kind = Action::Kind::kToolSetCount, .number = value}; }
Action ToolChooses(MenuId id) { return {.kind = Action::Kind::kToolChoose, .menu = id}; }
// Puts foreign text on the clipboard. The copy case uses it as a marker, to tell a copy that left
// the clipboard alone from one that wrote to it.
Action AnotherProgramCopies(std::string text) {
  return {.kind = Action::Kind::kPutOnClipboard, .clipboard_text = std::move(text)};
}

// FindingsAfter compares messages whole, so a change to the prompt, the title or the icon here
// fails each case that opens the box.
const Message kAbout{"Drawmate Zuvivad for Windows 95 Version 1.0",
                     "About Drawmate Zuvivad for Windows 95", Message::Icon::kInformation};

// The count raised from 1 to `count` by the right arrow.
void AppendArrowsTo(int count, std::vector<Step>& steps) {
  // Starts at 2 because the window starts at 1, so a count of 1 adds no step. A count of 3 adds
  // two, expecting " 2" and then " 3". The steps are right only if the count is still 1 when they
  // begin.
  for (int n = 2; n <= count; ++n) {
    steps.push_back({Arrow(+1), {.count = n, .count_text = CountText(n)}});
  }
}

// One run from a fresh window, with printing left off: choose the game, raise the count, press the
// button.
ConformanceCase RunOf(GameKind kind, int games) {
  // The name carries the count and the game, so a failure tells which run broke. Only a count of 1
  // takes the singular: "a_run_of_1_..._game" beside "a_run_of_10_..._games".
  ConformanceCase c{std::string("a_run_of_") + std::to_string(games) + "_" + GameKindName(kind) +
                        (games == 1 ? "_game" : "_games"),
                    {{Click(OptionOf(kind)), {.chosen = kind, .count = 1}}}};
  AppendArrowsTo(games, c.steps);
  // With games set beside rows, CheckRows also holds each row's numbers to the rules of the chosen
  // game. As printing is off, nothing is held and the focus goes to Clear; with printing on it
  // goes to Print, as PrintingOn expects.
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

// Turns printing on first, because only then does the run hold a document that Clear can drop.
ConformanceCase ClearAfterARun() {
  ConformanceCase c{"clear_takes_the_rows_away_drops_the_job_and_keeps_the_count",
                    {{Choose(MenuId::mnuPrintOn), {.printing = true}}}};
  AppendArrowsTo(20, c.steps);
  c.steps.push_back(
      {Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 20, .holding = true}});
  // Clear resets the rows and the job but not the user's settings: the count stays at 20 and
  // printing stays on. No printer call shows that the held document was dropped and not sent.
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

// The starting text "1\r\n" differs from the " 1" that a change of the count writes. The first
// step therefore shows whether an arrow that cannot move the bar still rewrites the text, and the
// third that coming back to 1 does not restore the starting text.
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
  // Letting go of the thumb must leave the last value passed over, neither repeating it nor
  // jumping back.
  c.steps.push_back({Release(), {.count = 20, .count_text = " 20"}});
  c.steps.push_back({Arrow(+1), {.count = 20, .count_text = " 20"}});  // at 20: nothing
  // A run takes the scroll bar's count, and locks the scroll bar.
  c.steps.push_back({Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 20}});
  // The bar stands at 20, so a left arrow would give 19 if the lock failed. The right arrow would
  // prove nothing, since 20 is the upper end.
  c.steps.push_back({Arrow(-1), {.count = 20, .unchanged = true}});
  return c;
}

// Follows one document from the run that makes it to the printer. Holding it and handing it over
// are separate steps, so the run itself must make no printer call.
ConformanceCase PrintingOn() {
  ConformanceCase c{"printing_on_holds_the_run_and_prints_it_once_on_print",
                    {{Choose(MenuId::mnuPrintOn), {.printing = true}}}};
  AppendArrowsTo(20, c.steps);
  // With printing on the focus goes to Print and not to Clear, and the document waits without a
  // call to the printer.
  c.steps.push_back({Click(ControlId::cmdDoQuickPick),
                     {.phase = Phase::kShowing,
                      .rows = 20,
                      .focus = ControlId::cmdPrint,
                      .holding = true,
                      .printer_calls = 0}});
  // Two comparisons meet here: the printed document must equal the one held before this click, and
  // its lines must agree with the rows on show.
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

// No arrow is pressed, so both runs are of one game. Choosing the item that is already checked
// must leave the pair of check marks as it was.
ConformanceCase PrintingSetting() {
  ConformanceCase c{"the_printing_setting_toggles_cleanly_and_survives_clear",
                    {
                        {Choose(MenuId::mnuPrintOff), {.printing = false}},  // already off
                        {Choose(MenuId::mnuPrintOn), {.printing = true}},
                        {Choose(MenuId::mnuPrintOn), {.printing = true}},  // already on
                    }};
  // Two rounds, so that a job left over from the first, or a setting lost by Clear, would show in
  // the second.
  for (int run = 1; run <= 2; ++run) {
    c.steps.push_back(
        {Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .holding = true}});
    // The number of printed documents adds up over the whole case: 1 after the first round, 2
    // after the second. Clear does not set it back.
    c.steps.push_back({Click(ControlId::cmdPrint), {.printed = run, .printed_as_shown = true}});
    c.steps.push_back({Click(ControlId::cmdClear), {.phase = Phase::kReady, .printing = true}});
  }
  // This has to come after Clear: while games are on show the Printing items are locked, as
  // DisabledCommands checks.
  c.steps.push_back({Choose(MenuId::mnuPrintOff), {.printing = false}});
  // A run with printing off holds nothing, and Print stays disabled.
  c.steps.push_back({Click(ControlId::cmdDoQuickPick),
                     {.phase = Phase::kShowing, .rows = 1, .holding = false, .printed = 2}});
  return c;
}

// A refusal must cost the user nothing: the rows, the held document and the Print button all stay,
// so the same games can be printed once the printer takes them.
ConformanceCase PrintFailure() {
  // The curly quotes lie outside ASCII, so the case also shows that such text reaches the message
  // box unaltered.
  const std::string reason = "The printer \u201cOffice\u201d is stopped.";
  ConformanceCase c{"a_failed_print_warns_and_keeps_the_games_and_the_document",
                    {{Choose(MenuId::mnuPrintOn), {.printing = true}}}};
  AppendArrowsTo(3, c.steps);
  c.steps.push_back({Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 3}});
  // An empty expectation is not an empty check: FindingsAfter still fails the step if a message
  // box came up.
  c.steps.push_back({PrinterRefuses(reason), {}});
  // The message is spelled out here instead of built by PrintFailureMessage, which pins its
  // wording, title and icon. One call with nothing printed means that the document was handed over
  // and refused.
  c.steps.push_back({Click(ControlId::cmdPrint),
                     {.phase = Phase::kShowing,
                      .rows = 3,
                      .message = Message{"The games could not be printed.\n\n" + reason,
                                         "Drawmate Zuvivad", Message::Icon::kWarning},
                      .holding = true,
                      .printed = 0,
                      .printer_calls = 1}});
  c.steps.push_back({PrinterTakes(), {}});
  // The second try prints what is still held from the first, with no new run in between. That is
  // why the document must equal the one held before this click.
  c.steps.push_back({Click(ControlId::cmdPrint),
                     {.phase = Phase::kShowing,
                      .rows = 3,
                      .printed = 1,
                      .printed_as_shown = true,
                      .printed_what_was_held = true}});
  return c;
}

// About is opened while games are on show and a document is held. The print at the end shows that
// the job outlived both message boxes, which a look at the window alone would not tell.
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

// The routes out share these steps, and the name tells them apart. The held document must go
// without reaching the printer. Whether it is still held is asked only while the window stands;
// the printer calls and the ending are checked either way.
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
  // The reason is used twice when refused is set: once to make the printer refuse, once to build
  // the message expected. With refused false it goes unused.
  const std::string reason = "The printer is stopped.";
  ConformanceCase c{"exit_by_" + how + "_while_print_waits_ends_once_the_print_" +
                        (refused ? "is_refused_and_told" : "is_taken"),
                    {
                        {Choose(MenuId::mnuPrintOn), {.printing = true}},
                        {Click(ControlId::cmdDoQuickPick), {.holding = true}},
                    }};
  // The refusal must be in place before Print is clicked, because the outcome is settled during
  // that click.
  if (refused) c.steps.push_back({PrinterRefuses(reason), {}});
  // This step only sets the exit up for the coming print, so the program must not have ended yet.
  c.steps.push_back({WhilePrintWaits(exit), {.ended = 0}});
  // Both outcomes share this much: the document is handed over once and the program ends once, not
  // a second time for the exit that came in during the wait.
  Expected ends{.printer_calls = 1, .ended = 1};
  if (refused) {
    // On a refusal the box must appear although an exit is already pending. On success no message
    // is set, so a box that came up would fail the step.
    ends.message = PrintFailureMessage(reason);
  } else {
    ends.printed = 1;
    ends.printed_what_was_held = true;
  }
  // The exit and the print meet in this one click. FindingsAfter also checks here that the program
  // did not end while it was still waiting on the printer.
  c.steps.push_back({Click(ControlId::cmdPrint), ends});
  return c;
}

// Unlike the exits, closing must leave the count of endings at 0. Once the window is gone only the
// printer and the platform can be asked, so the step names nothing that needs the window.
ConformanceCase Closing() {
  return {"closing_the_window_prints_nothing_and_leaves_the_ending_to_the_program",
          {
              {Choose(MenuId::mnuPrintOn), {.printing = true}},
              {Click(ControlId::cmdDoQuickPick), {.holding = true}},
              {CloseTheWindow(), {.printer_calls = 0, .ended = 0}},
          }};
}

// The first two steps meet Clear and Print with no games on show, the last three the run button,
// an option and a menu item with games on show. For the second run click the number of rows would
// be 1 either way, so unchanged is what tells a refused click from a new run.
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
  // Goes three ways at the same lock: before a run, where Clear and Print are disabled, while
  // games are on show, and after Clear, when the presses must work again.
  ConformanceCase c{
      "an_assistive_tool_changes_no_locked_or_disabled_control",
      {
          {ToolPresses(ControlId::cmdClear), {.phase = Phase::kReady, .unchanged = true}},
          {ToolPresses(ControlId::cmdPrint), {.phase = Phase::kReady, .unchanged = true}},
          {Choose(MenuId::mnuPrintOn), {.printing = true}},
      }};
  AppendArrowsTo(3, c.steps);
  // A count of 3 is neither end of the bar, so a tool that set it to 1 or to 20 would be seen.
  c.steps.push_back(
      {Click(ControlId::cmdDoQuickPick), {.phase = Phase::kShowing, .rows = 3, .holding = true}});
  // Shared by every refused press below. It names the state as well as asking for no change, so a
  // wrong state that a step merely inherited fails too. The held document and the printer calls
  // are named because unchanged does not look at them.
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
  // The option's access key is a user's keystroke and not a tool's, but it has to meet the same
  // lock.
  c.steps.push_back({Press(Keystroke::kAlt5), still});
  // After all the refused presses the old choice, count and setting must come out of the lock
  // untouched.
  c.steps.push_back({Click(ControlId::cmdClear),
                     {.phase = Phase::kReady,
                      .rows = 0,
                      .chosen = GameKind::Lotto,
                      .count = 3,
                      .count_text = " 3",
                      .printing = true}});
  // Each press from here on changes something, so none can pass by doing nothing. The last one
  // runs 20 rows of Fantasy5, which shows that the window really took the game and the count set
  // this way and did not merely draw them.
  c.steps.push_back({ToolPresses(ControlId::opt4), {.chosen = GameKind::Pick4}});
  c.steps.push_back({Press(Keystroke::kAlt5), {.chosen = GameKind::Fantasy5}});
  c.steps.push_back({ToolSetsCount(20), {.count = 20, .count_text = " 20"}});
  c.steps.push_back({ToolChooses(MenuId::mnuPrintOff), {.printing = false}});
  c.steps.push_back({ToolPresses(ControlId::cmdDoQuickPick),
                     {.phase = Phase::kShowing, .rows = 20, .games = GameKind::Fantasy5}});
  return c;
}

// The bar has no place in the tab order, so its access key is the way in for the keyboard.
// Reaching it must not rewrite the starting text "1\r\n".
ConformanceCase CountFromTheKeyboard() {
  constexpr ControlId bar = ControlId::hsbHowMany;
  // The page keys move by one here: from 19 Page Up gives 18 and Page Down gives 19 again. Before
  // a run Tab goes round two buttons only, Do Quick Picks and Exit, because Clear and Print are
  // disabled. After Clear the access key must reach the bar again.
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

// Enter presses the default button, from the button itself and from the
// count; the press is the button's own Click. (With another command button
// focused, each toolkit does as its own dialogs do.)
ConformanceCase EnterPressesTheDefaultButton() {
  // The first Enter relies on the focus the window starts with, on the button itself. The second
  // comes from the scroll bar, after the game and the count were changed, so its 20 rows of Pick4
  // show that the press ran with the current settings.
  return {"enter_presses_do_quick_picks",
          {
              {Press(Keystroke::kEnter),
               {.phase = Phase::kShowing,
                .rows = 1,
                .games = GameKind::Lotto,
                .focus = ControlId::cmdClear,
                .holding = false}},
              {Click(ControlId::cmdClear), {.phase = Phase::kReady, .rows = 0}},
              // From the count, for the count just set.
              {Click(ControlId::opt4), {.chosen = GameKind::Pick4}},
              {Press(Keystroke::kAltM), {.focus = ControlId::hsbHowMany}},
              {Press(Keystroke::kEnd), {.count = 20}},
              {Press(Keystroke::kEnter),
               {.phase = Phase::kShowing,
                .rows = 20,
                .games = GameKind::Pick4,
                .focus = ControlId::cmdClear}},
          }};
}

// After each box a Tab follows, because a focus that only looks restored would go on from the
// wrong place. With printing on and games on show, Tab goes from Print to Clear to Exit and back
// to Print. The warning after a refused print must give the focus back just as About does.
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

// Where the focus is on the scroll bar, a right arrow follows the return: the count can reach 2
// only if the bar really gets the keys again.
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

// The marker text "kept" is put on the clipboard before each press whose result could be mistaken.
// A copy that does nothing must leave it there, and a copy that works must replace it.
ConformanceCase CopyTheGames() {
  ConformanceCase c{"ctrl_c_copies_the_games_on_show_and_nothing_else",
                    {
                        {AnotherProgramCopies("kept"), {.clipboard = "kept"}},
                        // No games on show: the clipboard keeps what it holds.
                        {Press(Keystroke::kCtrlC), {.unchanged = true, .clipboard = "kept"}},
                    }};
  AppendArrowsTo(3, c.steps);
  c.steps.push_back({Click(ControlId::cmdDoQuickPick), {.rows = 3, .focus = ControlId::cmdClear}});
  // Copying may alter the clipboard only, so the window and the focus must stay as they were.
  c.steps.push_back({Press(Keystroke::kCtrlC),
                     {.focus = ControlId::cmdClear, .unchanged = true, .copied_as_shown = true}});
  c.steps.push_back({Click(ControlId::cmdClear), {.phase = Phase::kReady, .rows = 0}});
  // The clipboard still holds the three games copied before Clear. The marker replaces them, so
  // that the next press is judged by itself.
  c.steps.push_back({AnotherProgramCopies("kept"), {}});
  c.steps.push_back({Press(Keystroke::kCtrlC), {.unchanged = true, .clipboard = "kept"}});
  // Wherever the focus is, and with both columns full.
  c.steps.push_back({Click(ControlId::opt5), {.chosen = GameKind::Fantasy5}});
  c.steps.push_back({Press(Keystroke::kAltM), {.focus = ControlId::hsbHowMany}});
  // The scroll bar has the focus and no games are on show, so the marker put there before must
  // still stand.
  c.steps.push_back({Press(Keystroke::kCtrlC), {.unchanged = true, .clipboard = "kept"}});
  c.steps.push_back({Press(Keystroke::kEnd), {.count = 20}});
  c.steps.push_back({Click(ControlId::cmdDoQuickPick), {.rows = 20, .games = GameKind::Fantasy5}});
  // Moves the focus off Clear, where the run left it, so that the copy is tried from another
  // button.
  c.steps.push_back({Press(Keystroke::kTab), {.focus = ControlId::cmdExit}});
  c.steps.push_back({Press(Keystroke::kCtrlC),
                     {.focus = ControlId::cmdExit, .unchanged = true, .copied_as_shown = true}});
  // The system's other copy key does the same.
  c.steps.push_back({AnotherProgramCopies("kept"), {}});
  // Without the marker put back just before, the text left by Ctrl+C would pass for this key's own
  // copy.
  c.steps.push_back({Press(Keystroke::kCtrlInsert),
                     {.focus = ControlId::cmdExit, .unchanged = true, .copied_as_shown = true}});
  return c;
}

// The window places itself as it opens, so the one step does nothing and only looks. The screen
// size, in twips, belongs to the case and not to a step, because it must be set before the window
// exists.
ConformanceCase CentredOn(const std::string& screen_name, TwipSize screen) {
  return {"centred_on_a_" + screen_name, {{Nothing(), {.centred = true}}}, screen};
}

}  // namespace

// Builds the whole table afresh on each call. The cases do not lean on one another: each starts
// from a new window with Lotto chosen, a count of 1 and printing off.
std::vector<ConformanceCase> AllConformanceCases() {
  std::vector<ConformanceCase> cases;
  // Comes first because the other cases take this state for granted; if it fails, look here before
  // reading their failures.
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
    // A column holds ten rows, so 10 and 11 stand on either side of the step to the second column,
    // where a wrong place would first show.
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
  cases.push_back(ExitBy("esc", Press(Keystroke::kEscape)));
  // The button meets a print that is taken and the menu one that is refused, so each outcome is
  // covered once.
  cases.push_back(ExitWhilePrintWaits("button", Click(ControlId::cmdExit), false));
  cases.push_back(ExitWhilePrintWaits("menu", Choose(MenuId::mnuExit), true));
  cases.push_back(Closing());
  cases.push_back(DisabledCommands());
  cases.push_back(AssistiveToolAgainstTheLock());
  cases.push_back(CountFromTheKeyboard());
  cases.push_back(EnterPressesTheDefaultButton());
  cases.push_back(FocusAfterAMessageBox());
  cases.push_back(FocusAfterAnotherWindow());
  cases.push_back(CopyTheGames());
  // Per axis: centred where the window fits, at the screen's edge where it
  // does not (the corner with the title bar and the menu bar stays on screen).
  cases.push_back(CentredOn("larger_screen", {19200, 14400}));
  cases.push_back(CentredOn("screen_as_large_as_the_window", {0, 0}));
  cases.push_back(CentredOn("smaller_screen", {6000, 4500}));
  // The last two screens differ in shape so that the axes are told apart: CheckCentred works out
  // Left and Top separately, and a window too high for the screen must still be centred across it.
  cases.push_back(CentredOn("wide_and_low_screen", {19200, 5400}));
  cases.push_back(CentredOn("narrow_and_high_screen", {9000, 14400}));
  return cases;
}

}  // namespace drawmate::testing
