#include "ui/qt/answering_wait.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <atomic>
#include <thread>

namespace drawmate::qt {

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

// Drops the user's input to every object of the program until it is let go.
class InputHold final : public QObject {
 public:
  InputHold() { QCoreApplication::instance()->installEventFilter(this); }
  ~InputHold() override { LetGo(); }
  void LetGo() { QCoreApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return IsUserInput(event->type()); }
};

}  // namespace

void WaitAnswering(const std::function<void()>& work) {
  InputHold hold;
  QEventLoop loop;
  std::atomic<bool> done = false;
  std::thread worker([&] {
    work();
    done.store(true);
    // The input comes back as soon as the work is done, even while a box that
    // an assistive tool opened meanwhile holds this loop up.
    QMetaObject::invokeMethod(
        &loop,
        [&hold, &loop] {
          hold.LetGo();
          loop.quit();
        },
        Qt::QueuedConnection);
  });
  // A program that is ending leaves every event loop, and starts none again:
  // then the work is waited for plainly.
  while (!done.load() && loop.exec() == 0) {
  }
  // Before the loop goes: the worker's last act posts to it.
  worker.join();
}

}  // namespace drawmate::qt
