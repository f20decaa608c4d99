#include "ui/qt/option_access_key.h"

#include <QShortcutEvent>

namespace drawmate::qt {

OptionAccessKey::OptionAccessKey(QRadioButton* option) : QObject(option), option_(option) {
  option->installEventFilter(this);
}

bool OptionAccessKey::eventFilter(QObject* watched, QEvent* event) {
  if (watched != option_ || event->type() != QEvent::Shortcut) return false;
  // A key that two controls share only moves the focus between them, as the
  // toolkit does it.
  if (static_cast<QShortcutEvent*>(event)->isAmbiguous()) return false;
  if (!option_->isEnabled()) return true;
  option_->click();
  option_->setFocus(Qt::ShortcutFocusReason);
  return true;
}

}  // namespace drawmate::qt
