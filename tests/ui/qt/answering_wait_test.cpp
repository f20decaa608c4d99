// The Qt window while Print waits on a print system that answers late: it goes
// on drawing and answering, takes none of the user's input, and Print returns
// only once the printer has answered.
#include <QAccessible>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWindow>

#include "tests/support/held_printer.h"
#include "tests/support/paint_counter.h"
#include "tests/ui/qt/window_test_support.h"
#include "ui/qt/answering_wait.h"

using namespace drawmate;
using namespace drawmate::testing;

class AnsweringWaitTest : public QObject {
  Q_OBJECT

 private slots:
  void printWaitsAnsweringAndTakesNoInput();
  void aBoxOpenedMeanwhileTakesInputOnceThePrintIsDone();
};

void AnsweringWaitTest::printWaitsAnsweringAndTakesNoInput() {
  LotteryRandomSource source;
  HeldPrinter printer;
  printer.refusal = "The printer is stopped.";
  FakePlatform platform;
  platform.desktop_wait = drawmate::qt::WaitAnswering;  // the desktop's own wait
  qt::frmLotto w(source, printer, platform);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  w.mnuPrintOn->trigger();
  Click(w.cmdDoQuickPick);
  QCOMPARE(w.focusWidget(), w.cmdPrint);
  PaintCounter counter;
  w.centralWidget()->installEventFilter(&counter);

  // What the user and the window do while Print waits, step by step.
  enum class Step { kBeforeTheWait, kInputSent, kReleased } step = Step::kBeforeTheWait;
  bool busy_pointer = false;
  QElapsedTimer since_input;
  QTimer during;
  during.setInterval(10);
  connect(&during, &QTimer::timeout, [&] {
    if (step == Step::kBeforeTheWait && printer.Waiting()) {
      const QCursor* cursor = QGuiApplication::overrideCursor();
      busy_pointer = cursor && cursor->shape() == Qt::WaitCursor;
      // Each would end the program, were it let through, now or later. They
      // come as the desktop's input does, to the window.
      QWindow* window = w.windowHandle();
      QTest::keyClick(window, Qt::Key_Escape);
      QTest::keyClick(window, Qt::Key_X, Qt::AltModifier);
      QTest::mouseClick(window, Qt::LeftButton, {},
                        w.cmdExit->mapTo(&w, w.cmdExit->rect().center()));
      // An assistive tool's press is no input event: Print again does nothing.
      QAccessible::queryAccessibleInterface(w.cmdPrint)
          ->actionInterface()
          ->doAction(QAccessibleActionInterface::pressAction());
      counter.paints = 0;
      w.centralWidget()->update();
      since_input.start();
      step = Step::kInputSent;
    } else if (step == Step::kInputSent && counter.paints > 0 && since_input.elapsed() > 400) {
      printer.Release();
      step = Step::kReleased;
    }
  });
  during.start();
  const BoxSeen box = CloseMessageBoxOpenedBy([&] { Click(w.cmdPrint); });
  during.stop();

  QCOMPARE(step, Step::kReleased);  // Print returned only after the printer answered
  QVERIFY(busy_pointer);
  QVERIFY(!QGuiApplication::overrideCursor());
  QVERIFY(box.shown);
  QCOMPARE(box.text, QString("The games could not be printed.\n\nThe printer is stopped."));
  QTest::qWait(200);  // input kept for later would land now
  QCOMPARE(platform.ended, 0);
  QCOMPARE(printer.calls(), 1);
  QVERIFY(w.cmdClear->isEnabled());
  QVERIFY(w.cmdPrint->isEnabled());
  QCOMPARE(w.focusWidget(), w.cmdPrint);
}

// An assistive tool can open About while Print waits. Once the printer has
// answered, the box takes the user's keys again, although it still holds the
// wait's own loop up beneath it.
void AnsweringWaitTest::aBoxOpenedMeanwhileTakesInputOnceThePrintIsDone() {
  LotteryRandomSource source;
  HeldPrinter printer;
  FakePlatform platform;
  platform.desktop_wait = drawmate::qt::WaitAnswering;
  qt::frmLotto w(source, printer, platform);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  w.mnuPrintOn->trigger();
  Click(w.cmdDoQuickPick);

  bool opened = false, released = false, closed_by_key = false;
  QElapsedTimer since_release;
  QTimer opener;
  opener.setInterval(10);
  connect(&opener, &QTimer::timeout, [&] {
    if (opened || !printer.Waiting()) return;
    opened = true;
    w.mnuAbout->trigger();  // returns once the box is closed
  });
  QTimer user;
  user.setInterval(10);
  connect(&user, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    if (!released) {
      printer.Release();
      released = true;
      since_release.start();
    } else if (!printer.Waiting() && since_release.elapsed() > 200) {
      QTest::keyClick(box->windowHandle(), Qt::Key_Return);
      closed_by_key = !box->isVisible();
      if (!closed_by_key && since_release.elapsed() > 3000) box->reject();  // not for ever
    }
  });
  opener.start();
  user.start();
  Click(w.cmdPrint);
  opener.stop();
  user.stop();

  QVERIFY(opened);
  QVERIFY(closed_by_key);
  QCOMPARE(printer.calls(), 1);
  QVERIFY(!w.printJob().document().holding());
}

QTEST_MAIN(AnsweringWaitTest)
#include "answering_wait_test.moc"
