// What a run put on show, told to a screen reader when the run ends: the
// games in their order, each with its number ("Game 1: 7, 23, 41, 2, 49, 15.
// Game 2: ..."). After a run the focus goes on to Print or Clear, where the
// reader says only that button; the rows themselves are plain labels, which a
// reader reads only when asked.
//
// The notice is an accessible notification that shows when the run ends and
// hides on Clear; screen readers speak a notification as it shows, whatever
// has the focus. An announcement event would say the same, but the toolkit
// has it only from Qt 6.8 and Orca listens to it only from version 45, while
// a notification is spoken by every version on Debian 12 and 13 alike.
//
//   auto* notice = new GamesNotice(window);      // hidden, never drawn
//   notice->Tell({lblSet[0], lblSet[1]});        // "Game 1: ... Game 2: ..."
//   notice->Withdraw();                          // on Clear
#pragma once

#include <QLabel>
#include <QWidget>
#include <span>

namespace drawmate {

class GamesNotice final : public QWidget {
 public:
  explicit GamesNotice(QWidget* parent);

  // The rows on show, in game order.
  void Tell(std::span<QLabel* const> rows);
  void Withdraw();

  // What Tell says for `rows`.
  static QString Spoken(std::span<QLabel* const> rows);
};

}  // namespace drawmate
