/*
 * Filters the events of one scroll bar: a plain Left or Right press becomes a single slider step
 * and stops here, while other events go on to the bar.
 */
#include "ui/qt/scroll_bar_keys.h"

#include <QKeyEvent>

namespace drawmate::qt {

ScrollBarKeys::ScrollBarKeys(QScrollBar* bar) : QObject(bar), bar_(bar) {
  bar->installEventFilter(this);
}

bool ScrollBarKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != bar_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Keypad arrows carry the keypad flag, so it is masked off; a key with any other modifier goes
  // to the bar.
  if (key->modifiers() & ~Qt::KeypadModifier) return false;
  // A right-to-left layout swaps the two: Left then adds a step.
  const bool forward = bar_->layoutDirection() == Qt::LeftToRight;
  switch (key->key()) {
    case Qt::Key_Left:
      bar_->triggerAction(forward ? QAbstractSlider::SliderSingleStepSub
                                  : QAbstractSlider::SliderSingleStepAdd);
      return true;
    case Qt::Key_Right:
      bar_->triggerAction(forward ? QAbstractSlider::SliderSingleStepAdd
                                  : QAbstractSlider::SliderSingleStepSub);
      return true;
    default:
      return false;  // Up, Down, Page Up, Page Down, Home and End are right already
  }
}

}  // namespace drawmate::qt
