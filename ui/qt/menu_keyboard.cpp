#include "ui/qt/menu_keyboard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QStyle>

namespace drawmate {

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

bool MenuBarKeyboard::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!IsOurs(watched)) break;
      if (key->key() == Qt::Key_Alt) {
        // A held Alt repeats; only another key or a click makes it a chord.
        if (!key->isAutoRepeat()) lone_alt_ = OnlyAltHeld(key);
        break;
      }
      lone_alt_ = false;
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
      break;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() != Qt::Key_Alt || !lone_alt_ || !IsOurs(watched)) break;
      lone_alt_ = false;
      if (StyleNavigatesTheBar()) break;  // the bar does it itself
      OpenOrClose();
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate:
      lone_alt_ = false;
      break;
    default:
      break;
  }
  return false;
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

}  // namespace drawmate
