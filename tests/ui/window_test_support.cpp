/*
 * Helps the tests of the Qt window; its message box closer runs from a timer, because the action
 * stays blocked in the box's own event loop until the box is answered.
 */
#include "tests/ui/window_test_support.h"

#include "engine/entropy_seed.h"

namespace drawmate::testing {

Xoshiro256StarStar::State WindowUnderTest::EntropySeedForTests() { return EntropySeed(); }

std::array<const QWidget*, 6> LockListControls(const frmLotto& w) {
  return {w.opt6, w.opt5, w.opt4, w.opt3, w.hsbHowMany, w.cmdDoQuickPick};
}

std::vector<int> NumbersOfCaption(const QString& caption) {
  return NumbersOfCaption(caption.toStdString());
}

BoxSeen CloseMessageBoxOpenedBy(const std::function<void()>& act) {
  BoxSeen seen;
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A tick before the box opens does nothing; the next follows 10 ms later.
    if (!box) return;
    seen = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
    // Without an OK button the box is rejected, so that act() can still return.
    box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
  });
  closer.start();
  act();
  closer.stop();
  return seen;
}

}  // namespace drawmate::testing
