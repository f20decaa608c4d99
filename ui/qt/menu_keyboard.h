// The menu bar from the keyboard, in every style: F10 or a lone Alt opens the
// first menu with its first item highlighted (and closes the menus again when
// one is open); then the arrows move through the items and along the bar,
// Enter chooses and Esc closes. The bar left highlighted by Esc opens its menu
// again with Down, Up, Enter or Space.
//
// Alt held for a chord (Alt+4) never counts as a lone Alt, in whatever order
// its key events arrive: a screen reader that listens to the keys hands the
// program its Alt and release events late, after the chord's key has already
// fired the access key by the shortcut path.
//
//   new MenuBarKeyboard(window->menuBar());   // the bar owns it
#pragma once

#include <QMenuBar>
#include <QObject>

namespace drawmate::qt {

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
  // Called for every key event of ours; true when it made Alt a lone Alt let go.
  bool EndsALoneAlt(const QEvent* event);
  void OpenOrCloseUnlessAChordFollowed();
  void OpenOrClose();
  void Open(QAction* title);
  void CloseAll();

  QMenuBar* bar_;
  // Alt is down and nothing else came since it went down.
  bool lone_alt_ = false;
  // Some key was combined with Alt since Alt was last let go: the events of a
  // chord's own key may arrive before the Alt press that began it.
  bool chord_seen_ = false;
};

}  // namespace drawmate::qt
