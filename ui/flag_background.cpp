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
  painter.drawPixmap(QPointF(0, 0), picture_);
}

}  // namespace drawmate
