#include "ui/qt/strip_painter.h"

#include <QCoreApplication>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

namespace drawmate::qt {

StripPainter::StripPainter(QWidget* widget) : QObject(widget), widget_(widget) {
  widget->installEventFilter(this);
}

bool StripPainter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != widget_ || event->type() != QEvent::Paint || painting_strips_) return false;
  QPaintEngine* engine = nullptr;
  qreal ratio = 1;
  {
    QPainter probe(widget_);
    engine = probe.paintEngine();
    ratio = probe.device()->devicePixelRatio();
  }
  // The engine keeps the area to paint in device pixels and takes it in
  // pixels; only a whole number of device pixels to the pixel turns the one
  // into the other exactly. Other screens paint in one go.
  const int whole = qRound(ratio);
  if (!engine || engine->type() != QPaintEngine::Raster || whole < 1 ||
      !qFuzzyCompare(ratio, qreal(whole))) {
    return false;
  }
  const QRegion area = QTransform::fromScale(1.0 / whole, 1.0 / whole).map(engine->systemClip());
  const QRect bounds = area.boundingRect();
  const int strip = kStripWidth / whole;
  if (bounds.width() <= strip) return false;

  painting_strips_ = true;
  for (int left = bounds.left(); left <= bounds.right(); left += strip) {
    engine->setSystemClip(area & QRect(left, bounds.top(), strip, bounds.height()));
    QCoreApplication::sendEvent(widget_, event);
  }
  engine->setSystemClip(area);
  painting_strips_ = false;
  return true;
}

}  // namespace drawmate::qt
