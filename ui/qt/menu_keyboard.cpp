#include "ui/qt/menu_keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QShortcutEvent>
#include <QStyle>

namespace drawmate::qt {

namespace {

QAction* FirstChoosable(const QList<QAction*>& actions) {
  for (QAction* action : actions) {
    if (action->isVisible() && action->isEnabled() && !action->isSeparator()) return action;
  }
  return nullptr;
}

bool OnlyAltHeld(const QKeyEvent* key) {
  return (key->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

}  // namespace

MenuBarKeyboard::MenuBarKeyboard(QMenuBar* bar) : QObject(bar), bar_(bar) {
  // Key events go to whichever widget has the focus, or to an open menu.
  qApp->installEventFilter(this);
}

bool MenuBarKeyboard::IsOurs(QObject* watched) const {
  if (!watched->isWidgetType()) return false;
  const QWidget* window = static_cast<QWidget*>(watched)->window();
  if (window == bar_->window()) return true;
  // An open menu is ours while our bar shows its title as the active one.
  return qobject_cast<const QMenu*>(window) && bar_->activeAction();
}

bool MenuBarKeyboard::StyleNavigatesTheBar() const {
  return bar_->style()->styleHint(QStyle::SH_MenuBar_AltKeyNavigation, nullptr, bar_);
}

bool MenuBarKeyboard::AMenuIsOpen() const {
  return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr;
}

bool MenuBarKeyboard::EndsALoneAlt(const QEvent* event) {
  if (event->type() == QEvent::Shortcut) {
    // An access key fired: Alt was part of a chord, even if the Alt press that
    // began it is still on its way.
    const QKeySequence keys = static_cast<const QShortcutEvent*>(event)->key();
    if (!keys.isEmpty() && (keys[0].keyboardModifiers() & Qt::AltModifier)) {
      chord_seen_ = true;
      lone_alt_ = false;
    }
    return false;
  }
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease &&
      event->type() != QEvent::ShortcutOverride) {
    return false;
  }
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() != Qt::Key_Alt) {
    // Any other key, pressed or let go, ends a lone Alt; one that comes with
    // Alt held makes this hold of Alt a chord, whether its event arrives
    // before the Alt press, between, or after the Alt release's.
    lone_alt_ = false;
    if (key->modifiers() & Qt::AltModifier) chord_seen_ = true;
    return false;
  }
  if (event->type() == QEvent::ShortcutOverride || key->isAutoRepeat()) return false;
  if (event->type() == QEvent::KeyPress) {
    lone_alt_ = OnlyAltHeld(key) && !chord_seen_;
    return false;
  }
  const bool lone = lone_alt_ && !chord_seen_;
  lone_alt_ = false;
  chord_seen_ = false;
  return lone;
}

bool MenuBarKeyboard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
      lone_alt_ = false;
      chord_seen_ = false;
      return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
      break;
    default:
      return false;  // nothing of the keyboard's; the watched object may be going away
  }
  if (!IsOurs(watched)) return false;
  if (event->type() == QEvent::ShortcutOverride &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt) {
    // The bar's own lone Alt, in the styles that have one, takes the events
    // in the order they arrive; a late Alt release then opens it in the
    // middle of a chord. Taking this first event of Alt from it leaves the
    // lone Alt to us in every style.
    return true;
  }
  if (EndsALoneAlt(event)) {
    // The key of a chord can still be on its way by another path than the
    // Alt release's: decide once the events already queued are delivered.
    QMetaObject::invokeMethod(this, &MenuBarKeyboard::OpenOrCloseUnlessAChordFollowed,
                              Qt::QueuedConnection);
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier) {
    OpenOrClose();
    return true;
  }
  const bool opens = key->key() == Qt::Key_Down || key->key() == Qt::Key_Up ||
                     key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                     key->key() == Qt::Key_Space;
  if (watched == bar_ && opens && bar_->activeAction() && !AMenuIsOpen() &&
      !StyleNavigatesTheBar()) {
    Open(bar_->activeAction());
    return true;
  }
  return false;
}

void MenuBarKeyboard::OpenOrCloseUnlessAChordFollowed() {
  if (chord_seen_) {
    chord_seen_ = false;
    return;
  }
  OpenOrClose();
}

void MenuBarKeyboard::OpenOrClose() {
  if (AMenuIsOpen() || bar_->activeAction()) {
    CloseAll();
  } else if (QAction* first = FirstChoosable(bar_->actions())) {
    Open(first);
  }
}

void MenuBarKeyboard::Open(QAction* title) {
  bar_->setActiveAction(title);
  if (QMenu* menu = title->menu()) {
    // As Down would: the first item highlighted, its submenu not yet open.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &down);
  }
}

void MenuBarKeyboard::CloseAll() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  if (bar_->activeAction()) {
    // The bar's own way out of its highlighted state gives the focus back.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(bar_, &escape);
  }
}

}  // namespace drawmate::qt
