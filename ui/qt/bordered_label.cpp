#include "ui/qt/bordered_label.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QPainter>

namespace drawmate {

namespace {

constexpr int kBorderWidth = 1;

// The toolkit draws a plain box as an outline on the label's outermost device
// pixels, as many of them deep as make its one pixel. On a screen of a whole
// number of device pixels to the pixel that is four filled strips; on any
// other the toolkit's rounding decides, and it draws the box itself.
void DrawBorder(QPainter& painter, const QRect& area, const QColor& ink) {
  const qreal ratio = painter.device()->devicePixelRatio();
  const int whole = qRound(ratio);
  if (whole < 1 || !qFuzzyCompare(ratio, qreal(whole))) {
    qDrawPlainRect(&painter, area, ink, kBorderWidth);
    return;
  }
  if (whole != 1) painter.scale(1 / ratio, 1 / ratio);
  const QRect device(area.topLeft() * whole, area.size() * whole);
  const int deep = kBorderWidth * whole;
  if (device.width() <= 2 * deep || device.height() <= 2 * deep) {
    painter.fillRect(device, ink);
    return;
  }
  const int side = device.height() - 2 * deep;
  painter.fillRect(QRect(device.left(), device.top(), device.width(), deep), ink);
  painter.fillRect(QRect(device.left(), device.bottom() - deep + 1, device.width(), deep), ink);
  painter.fillRect(QRect(device.left(), device.top() + deep, deep, side), ink);
  painter.fillRect(QRect(device.right() - deep + 1, device.top() + deep, deep, side), ink);
}

}  // namespace

BorderedLabel::BorderedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
  // The border's room, where a frame would take it.
  setContentsMargins(kBorderWidth, kBorderWidth, kBorderWidth, kBorderWidth);
  IndentAsFramed();
}

void BorderedLabel::IndentAsFramed() {
  setIndent(fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2);
}

void BorderedLabel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) IndentAsFramed();
  QLabel::changeEvent(event);
}

void BorderedLabel::paintEvent(QPaintEvent* event) {
  {
    // The palette's group follows the label's state, as a frame's does.
    QPainter painter(this);
    DrawBorder(painter, rect(), palette().color(foregroundRole()));
  }
  QLabel::paintEvent(event);
}

}  // namespace drawmate
