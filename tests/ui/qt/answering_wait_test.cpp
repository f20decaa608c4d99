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
};

void AnsweringWaitTest::printWaitsAnsweringAndTakesNoInput() {
  LotteryRandomSource source;
  HeldPrinter printer;
  printer.refusal = "The printer is stopped.";
  TestPlatform platform;
  platform.desktop_wait = drawmate::WaitAnswering;  // the desktop's own wait
  frmLotto w(source, printer, platform);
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

QTEST_MAIN(AnsweringWaitTest)
#include "answering_wait_test.moc"
