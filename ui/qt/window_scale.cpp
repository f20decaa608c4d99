/*
 * Turns text measurements into a twips-to-pixels ratio. NeededSize measures one control in pixels,
 * and the control's size in twips divided by that is the largest ratio at which its text fits; the
 * smallest over all controls decides. Controls must already have their fonts and their places in
 * twips. The screen's limit is worked out separately, for the caller to weigh against it.
 */
#include "ui/qt/window_scale.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <limits>

#include "ui/qt/widget_twips.h"

namespace drawmate::qt {

QSize NeededSize(const TextRoom& room) {
  QWidget* control = room.control;
  if (auto* label = qobject_cast<QLabel*>(control)) {
    if (room.widest_text.isEmpty()) return label->sizeHint();
    // The label's own measure, frame, margin and indent included.
    const QString own = label->text();
    // The label itself is measured with the widest text, then gets its own text back.
    label->setText(room.widest_text);
    const QSize hint = label->sizeHint();
    label->setText(own);
    const bool left_aligned = (label->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignLeft;
    // With equal margins and an indent of 6 this adds 6 pixels; an unset indent is -1, which the
    // max below turns into no addition.
    const int right_margin = left_aligned ? label->contentsMargins().left() + label->indent() -
                                                label->contentsMargins().right()
                                          : 0;
    return hint + QSize(std::max(0, right_margin), 0);
  }
  if (auto* button = qobject_cast<QPushButton*>(control)) {
    // The button's text in the room its style gives text: the style's
    // smallest button, wider than the text needs, would ask for more.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
    // The style's share is the button's present size less its contents, so the result depends on
    // the size the button has now.
    return text + (button->size() - contents.size());
  }
  if (qobject_cast<QAbstractButton*>(control)) return control->sizeHint();
  // Any other display: its text, its frame and a pixel of margin on each side.
  const QSize text = QFontMetrics(control->font()).size(Qt::TextSingleLine, room.widest_text);
  return text + (control->size() - control->contentsRect().size()) + QSize(2, 2);
}

double TwipsPerPixelTextNeeds(const std::vector<TextRoom>& rooms) {
  // With no rooms the result stays infinite, which FittingTwipsPerPixel caps at the designed
  // ratio.
  double ratio = std::numeric_limits<double>::infinity();
  for (const TextRoom& room : rooms) {
    const QSize needed = NeededSize(room);
    // A control of 1695 by 495 twips needing 150 by 30 pixels gives 11.3 and 16.5, so 11.3 counts.
    // The floor of 1 avoids dividing by zero for an empty size.
    ratio = std::min({ratio, WidthInTwips(room.control) / std::max(1, needed.width()),
                      HeightInTwips(room.control) / std::max(1, needed.height())});
  }
  return ratio;
}

double FittingTwipsPerPixel(const std::vector<TextRoom>& rooms) {
  return std::min(kTwipsPerPixel, TwipsPerPixelTextNeeds(rooms));
}

PixelExtent FrameAsTheStyleDrawsIt(const QWidget* window) {
  const QStyle* style = window->style();
  const int border = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, window);
  // The border counts on both sides, the title bar once: 4 and 24 give 8 by 32.
  return {2 * border, 2 * border + style->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window)};
}

double TwipsPerPixelThatFitsTheScreen(const QWidget* window, PixelExtent frame) {
  const QScreen* screen = window->screen();
  // Without a screen there is no limit: 0 loses when the caller takes the larger ratio.
  if (!screen) return 0;
  auto box = [](const QRect& r) { return PixelBox{r.x(), r.y(), r.width(), r.height()}; };
  return TwipsPerPixelThatFits(box(screen->geometry()), box(screen->availableGeometry()), frame);
}

}  // namespace drawmate::qt
