// Counts the paint events that reach the widgets it is installed on.
//
//   PaintCounter counter;
//   widget->installEventFilter(&counter);
//   widget->update();   // ... and once the event loop has run, counter.paints > 0
#pragma once

#include <QEvent>
#include <QObject>

namespace drawmate::testing {

class PaintCounter final : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

}  // namespace drawmate::testing
