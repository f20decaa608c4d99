#include "ui/qt/desktop_scale.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

#include "ui/qt/widget_twips.h"

namespace drawmate {

QSize NeededSize(const TextRoom& room) {
  QWidget* control = room.control;
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (room.widest_text.isEmpty()) return label->sizeHint();
    // The label's own measure, frame, margin and indent included.
    const QString own = label->text();
    label->setText(room.widest_text);
    const QSize hint = label->sizeHint();
    label->setText(own);
    return hint;
  }
  if (qobject_cast<QAbstractButton*>(control)) return control->sizeHint();
  // Any other display: its text, its frame and a pixel of margin on each side.
  const QSize text = QFontMetrics(control->font()).size(Qt::TextSingleLine, room.widest_text);
  return text + (control->size() - control->contentsRect().size()) + QSize(2, 2);
}

double FittingTwipsPerPixel(const std::vector<TextRoom>& rooms) {
  double growth = 1.0;
  for (const TextRoom& room : rooms) {
    const QSize needed = NeededSize(room);
    growth = std::max({growth, needed.width() * kTwipsPerPixel / WidthInTwips(room.control),
                       needed.height() * kTwipsPerPixel / HeightInTwips(room.control)});
  }
  return kTwipsPerPixel / growth;
}

}  // namespace drawmate
