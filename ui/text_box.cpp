/*
 * Splits a text into lines when it is set, so that each repaint only walks the finished list and
 * draws until the box is full.
 */
#include "ui/text_box.h"

#include <QPainter>

namespace drawmate {

TextBox::TextBox(QWidget* parent) : QFrame(parent) {
  // The frame of the toolkit's own text boxes.
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
}

void TextBox::setText(const QString& text) {
  text_ = text;
  QString shown = text;
  // Pairs become single breaks first, or each line but the last would keep a trailing "\r".
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  lines_ = shown.split(QLatin1Char('\n'));
  update();
}

void TextBox::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);  // the frame
  QPainter painter(this);
  painter.setPen(
      palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
  const QRect area = contentsRect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
  painter.setClipRect(contentsRect());
  QRect line = area;
  const int step = fontMetrics().lineSpacing();
  for (const QString& text : lines_) {
    // A line that starts inside the area but ends below it is still drawn, and the clip keeps it
    // off the frame.
    if (line.top() > area.bottom()) break;
    painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
    line.translate(0, step);
  }
}

}  // namespace drawmate
