#include "ui/flag_background.h"

#include <QPaintEvent>
#include <QPainter>

namespace drawmate {

FlagBackground::FlagBackground(QWidget* parent)
    : QWidget(parent), picture_(QStringLiteral(":/drawmate/flag.bmp")) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FlagBackground::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setClipRegion(event->region());
  // At the designed ratio the client area is the picture's own size; where a
  // larger desktop font grows the window, the picture grows with it.
  painter.drawPixmap(QRectF(rect()), picture_, QRectF(picture_.rect()));
}

}  // namespace drawmate
