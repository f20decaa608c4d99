/*
 * Turns what a live window shows into plain values that tests can compare. The message box reader
 * also acts, because it must answer a modal box before the caller's action can return.
 */
#include "tests/ui/qt/window_test_support.h"

#include <cstdlib>

#include "engine/entropy_seed.h"

namespace drawmate::testing {

Xoshiro256StarStar::State WindowUnderTest::EntropySeedForTests() { return EntropySeed(); }

// The returned functions hold a reference to the window and look controls up at each call, so the
// window must outlive them.
EnabledSight EnabledSightOf(const qt::frmLotto& w) {
  auto widget = [&w](ControlId id) { return w.findChild<const QWidget*>(DesignOf(id).name); };
  auto action = [&w](MenuId id) { return w.findChild<const QAction*>(DesignOf(id).name); };
  return {.control = [widget](ControlId id) { return widget(id)->isEnabled(); },
          .menu = [action](MenuId id) { return action(id)->isEnabled(); },
          .checked = [action](MenuId id) { return action(id)->isChecked(); }};
}

std::vector<int> NumbersOfCaption(const QString& caption) {
  return NumbersOfCaption(caption.toStdString());
}

BoxSeen CloseMessageBoxOpenedBy(const std::function<void()>& act) {
  BoxSeen seen;
  QTimer closer;
  closer.setInterval(10);
  // A modal box runs its own event loop inside act, and this timer fires there. It repeats, so a
  // second box is closed too and replaces the first in seen.
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    seen = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
    box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->reject();
  });
  closer.start();
  act();
  closer.stop();
  return seen;
}

int DifferingPixels(const QImage& shown, const QImage& expected, const QString& name,
                    int tolerance) {
  // The extra one keeps a size mismatch nonzero even for an empty image: 0 x 0 against 2 x 2 gives
  // 1.
  int differing = shown.width() * shown.height() + 1;
  if (shown.size() == expected.size()) {
    differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const QRgb p = shown.pixel(x, y);
        const QRgb q = expected.pixel(x, y);
        // A pixel counts once however many channels differ; alpha is ignored.
        differing += std::abs(qRed(p) - qRed(q)) > tolerance ||
                     std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                     std::abs(qBlue(p) - qBlue(q)) > tolerance;
      }
    }
  }
  if (differing != 0) {
    expected.save(QStringLiteral("/tmp/%1_expected.png").arg(name));
    shown.save(QStringLiteral("/tmp/%1_shown.png").arg(name));
  }
  return differing;
}

}  // namespace drawmate::testing
