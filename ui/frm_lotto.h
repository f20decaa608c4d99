// The program's one window: the flag, the how-many selector, the four game
// options, the result rows and the command buttons, with its menus.
//
//   frmLotto window(source, printer, platform);   // Form_Load has centred it
//   window.show();
//
// The controls and handlers carry the names of the window's design; the
// program's state lives in the controls and in MaxID.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/game_rules.h"
#include "engine/random_source.h"
#include "identity/program_identity.h"
#include "print/print_job.h"
#include "ui/text_box.h"
#include "ui/window_platform.h"

namespace drawmate {

// The count's name for assistive technology: the label's caption, without its access key.
inline constexpr const char* kHowManyName = "How Many Games?";

class frmLotto final : public QMainWindow {
  Q_OBJECT

 public:
  frmLotto(RandomSource& source, PrinterDevice& printer, WindowPlatform& platform,
           QWidget* parent = nullptr);
  ~frmLotto() override;

  // Between handlers: the number of result rows on show, and the index of the
  // row that the next AddRow fills.
  std::int16_t MaxID = 0;

  bool IsPrintingOn() const { return mnuPrintOn->isChecked(); }

  // Where Form_Load put the window, in twips, before any pixel rounding (and
  // where it put it again once a window manager told the frame).
  float Left() const { return left_; }
  float Top() const { return top_; }

  const PrintJob& printJob() const { return print_job_; }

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

  // Handlers.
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

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void CreateControls();
  void CreateMenus();
  // The twips-to-pixels ratio at which the desktop's fonts fit the design.
  void FitToTheDesktopFont();
  void Form_Load();
  void CentreOnScreen();
  void Form_Terminate();

  void AddRow(const QString& caption);
  void ClearRows();
  QLabel* LoadRow(std::size_t index);
  void UnloadRow(std::size_t index);

  // The lock list, in its order: the game options, the scroll bar, both
  // Printing items and Do Quick Picks.
  void SetLockListEnabled(bool enabled);
  std::optional<GameKind> ChosenGame() const;
  void ShowHowMany(int count);

  RandomSource& source_;
  PrintJob print_job_;
  WindowPlatform& platform_;
  float left_ = 0;
  float top_ = 0;
  bool centred_in_frame_ = false;
};

}  // namespace drawmate
