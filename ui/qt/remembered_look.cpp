#include "ui/qt/remembered_look.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

#include <algorithm>

#include "ui/qt/strip_painter.h"

namespace drawmate::qt {
namespace {

// The toolkit's own styles that draw a control from its style option alone,
// with no animation from one look to the next; a look drawn by any other
// style is never kept.
bool DrawsFromTheOptionAlone(const QStyle* style) {
  if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) style = proxy->baseStyle();
  const QString name = style->name();
  return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0 ||
         name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

// What every control's look is drawn from, less what its kind adds.
LookKey CommonLook(const QWidget& widget, const QStyleOption& option, const QString& text) {
  return LookKey{option.state,
                 text,
                 option.rect.size(),
                 option.palette.cacheKey(),
                 widget.font().key(),
                 widget.devicePixelRatioF(),
                 widget.style(),
                 int(option.direction),
                 {}};
}

LookKey SliderLook(const QWidget& widget, const QStyleOptionSlider& option) {
  LookKey key = CommonLook(widget, option, QString());
  key.details = {option.minimum,  option.maximum,    option.sliderPosition,
                 option.pageStep, option.singleStep, option.orientation * 2 + option.upsideDown};
  return key;
}

// A painter on `device` set up as one on `widget` is.
void SetUpAsOn(QPainter& painter, const QWidget& widget) {
  painter.setFont(widget.font());
  painter.setPen(widget.palette().color(widget.foregroundRole()));
  painter.setBrush(widget.palette().brush(widget.backgroundRole()));
  painter.setLayoutDirection(widget.layoutDirection());
}

// The look on a picture of its own, drawn in one go or in strips (see
// strip_painter.h). A strip is the engine's own bound, as in a widget's
// paint, which the style's own clipping cannot widen.
QPixmap Draw(const QWidget& widget, const LookKey& key, bool in_strips,
             const std::function<void(QPainter&)>& draw) {
  QPixmap pixmap(QSizeF(key.size * key.device_pixel_ratio).toSize());
  pixmap.setDevicePixelRatio(key.device_pixel_ratio);
  pixmap.fill(Qt::transparent);
  QPaintEngine* engine = pixmap.paintEngine();
  if (!in_strips || !engine) {
    QPainter painter(&pixmap);
    SetUpAsOn(painter, widget);
    draw(painter);
    return pixmap;
  }
  for (int left = 0; left < pixmap.width(); left += StripPainter::kStripWidth) {
    engine->setSystemClip(QRegion(left, 0, StripPainter::kStripWidth, pixmap.height()));
    QPainter painter(&pixmap);
    SetUpAsOn(painter, widget);
    draw(painter);
  }
  engine->setSystemClip(QRegion());
  return pixmap;
}

}  // namespace

bool MayKeepLooks(const QWidget& widget) {
  const qreal ratio = widget.devicePixelRatioF();
  return !widget.underMouse() && QGuiApplication::mouseButtons() == Qt::NoButton &&
         qFuzzyCompare(ratio, qreal(qRound(ratio))) && DrawsFromTheOptionAlone(widget.style());
}

LookKey ButtonLook(const QWidget& widget, const QStyleOptionButton& option) {
  LookKey key = CommonLook(widget, option, option.text);
  key.details = {option.features, option.icon.cacheKey(), option.iconSize.width(),
                 option.iconSize.height()};
  return key;
}

void LookMemory::Paint(QWidget& widget, const LookKey& key,
                       const std::function<void(QPainter&)>& draw) {
  const bool come_back = key != last_;
  last_ = key;
  auto picture = std::find_if(pictures_.begin(), pictures_.end(),
                              [&](const Picture& p) { return p.key == key; });
  if (picture == pictures_.end()) {
    const auto seen = std::find(seen_.begin(), seen_.end(), key);
    const bool again = seen != seen_.end() && (!in_strips_ || come_back);
    if (!again) {
      if (seen == seen_.end()) {
        if (seen_.size() == kMostLooks) seen_.erase(seen_.begin());
        seen_.push_back(key);
      }
      QPainter painter(&widget);
      draw(painter);
      return;
    }
    seen_.erase(seen);
    if (pictures_.size() == kMostLooks) pictures_.erase(pictures_.begin());
    pictures_.push_back({key, Draw(widget, key, in_strips_, draw)});
    picture = pictures_.end() - 1;
  }
  QPainter(&widget).drawPixmap(0, 0, picture->pixmap);
}

void RememberedScrollBar::paintEvent(QPaintEvent* event) {
  QStyleOptionSlider option;
  initStyleOption(&option);
  if (!MayKeepLooks(*this) || style()->styleHint(QStyle::SH_ScrollBar_Transient, &option, this)) {
    return QScrollBar::paintEvent(event);
  }
  // Nothing is under the pointer or pressed.
  option.subControls = QStyle::SC_All;
  option.activeSubControls = QStyle::SC_None;
  looks_.Paint(*this, SliderLook(*this, option), [&](QPainter& painter) {
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
  });
}

}  // namespace drawmate::qt
