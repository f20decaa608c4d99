// The program's one window on Qt: the flag, the how-many selector, the four
// game options, the result rows and the command buttons, with its menus. The
// widgets come from the design's tables and every notification goes to the
// window's behaviour (FrmLottoHandlers), which it shares with the Win32 window.
//
//   frmLotto window(source, printer, platform);   // Form_Load has centred it
//   window.show();
//
// The controls carry the names of the window's design; the program's state
// lives in the controls and in MaxID.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/random_source.h"
#include "identity/program_identity.h"
#include "print/print_job.h"
#include "ui/core/frm_lotto_handlers.h"
#include "ui/qt/qt_control.h"
#include "ui/qt/qt_platform.h"
#include "ui/qt/screen_fit.h"
#include "ui/qt/text_box.h"

namespace drawmate::qt {

class frmLotto final : public QMainWindow, private FormToolkit {
  Q_OBJECT

 public:
  frmLotto(RandomSource& source, PrinterDevice& printer, WindowPlatform& platform,
           QWidget* parent = nullptr);
  ~frmLotto() override;

 private:
  FrmLottoHandlers form_;

 public:
  // Between handlers: the number of result rows on show, and the index of the
  // row that the next AddRow fills.
  std::int16_t& MaxID = form_.MaxID;

  bool IsPrintingOn() const { return mnuPrintOn->isChecked(); }

  // Where Form_Load put the window, in twips, before any pixel rounding (and
  // where it put it again once a window manager told the frame).
  float Left() const { return left_; }
  float Top() const { return top_; }

  const PrintJob& printJob() const { return form_.printJob(); }

  // Controls, in tab order.
  QPushButton* cmdDoQuickPick;
  QPushButton* cmdPrint;
  QPushButton* cmdClear;
  QPushButton* cmdExit;
  QRadioButton* opt6;
  QRadioButton* opt5;
  QRadioButton* opt4;
  QRadioButton* opt3;
  QLabel* lblHowMany;
  TextBox* txtHowMany;
  std::vector<QLabel*> lblSet;  // element 0 belongs to the design; the rest come and go
  QScrollBar* hsbHowMany;

  // Menus.
  QMenu* mnuDrawmate;
  QMenu* mnuPrintOptions;
  QAction* mnuPrintOff;
  QAction* mnuPrintOn;
  QAction* mnuSeparator;
  QAction* mnuExit;
  QMenu* mnuHelp;
  QAction* mnuAbout;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void CreateMenus();
  void ConnectNotifications();
  QWidget* Widget(ControlId id) const { return controls_[static_cast<std::size_t>(id)]->widget(); }

  // FormToolkit.
  Control& Find(ControlId id) override { return *controls_[static_cast<std::size_t>(id)]; }
  MenuItem& Find(MenuId id) override { return *menu_items_[static_cast<std::size_t>(id)]; }
  Control& Row(int k) override { return *rows_[static_cast<std::size_t>(k)]; }
  Control& LoadRow(int k) override;
  void UnloadRow(int k) override;
  TwipSize WindowOuterSize() const override;
  double TwipsPerPixel() const override;
  void SetWindowTop(float twips) override;
  void SetWindowLeft(float twips) override;
  void ShowMessage(const Message& message) override;
  void ShowBusy(bool busy) override;
  void SetClipboardText(const std::string& text) override;

  std::array<std::unique_ptr<QtControl>, kControlCount> controls_;
  std::array<std::unique_ptr<QtMenuItem>, kMenuCount> menu_items_;
  std::array<QAction*, kMenuCount> menu_actions_{};
  std::vector<std::unique_ptr<QtControl>> rows_;  // beside lblSet, element for element
  float left_ = 0;
  float top_ = 0;
  bool centred_in_frame_ = false;
  ScreenFit fit_{this, [this](ControlId id) { return Widget(id); }};
};

}  // namespace drawmate::qt
