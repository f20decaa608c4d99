#include "ui/qt/bordered_label.h"

#include <qdrawutil.h>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>

namespace drawmate::qt {

namespace {

constexpr int kBorderWidth = 1;

// The toolkit draws a plain box as an outline on the label's outermost device
// pixels, as many of them deep as make its one pixel. On a screen of a whole
// number of device pixels to the pixel that is four filled strips; on any
// other the toolkit's rounding decides, and it draws the box itself.
void FillStrips(QPainter& painter, const QRect& device, int deep, const QColor& ink) {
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

// Leaves the painter in the widget's own coordinates, for the text after it.
void DrawBorder(QPainter& painter, const QRect& area, const QColor& ink) {
  const qreal ratio = painter.device()->devicePixelRatio();
  const int whole = qRound(ratio);
  if (whole < 1 || !qFuzzyCompare(ratio, qreal(whole))) {
    qDrawPlainRect(&painter, area, ink, kBorderWidth);
    return;
  }
  if (whole == 1) {
    FillStrips(painter, area, kBorderWidth, ink);
    return;
  }
  painter.scale(1 / ratio, 1 / ratio);
  FillStrips(painter, QRect(area.topLeft() * whole, area.size() * whole), kBorderWidth * whole,
             ink);
  painter.resetTransform();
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

bool BorderedLabel::DrawsItsOwnText() const {
  // Plain text the label shows without a text document, a pixmap or a
  // mnemonic; anything else the label draws itself, in a painter of its own.
  if (text().isEmpty() || buddy() != nullptr || focusPolicy() != Qt::NoFocus) return false;
  if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) {
    return false;
  }
  return textFormat() == Qt::PlainText ||
         (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
}

void BorderedLabel::DrawText(QPainter& painter) const {
  // Where a label puts plain text: inside its margin, indented on the sides
  // it is aligned to, in the direction the text reads.
  const QString& caption = text();
  const Qt::LayoutDirection direction = caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  const Qt::Alignment align = QStyle::visualAlignment(direction, alignment());
  QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  const int m = indent();
  if (m > 0) {
    if (align & Qt::AlignLeft) area.setLeft(area.left() + m);
    if (align & Qt::AlignRight) area.setRight(area.right() - m);
    if (align & Qt::AlignTop) area.setTop(area.top() + m);
    if (align & Qt::AlignBottom) area.setBottom(area.bottom() - m);
  }
  int flags = static_cast<int>(align.toInt()) |
              (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
  if (wordWrap()) flags |= Qt::TextWordWrap;
  style()->drawItemText(&painter, area, flags, palette(), isEnabled(), caption, foregroundRole());
}

void BorderedLabel::paintEvent(QPaintEvent* event) {
  // One painter for the border and the text: a second one, the label's own,
  // would be a cost every row pays again.
  const bool own_text = DrawsItsOwnText();
  {
    // The palette's group follows the label's state, as a frame's does.
    QPainter painter(this);
    DrawBorder(painter, rect(), palette().color(foregroundRole()));
    if (own_text) DrawText(painter);
  }
  if (!own_text) QLabel::paintEvent(event);
}

}  // namespace drawmate::qt
