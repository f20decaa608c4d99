// What a run put on show, told to a screen reader when the run ends: the
// games in their order, each with its number ("Game 1: 7, 23, 41, 2, 49, 15.
// Game 2: ..."). After a run the focus goes on to Print or Clear, where the
// reader says only that button; the rows themselves are plain labels, which a
// reader reads only when asked.
//
// The notice is an accessible notification that shows to the reader when the
// run ends and hides on Clear; screen readers speak a notification as it
// shows, whatever has the focus, with every toolkit and reader the program
// meets.
//
// The widget itself is never shown: showing or hiding a child of the main
// window would lay the whole window out again on every run and every Clear.
// Only its accessible side shows and hides, by the events a reader listens to.
//
//   auto* notice = new GamesNotice(window);      // hidden, never drawn
//   notice->Tell(games);                         // "Game 1: ... Game 2: ..."
//   notice->Withdraw();                          // on Clear
#pragma once

#include <QString>
#include <QWidget>
#include <span>

#include "engine/pick_set.h"

namespace drawmate::qt {

class GamesNotice final : public QWidget {
 public:
  explicit GamesNotice(QWidget* parent);

  // The games on show, in game order; with none, the notice stays withdrawn.
  void Tell(std::span<const PickSet> games);
  void Withdraw();

  // What the notice says to a reader now; empty while it is withdrawn.
  const QString& Told() const { return told_; }

 private:
  QString told_;
};

}  // namespace drawmate::qt
