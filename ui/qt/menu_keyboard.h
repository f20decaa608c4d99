// The menu bar from the keyboard, in every style: F10 or a lone Alt opens the
// first menu with its first item highlighted (and closes the menus again when
// one is open); then the arrows move through the items and along the bar,
// Enter chooses and Esc closes. The bar left highlighted by Esc opens its menu
// again with Down, Up, Enter or Space.
//
//   new MenuBarKeyboard(window->menuBar());   // the bar owns it
#pragma once

#include <QMenuBar>
#include <QObject>

namespace drawmate {

class MenuBarKeyboard final : public QObject {
 public:
  explicit MenuBarKeyboard(QMenuBar* bar);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool IsOurs(QObject* watched) const;
  // Whether the style already gives a lone Alt and the arrows to the bar.
  bool StyleNavigatesTheBar() const;
  bool AMenuIsOpen() const;
  void OpenOrClose();
  void Open(QAction* title);
  void CloseAll();

  QMenuBar* bar_;
  bool lone_alt_ = false;
};

}  // namespace drawmate
