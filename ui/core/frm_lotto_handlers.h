// The window's behaviour, once for every toolkit: the handlers of frmLotto,
// the lock order, the result rows with MaxID, the focus after each command and
// the messages. It drives the window only through a FormToolkit, so the Qt and
// the Win32 windows run this same code and only forward their notifications.
//
//   FrmLottoHandlers form(toolkit, source, printer, platform);
//   form.Form_Load();                 // centres the window
//   form.cmdDoQuickPick_Click();      // a run of hsbHowMany's Value games
//   form.MaxID;                       // the rows on show
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/game_rules.h"
#include "engine/random_source.h"
#include "print/print_job.h"
#include "ui/core/form_toolkit.h"
#include "ui/core/window_platform.h"

namespace drawmate {

Message AboutMessage();
// Why the games stay on show: the printer said no, and says why in `reason`.
Message PrintFailureMessage(const std::string& reason);

class FrmLottoHandlers {
 public:
  using Handler = void (FrmLottoHandlers::*)();
  // The handler of a command button's Click or a menu item's Click; null for a
  // control or menu that has none.
  static Handler ClickHandlerOf(ControlId id);
  static Handler ClickHandlerOf(MenuId id);

  // Enter presses the design's default button and Esc its cancel button; a
  // toolkit delivers either press as that button's Click.
  static constexpr ControlId DefaultButton() {
    return FirstControlWhere([](const ControlDesign& d) { return d.default_button; });
  }
  static constexpr ControlId CancelButton() {
    return FirstControlWhere([](const ControlDesign& d) { return d.cancel_button; });
  }

  FrmLottoHandlers(FormToolkit& toolkit, RandomSource& source, PrinterDevice& printer,
                   WindowPlatform& platform)
      : toolkit_(toolkit), source_(source), print_job_(printer), platform_(platform) {}

  // Between handlers: the number of result rows on show, and the index of the
  // row that the next AddRow fills.
  std::int16_t MaxID = 0;

  bool IsPrintingOn() { return toolkit_.Find(MenuId::mnuPrintOn).Checked(); }
  const PrintJob& printJob() const { return print_job_; }
  // The games of the rows on show, row 0 first.
  std::span<const PickSet> GamesOnShow() const { return games_on_show_; }

  // Notifications of the window.
  void Form_Load();
  void Form_Terminate();

  // Handlers of the controls and menu items.
  void cmdDoQuickPick_Click();
  void cmdClear_Click();
  void cmdExit_Click();
  void cmdPrint_Click();
  void mnuExit_Click();
  void mnuPrintOn_Click();
  void mnuPrintOff_Click();
  void mnuAbout_Click();
  void hsbHowMany_Change();
  void hsbHowMany_Scroll();
  // The selection of the game options changed, however it came about.
  void GameOptions_Change();

  // Keys of the window that no control owns.
  // Ctrl+C: the games on show go to the clipboard as text, one game a line as
  // it is printed. With no games on show the clipboard keeps what it holds.
  void Form_Copy();
  // The access key of lblHowMany: the scroll bar it names takes the focus,
  // while it is enabled (the label itself never takes the focus).
  void lblHowMany_AccessKey();

 private:
  template <typename Holds>
  static constexpr ControlId FirstControlWhere(Holds holds) {
    for (const ControlDesign& d : kControlDesigns) {
      if (holds(d)) return d.id;
    }
    return kControlDesigns[0].id;
  }

  Control& Find(ControlId id) { return toolkit_.Find(id); }
  MenuItem& Find(MenuId id) { return toolkit_.Find(id); }

  void AddRow(const std::string& caption);
  void ClearRows();
  // The lock list, in its order: the game options, the scroll bar, both
  // Printing items and Do Quick Picks.
  void SetLockListEnabled(bool enabled);
  // A disabled control or item takes no press, whichever way the press came:
  // the toolkit's own input or a message or action of an assistive tool.
  bool Takes(ControlId id) { return Find(id).Enabled(); }
  bool Takes(MenuId id) { return Find(id).Enabled(); }
  // While the lock holds, the game and the count stay as the run found them:
  // what moved them (an assistive tool can set a disabled control) is put back.
  void PutBackTheLockedGame();
  void PutBackTheLockedCount();
  std::optional<GameKind> ChosenGame();
  void ShowHowMany();

  FormToolkit& toolkit_;
  RandomSource& source_;
  PrintJob print_job_;
  WindowPlatform& platform_;
  // The games of the rows on show, row 0 first: what Ctrl+C copies.
  std::vector<PickSet> games_on_show_;
  // The game options' and the count's values when the lock was set.
  std::array<int, 4> locked_options_{};
  int locked_count_ = 0;
  bool printing_ = false;           // Print waits on the print system
  bool exit_when_printed_ = false;  // Exit was pressed meanwhile
};

}  // namespace drawmate
