#include "ui/flag_background.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/built_in_artwork.h"

namespace drawmate {

FlagBackground::FlagBackground(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

const QImage& FlagBackground::PictureFor(const QSize& size, qreal ratio) {
  const QImage& picture = FlagPicture();
  const QSize device_size = (QSizeF(size) * ratio).toSize();
  if (device_size == picture.size() && ratio == 1) return picture;
  if (scaled_.size() != device_size || scaled_.devicePixelRatio() != ratio) {
    scaled_ = picture.scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(ratio);
  }
  return scaled_;
}

void FlagBackground::paintEvent(QPaintEvent* event) {
  const QImage& picture = PictureFor(size(), devicePixelRatioF());
  QPainter painter(this);
  // The area to paint leaves out the controls that fill their own background,
  // so it is seldom one rectangle. Painted one rectangle at a time, each part
  // is a straight copy of pixels rather than the toolkit's general
  // compositing, which shares large areas out to a pool of threads.
  for (const QRect& part : event->region()) {
    painter.setClipRect(part);
    painter.drawImage(QPoint(0, 0), picture);
  }
}

}  // namespace drawmate
