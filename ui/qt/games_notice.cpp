#include "ui/qt/games_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace drawmate {

namespace {

QAccessibleInterface* NoticeAccessible(const QString& /*class_name*/, QObject* object) {
  auto* notice = dynamic_cast<GamesNotice*>(object);
  if (!notice) return nullptr;
  return new QAccessibleWidget(notice, QAccessible::Notification);
}

// " 7  -  23  -  41" as it is spoken: "7, 23, 41".
QString SpokenNumbers(const QString& caption) {
  QStringList numbers = caption.split(QLatin1Char('-'), Qt::SkipEmptyParts);
  for (QString& number : numbers) number = number.trimmed();
  return numbers.join(QStringLiteral(", "));
}

}  // namespace

GamesNotice::GamesNotice(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(NoticeAccessible);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("gamesNotice"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);  // draws nothing; a reader asks where it is
  hide();
}

QString GamesNotice::Spoken(std::span<QLabel* const> rows) {
  QStringList games;
  for (const QLabel* row : rows) {
    // The row's own description says which game it is ("Game 1").
    games << row->accessibleDescription() + QStringLiteral(": ") + SpokenNumbers(row->text()) +
                 QLatin1Char('.');
  }
  return games.join(QLatin1Char(' '));
}

void GamesNotice::Tell(std::span<QLabel* const> rows) {
  hide();
  setAccessibleName(Spoken(rows));
  if (!rows.empty()) show();  // showing is what the reader speaks
}

void GamesNotice::Withdraw() {
  hide();
  setAccessibleName(QString());
}

}  // namespace drawmate
