#include "ui/core/frm_lotto_handlers.h"

#include "base/narrow.h"
#include "engine/draw_pick_set.h"
#include "engine/pick_text.h"
#include "print/line_text.h"

namespace drawmate {

Message AboutMessage() { return {kAboutText, kAboutTitle, Message::Icon::kInformation}; }

Message PrintFailureMessage(const std::string& reason) {
  return {"The games could not be printed.\n\n" + reason, kApplicationTitle,
          Message::Icon::kWarning};
}

FrmLottoHandlers::Handler FrmLottoHandlers::ClickHandlerOf(ControlId id) {
  switch (id) {
    case ControlId::cmdDoQuickPick:
      return &FrmLottoHandlers::cmdDoQuickPick_Click;
    case ControlId::cmdPrint:
      return &FrmLottoHandlers::cmdPrint_Click;
    case ControlId::cmdClear:
      return &FrmLottoHandlers::cmdClear_Click;
    case ControlId::cmdExit:
      return &FrmLottoHandlers::cmdExit_Click;
    default:
      return nullptr;  // the option buttons, labels and text box have no Click handler
  }
}

FrmLottoHandlers::Handler FrmLottoHandlers::ClickHandlerOf(MenuId id) {
  switch (id) {
    case MenuId::mnuPrintOff:
      return &FrmLottoHandlers::mnuPrintOff_Click;
    case MenuId::mnuPrintOn:
      return &FrmLottoHandlers::mnuPrintOn_Click;
    case MenuId::mnuExit:
      return &FrmLottoHandlers::mnuExit_Click;
    case MenuId::mnuAbout:
      return &FrmLottoHandlers::mnuAbout_Click;
    default:
      return nullptr;  // menus only open; the separator does nothing
  }
}

namespace {

// Enter and Esc each press one command button.
template <typename Holds>
constexpr bool OneCommandButtonWhere(Holds holds) {
  int marked = 0;
  for (const ControlDesign& d : kControlDesigns) {
    if (!holds(d)) continue;
    if (d.kind != ControlKind::kCommandButton) return false;
    ++marked;
  }
  return marked == 1;
}
static_assert(OneCommandButtonWhere([](const ControlDesign& d) { return d.default_button; }));
static_assert(OneCommandButtonWhere([](const ControlDesign& d) { return d.cancel_button; }));

// Centred as designed; a window larger than the screen keeps its top-left
// corner on it, so that the title bar and the menu bar stay within reach.
float CentredOrAtTheEdge(double screen, double window) {
  if (window > screen) return 0.0F;
  return static_cast<float>(screen / 2.0 - window / 2.0);
}

}  // namespace

void FrmLottoHandlers::Form_Load() {
  // Vertically first; each value in double precision, then set in single.
  const TwipSize screen = platform_.ScreenSizeInTwips(toolkit_.TwipsPerPixel());
  const TwipSize outer = toolkit_.WindowOuterSize();
  toolkit_.SetWindowTop(CentredOrAtTheEdge(screen.height, outer.height));
  toolkit_.SetWindowLeft(CentredOrAtTheEdge(screen.width, outer.width));
}

void FrmLottoHandlers::Form_Terminate() { print_job_.DiscardJob(); }

void FrmLottoHandlers::SetLockListEnabled(bool enabled) {
  if (!enabled) {
    for (std::size_t i = 0; i < kGameOptions.size(); ++i) {
      locked_options_[i] = Find(kGameOptions[i].option).Value();
    }
    locked_count_ = Find(ControlId::hsbHowMany).Value();
  }
  for (const GameOption& o : kGameOptions) Find(o.option).SetEnabled(enabled);
  Find(ControlId::hsbHowMany).SetEnabled(enabled);
  Find(MenuId::mnuPrintOn).SetEnabled(enabled);
  Find(MenuId::mnuPrintOff).SetEnabled(enabled);
  Find(ControlId::cmdDoQuickPick).SetEnabled(enabled);
}

void FrmLottoHandlers::PutBackTheLockedGame() {
  bool moved = false;
  for (std::size_t i = 0; i < kGameOptions.size(); ++i) {
    moved = moved || Find(kGameOptions[i].option).Value() != locked_options_[i];
  }
  if (!moved) return;
  // The selected one first: a group that keeps one option selected would
  // refuse to clear its last one.
  for (std::size_t i = 0; i < kGameOptions.size(); ++i) {
    if (locked_options_[i] != 0) Find(kGameOptions[i].option).SetValue(locked_options_[i]);
  }
  for (std::size_t i = 0; i < kGameOptions.size(); ++i) {
    if (locked_options_[i] == 0 && Find(kGameOptions[i].option).Value() != 0) {
      Find(kGameOptions[i].option).SetValue(0);
    }
  }
}

void FrmLottoHandlers::PutBackTheLockedCount() {
  Control& count = Find(ControlId::hsbHowMany);
  if (count.Value() != locked_count_) count.SetValue(locked_count_);
}

std::optional<GameKind> FrmLottoHandlers::ChosenGame() {
  for (const GameOption& o : kGameOptions) {
    if (Find(o.option).Value() != 0) return o.game;
  }
  return std::nullopt;
}

void FrmLottoHandlers::cmdDoQuickPick_Click() {
  if (!Takes(ControlId::cmdDoQuickPick)) return;
  const auto games = Narrow<std::int16_t>(Find(ControlId::hsbHowMany).Value());
  std::int16_t counter = 1;
  MaxID = 0;
  SetLockListEnabled(false);
  if (IsPrintingOn()) {
    print_job_.PrintHeader();
  } else {
    Find(ControlId::cmdPrint).SetEnabled(false);
  }
  if (const std::optional<GameKind> kind = ChosenGame()) {
    if (IsPrintingOn()) print_job_.NameJob(*kind, games);
    while (counter <= games) {
      ++counter;
      const PickSet set = DrawPickSet(*kind, source_);
      AddRow(RowCaption(set));
      games_on_show_.push_back(set);
      if (IsPrintingOn()) print_job_.PrintGame(Narrow<std::int16_t>(MaxID + 1), set);
      ++MaxID;
    }
  }
  Control& print = Find(ControlId::cmdPrint);
  Control& clear = Find(ControlId::cmdClear);
  clear.SetEnabled(true);
  if (IsPrintingOn()) print.SetEnabled(true);
  // Disabling Do Quick Picks handed the focus on to Exit, where a Space would
  // end the program; the focus goes where the user goes next instead.
  (print.Enabled() ? print : clear).SetFocus();
}

void FrmLottoHandlers::cmdClear_Click() {
  if (!Takes(ControlId::cmdClear)) return;
  print_job_.DiscardJob();
  Find(ControlId::cmdPrint).SetEnabled(false);
  Find(ControlId::cmdClear).SetEnabled(false);
  ClearRows();
  // A change that reached a locked control without a word to the window is
  // undone before the controls are free again.
  PutBackTheLockedGame();
  PutBackTheLockedCount();
  SetLockListEnabled(true);
  Find(ControlId::cmdDoQuickPick).SetFocus();
}

void FrmLottoHandlers::cmdExit_Click() {
  // Pressed while Print waits (an assistive tool's press reaches the window
  // meanwhile): ending now would leave the print system with a job half
  // given. The program ends once Print has its outcome, which takes no longer
  // than the print's own deadline, and the user has heard of a failure.
  if (printing_) {
    exit_when_printed_ = true;
    return;
  }
  print_job_.DiscardJob();
  platform_.EndProgram();
}

// The menu item does exactly what the button does.
void FrmLottoHandlers::mnuExit_Click() { cmdExit_Click(); }

void FrmLottoHandlers::cmdPrint_Click() {
  // The window answers while the print system is at work, and an assistive
  // tool can press Print again meanwhile: the document goes once.
  if (printing_ || !Takes(ControlId::cmdPrint)) return;
  printing_ = true;
  Control& clear = Find(ControlId::cmdClear);
  clear.SetEnabled(false);
  toolkit_.ShowBusy(true);
  const PrintOutcome outcome = print_job_.FinishJob(
      [this](const std::function<void()>& work) { platform_.WaitAnswering(work); });
  toolkit_.ShowBusy(false);
  clear.SetEnabled(true);
  printing_ = false;
  // The games stay on show and Print stays enabled, so the user can mend the
  // printer and press Print again.
  if (!outcome.handed_over) toolkit_.ShowMessage(PrintFailureMessage(outcome.reason));
  if (exit_when_printed_) {
    exit_when_printed_ = false;
    cmdExit_Click();
  }
}

void FrmLottoHandlers::mnuPrintOn_Click() {
  if (!Takes(MenuId::mnuPrintOn)) return;
  Find(MenuId::mnuPrintOff).SetChecked(false);
  Find(MenuId::mnuPrintOn).SetChecked(true);
}

void FrmLottoHandlers::mnuPrintOff_Click() {
  if (!Takes(MenuId::mnuPrintOff)) return;
  print_job_.DiscardJob();
  Find(MenuId::mnuPrintOn).SetChecked(false);
  Find(MenuId::mnuPrintOff).SetChecked(true);
}

void FrmLottoHandlers::mnuAbout_Click() { toolkit_.ShowMessage(AboutMessage()); }

void FrmLottoHandlers::ShowHowMany() {
  const auto count = Narrow<std::int16_t>(Find(ControlId::hsbHowMany).Value());
  Find(ControlId::txtHowMany).SetCaption(NumberText(count));
}

void FrmLottoHandlers::hsbHowMany_Change() {
  if (!Takes(ControlId::hsbHowMany)) return PutBackTheLockedCount();
  ShowHowMany();
}

// While the thumb is dragged, the scroll bar's Value is where the thumb stands.
void FrmLottoHandlers::hsbHowMany_Scroll() { hsbHowMany_Change(); }

void FrmLottoHandlers::GameOptions_Change() {
  if (!Takes(ControlId::opt6)) PutBackTheLockedGame();
}

void FrmLottoHandlers::Form_Copy() {
  if (games_on_show_.empty()) return;
  std::string text;
  std::int16_t game_number = 0;
  for (const PickSet& set : games_on_show_) {
    ++game_number;
    text += LineText({PrintLineItems(game_number, set)}) + "\n";
  }
  toolkit_.SetClipboardText(text);
}

void FrmLottoHandlers::lblHowMany_AccessKey() {
  Control& count = Find(ControlId::hsbHowMany);
  if (count.Enabled()) count.SetFocus();
}

void FrmLottoHandlers::AddRow(const std::string& caption) {
  const int k = MaxID;
  if (k == 0) toolkit_.Row(0).SetVisible(true);
  if (k > 0) {
    Control& row = toolkit_.LoadRow(k);
    if (k < kRowsPerColumn) {
      row.SetTop(toolkit_.Row(k - 1).Top() + kRowStep);
    } else if (k == kRowsPerColumn) {
      row.SetLeft(kSecondColumnLeft);
      row.SetTop(kFirstRowTop);
    } else {
      row.SetLeft(kSecondColumnLeft);
      row.SetTop(toolkit_.Row(k - 1).Top() + kRowStep);
    }
    row.SetVisible(true);
  }
  toolkit_.Row(k).SetCaption(caption);
}

void FrmLottoHandlers::ClearRows() {
  games_on_show_.clear();
  while (MaxID > 0) {
    --MaxID;
    if (MaxID == 0) break;
    toolkit_.UnloadRow(MaxID);
  }
  Control& row0 = toolkit_.Row(0);
  row0.SetCaption("");
  row0.SetVisible(false);
}

}  // namespace drawmate
