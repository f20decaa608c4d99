// Shared pieces of the window tests: a window built on test doubles at the
// platform edge only, and readers for what it shows.
#pragma once

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <sstream>

#include "tests/support/game_checks.h"
#include "tests/support/window_world.h"
#include "tests/ui/core/window_phase.h"
#include "ui/qt/frm_lotto.h"
#include "ui/qt/widget_twips.h"

namespace drawmate::testing {

// The real window with the program's own random source (seeded from the
// operating system, frozen clock), a recording printer and a test screen.
struct WindowUnderTest {
  explicit WindowUnderTest(QSizeF screen = {19200, 14400})
      : world({screen.width(), screen.height()}, EntropySeedForTests()),
        window(std::make_unique<qt::frmLotto>(world.source, printer, platform)) {
    window->show();
    window->activateWindow();
    active = QTest::qWaitForWindowActive(window.get());
  }

  static Xoshiro256StarStar::State EntropySeedForTests();

  bool active = false;

  WindowWorld world;
  RecordingPrinter& printer = world.printer;
  FakePlatform& platform = world.platform;
  std::unique_ptr<qt::frmLotto> window;
};

// The numbers of a row caption: " 7  -  23  -  41" gives 7, 23, 41. Empty when
// the caption is not in that exact format.
std::vector<int> NumbersOfCaption(const QString& caption);

// Runs `act`, closing the message box it opens; returns the box's texts, or
// empty texts when no box opened.
struct BoxSeen {
  bool shown = false;
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};
BoxSeen CloseMessageBoxOpenedBy(const std::function<void()>& act);

// What is enabled and checked in `w`, for PhaseBreaks, found by the design's names.
EnabledSight EnabledSightOf(const qt::frmLotto& w);

// Sets the count as a user would: clicks on the arrows, one step each.
inline void SetCount(qt::frmLotto& w, int count) {
  while (w.hsbHowMany->value() < count)
    w.hsbHowMany->triggerAction(QScrollBar::SliderSingleStepAdd);
  while (w.hsbHowMany->value() > count)
    w.hsbHowMany->triggerAction(QScrollBar::SliderSingleStepSub);
}

inline void Click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The pixels of `shown` that differ from `expected` by more than `tolerance`
// levels in a colour channel; every pixel, and one more, when the sizes
// differ. When any do, both are saved as /tmp/NAME_expected.png and
// /tmp/NAME_shown.png for a look.
int DifferingPixels(const QImage& shown, const QImage& expected, const QString& name,
                    int tolerance = 0);

}  // namespace drawmate::testing

// Run the event loop for up to five seconds until the condition holds, then
// check it as QVERIFY and QCOMPARE do (a failure returns from the caller).
// Written over QTest::qWaitFor, which builds warning-free on every Qt the
// project supports; Qt 6.8's own QTRY_ macros narrow a long to an int inside.
#define WAIT_VERIFY(condition)                              \
  do {                                                      \
    (void)QTest::qWaitFor([&] { return bool(condition); }); \
    QVERIFY(condition);                                     \
  } while (false)

#define WAIT_COMPARE(actual, expected)                             \
  do {                                                             \
    (void)QTest::qWaitFor([&] { return (actual) == (expected); }); \
    QCOMPARE(actual, expected);                                    \
  } while (false)
