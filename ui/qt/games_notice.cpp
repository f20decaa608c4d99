#include "ui/qt/games_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/core/spoken_games.h"

namespace drawmate::qt {

namespace {

// The notice as a reader sees it: a notification that says the games, on
// show while it has something to say.
class NoticeAccessible final : public QAccessibleWidget {
 public:
  explicit NoticeAccessible(GamesNotice* notice)
      : QAccessibleWidget(notice, QAccessible::Notification), notice_(notice) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return notice_->Told();
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = s.offscreen = notice_->Told().isEmpty();
    return s;
  }

 private:
  GamesNotice* notice_;
};

QAccessibleInterface* NoticeAccessibleFor(const QString& /*class_name*/, QObject* object) {
  auto* notice = dynamic_cast<GamesNotice*>(object);
  if (!notice) return nullptr;
  return new NoticeAccessible(notice);
}

void Raise(GamesNotice* notice, QAccessible::Event type) {
  QAccessibleEvent event(notice, type);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

GamesNotice::GamesNotice(QWidget* parent) : QWidget(parent) {
  static const bool installed = [] {
    QAccessible::installFactory(NoticeAccessibleFor);
    return true;
  }();
  (void)installed;
  setObjectName(QStringLiteral("gamesNotice"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);  // a reader asks where it is
  hide();
}

void GamesNotice::Tell(std::span<const PickSet> games) {
  Withdraw();
  told_ = QString::fromStdString(SpokenGames(games));
  // Showing is what the reader speaks.
  if (!told_.isEmpty()) Raise(this, QAccessible::ObjectShow);
}

void GamesNotice::Withdraw() {
  if (told_.isEmpty()) return;
  told_.clear();
  Raise(this, QAccessible::ObjectHide);
}

}  // namespace drawmate::qt
