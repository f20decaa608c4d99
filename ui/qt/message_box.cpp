#include "ui/qt/message_box.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "ui/core/window_fit.h"
#include "ui/qt/window_scale.h"

namespace drawmate::qt {

namespace {

// What a window manager adds around a top-level window: the frame it gave
// `owner` once framed; until then, a frame as the style draws one.
PixelExtent FrameLike(const QWidget* owner) {
  const QSize framed = owner->frameGeometry().size() - owner->geometry().size();
  if (framed.width() > 0 || framed.height() > 0) return {framed.width(), framed.height()};
  return FrameAsTheStyleDrawsIt(owner);
}

QSize RoomOnTheScreenOf(const QWidget* owner) {
  const QScreen* screen = owner->screen();
  if (!screen) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  const QRect area = screen->availableGeometry();
  const PixelExtent room =
      RoomForABox({area.x(), area.y(), area.width(), area.height()}, FrameLike(owner));
  return {room.width, room.height};
}

// A message box that sizes itself as the toolkit sizes one, then, where that
// leaves the work area, takes the room there is: narrower with its text
// wrapped, or wider where that makes it low enough.
class FittedMessageBox final : public QMessageBox {
 public:
  FittedMessageBox(const Message& message, QWidget* owner)
      : QMessageBox(message.icon == Message::Icon::kWarning ? Warning : Information,
                    QString::fromStdString(message.title), QString::fromStdString(message.prompt),
                    Ok, owner),
        room_(RoomOnTheScreenOf(owner)) {
    KeepTheTitleWhole();
  }

 protected:
  bool event(QEvent* e) override {
    const bool handled = QMessageBox::event(e);
    // The toolkit sizes the box on both; on Show it has also placed it by that
    // size, before the box is mapped, so a box made smaller is placed again.
    const QEvent::Type type = e->type();
    if (type == QEvent::Show || type == QEvent::LayoutRequest) {
      const bool resized = FitTheRoom();
      if (resized && type == QEvent::Show) adjustPosition(parentWidget());
    }
    // The toolkit places a box by the frame it expects; the window manager's
    // real frame can leave it over the work area's edge (its title bar above
    // the screen). Once shown and whenever it moves, it is kept inside.
    if (type == QEvent::Show) QTimer::singleShot(0, this, [this] { KeepInsideTheWorkArea(); });
    if (type == QEvent::Move && isVisible()) KeepInsideTheWorkArea();
    return handled;
  }

 private:
  // A box sizes itself to its text, and a long title then ends in "…" on the
  // window manager's title bar. Room for the title in a bold title font,
  // beside the frame's icon and buttons, keeps it whole, where the screen
  // has that room.
  void KeepTheTitleWhole() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!grid) return;
    QFont title_font = QApplication::font("QMdiSubWindowTitleBar");
    title_font.setBold(true);
    const QFontMetrics metrics(title_font);
    const QMargins margins = grid->contentsMargins();
    const int room = std::min(metrics.horizontalAdvance(windowTitle()) + 8 * metrics.height(),
                              room_.width() - margins.left() - margins.right());
    grid->addItem(new QSpacerItem(room, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
  }

  void KeepInsideTheWorkArea() {
    const QScreen* screen = this->screen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    if (frame.width() > area.width() || frame.height() > area.height()) return;
    const PixelBox inside = MovedInside({area.x(), area.y(), area.width(), area.height()},
                                        {frame.x(), frame.y(), frame.width(), frame.height()});
    const QPoint by(inside.left - frame.x(), inside.top - frame.y());
    if (!by.isNull()) move(pos() + by);
  }

  int HeightAt(int width) const {
    return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                         : layout()->totalMinimumSize().height();
  }

  // True when the box had to change its size.
  bool FitTheRoom() {
    QSize fitted = size();
    if (fitted.width() > room_.width()) fitted = {room_.width(), HeightAt(room_.width())};
    if (fitted.height() > room_.height() && fitted.width() < room_.width()) {
      fitted = {room_.width(), HeightAt(room_.width())};
    }
    // Still too high at the full width: smaller text, as the window shows
    // on a screen too small for the desktop's font.
    for (int step = 0; fitted.height() > room_.height() && step < kSmallerSteps; ++step) {
      ShowSmaller();
      fitted = {room_.width(), HeightAt(room_.width())};
    }
    if (fitted == size()) return false;
    setFixedSize(fitted);
    return true;
  }

  void ShowSmaller() {
    QList<QWidget*> widgets = findChildren<QWidget*>();
    widgets.append(this);
    for (QWidget* w : widgets) {
      QFont font = w->font();
      if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * kSmallerBy);
      } else {
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * kSmallerBy)));
      }
      w->setFont(font);
    }
    layout()->invalidate();
  }

  static constexpr double kSmallerBy = 0.9;
  static constexpr int kSmallerSteps = 10;  // down to a third of the size
  QSize room_;
};

}  // namespace

void ShowMessageBox(QWidget* owner, const Message& message) {
  FittedMessageBox box(message, owner);
  box.setObjectName(message.icon == Message::Icon::kWarning ? "printFailureBox" : "aboutBox");
  box.exec();
}

}  // namespace drawmate::qt
