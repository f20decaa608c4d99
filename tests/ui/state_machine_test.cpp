// Thousands of random user actions on the real window, with the window's
// invariants checked after every one: it is in Ready or Showing, its rows are
// MaxID valid games standing where they belong, and the print document holds
// something exactly when a run was made with printing on and not yet printed,
// cleared, switched off or dropped by Exit.
#include <QTest>
#include <random>

#include "tests/ui/window_test_support.h"

using namespace drawmate;
using namespace drawmate::testing;

namespace {

struct Model {
  bool holding = false;                  // what the print document must hold
  std::optional<GameKind> kind_of_rows;  // the game of the rows on show
};

std::optional<GameKind> Chosen(const frmLotto& w) {
  if (w.opt6->isChecked()) return GameKind::Lotto;
  if (w.opt5->isChecked()) return GameKind::Fantasy5;
  if (w.opt4->isChecked()) return GameKind::Pick4;
  if (w.opt3->isChecked()) return GameKind::Pick3;
  return std::nullopt;
}

// Empty when the invariants hold, else what broke.
QString Broken(const frmLotto& w, const Model& model) {
  const bool locked = !w.opt6->isEnabled();
  for (const QWidget* c : LockListControls(w)) {
    if (c->isEnabled() == locked) return c->objectName() + " breaks the lock list";
  }
  if (w.mnuPrintOn->isEnabled() == locked || w.mnuPrintOff->isEnabled() == locked) {
    return "a Printing item breaks the lock list";
  }
  if (w.mnuPrintOn->isChecked() == w.mnuPrintOff->isChecked()) return "check marks disagree";
  if (!w.cmdExit->isEnabled() || !w.mnuExit->isEnabled() || !w.mnuAbout->isEnabled()) {
    return "Exit or About disabled";
  }
  if (w.cmdClear->isEnabled() != locked) return "Clear in the wrong state";
  if (w.cmdPrint->isEnabled() != (locked && w.IsPrintingOn())) return "Print in the wrong state";
  if (!locked && w.MaxID != 0) return "rows on show in Ready";
  if (locked && w.MaxID != w.hsbHowMany->value()) return "MaxID is not the count of the run";
  if (w.lblSet.size() != std::size_t(std::max<int>(w.MaxID, 1))) return "label array size";
  for (std::size_t k = 0; k < std::size_t(w.MaxID); ++k) {
    const QLabel* row = w.lblSet[k];
    if (!row->isVisible()) return QStringLiteral("row %1 hidden").arg(k);
    const QPoint at(int(LeftInTwips(row)), int(TopInTwips(row)));
    if (at != RowPlace(k)) {
      return QStringLiteral("row %1 misplaced").arg(k);
    }
    if (!model.kind_of_rows || !IsValidGame(*model.kind_of_rows, NumbersOfCaption(row->text()))) {
      return QStringLiteral("row %1 is not a valid game: %2").arg(k).arg(row->text());
    }
  }
  if (w.MaxID == 0 && w.lblSet[0]->isVisible()) return "row 0 visible with no rows";
  if (w.printJob().document().holding() != model.holding) {
    return QStringLiteral("the print document %1, focus on %2")
        .arg(model.holding ? "should hold the run" : "should be empty",
             QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "nothing");
  }
  return {};
}

}  // namespace

class StateMachineTest : public QObject {
  Q_OBJECT
 private slots:
  void randomUserActionsKeepTheInvariants();
};

void StateMachineTest::randomUserActionsKeepTheInvariants() {
  std::mt19937 random(20261222);  // fixed: a failure replays exactly
  constexpr int kActions = 4000;
  auto t = std::make_unique<WindowUnderTest>();
  Model model;
  int episodes = 1, runs = 0, prints = 0;
  auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

  for (int step = 0; step < kActions; ++step) {
    frmLotto& w = *t->window;
    // Keys go to the active window; a user at the keyboard has it in front.
    if (!w.isActiveWindow()) {
      w.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&w));
    }
    const int action = pick(16);
    QString what;
    switch (action) {
      case 0:
      case 1:
        what = "Do Quick Picks";
        if (w.cmdDoQuickPick->isEnabled()) {
          model.kind_of_rows = Chosen(w);
          model.holding = w.IsPrintingOn();
          ++runs;
        }
        Click(w.cmdDoQuickPick);
        break;
      case 2:
        what = "Enter";
        if (w.cmdDoQuickPick->isEnabled() &&
            (!qobject_cast<QPushButton*>(QApplication::focusWidget()) ||
             QApplication::focusWidget() == w.cmdDoQuickPick)) {
          model.kind_of_rows = Chosen(w);
          model.holding = w.IsPrintingOn();
          ++runs;
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w,
                        Qt::Key_Return);
        break;
      case 3:
      case 4:
        what = "Clear";
        if (w.cmdClear->isEnabled()) model.holding = false;
        Click(w.cmdClear);
        break;
      case 5: {
        what = "Print";
        const bool refuse = pick(4) == 0;
        t->printer.refusal = refuse ? "The printer is stopped." : "";
        if (w.cmdPrint->isEnabled()) {
          CloseMessageBoxOpenedBy([&] { Click(w.cmdPrint); });
          if (!refuse) model.holding = false;
          ++prints;
        } else {
          Click(w.cmdPrint);
        }
        break;
      }
      case 6:
        what = "Printing On";
        if (w.mnuPrintOn->isEnabled()) w.mnuPrintOn->trigger();
        break;
      case 7:
        what = "Printing Off";
        if (w.mnuPrintOff->isEnabled()) {
          w.mnuPrintOff->trigger();
          model.holding = false;
        }
        break;
      case 8:
      case 9: {
        QRadioButton* options[] = {w.opt6, w.opt5, w.opt4, w.opt3};
        QRadioButton* option = options[pick(4)];
        what = "click " + option->objectName();
        Click(option);
        break;
      }
      case 10:
        what = "scroll right";
        if (w.hsbHowMany->isEnabled()) w.hsbHowMany->triggerAction(QScrollBar::SliderSingleStepAdd);
        break;
      case 11:
        what = "scroll left";
        if (w.hsbHowMany->isEnabled()) w.hsbHowMany->triggerAction(QScrollBar::SliderSingleStepSub);
        break;
      case 12:
        what = "drag thumb";
        if (w.hsbHowMany->isEnabled()) {
          w.hsbHowMany->setSliderDown(true);
          w.hsbHowMany->setSliderPosition(1 + pick(20));
          w.hsbHowMany->setSliderDown(false);
        }
        break;
      case 13:
        what = "Tab";
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w,
                        Qt::Key_Tab);
        break;
      case 14:
        what = "About";
        if (pick(20) == 0) CloseMessageBoxOpenedBy([&] { w.mnuAbout->trigger(); });
        break;
      case 15: {
        // Exit by button, menu or Esc: the job is dropped and the program would end
        // here, so the next actions go to a fresh start of the program.
        const int how = pick(3);
        what = "Exit";
        const int ended = t->platform.ended;
        if (how == 0) Click(w.cmdExit);
        if (how == 1) w.mnuExit->trigger();
        if (how == 2) QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(t->platform.ended, ended + 1);
        QVERIFY(!w.printJob().document().holding());
        if (pick(8) != 0) break;  // mostly keep going on the same window
        t = std::make_unique<WindowUnderTest>();
        model = Model{};
        ++episodes;
        continue;
      }
    }
    if (action == 15) model.holding = false;
    const QString broken = Broken(*t->window, model);
    QVERIFY2(broken.isEmpty(),
             qPrintable(QStringLiteral("after step %1 (%2): %3").arg(step).arg(what, broken)));
  }
  qInfo("%d actions over %d program starts: %d runs, %d prints", kActions, episodes, runs, prints);
  QVERIFY(runs > 100 && prints > 20);
}

QTEST_MAIN(StateMachineTest)
#include "state_machine_test.moc"
