#include "ui/qt/client_area.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/qt/flag_picture.h"

namespace drawmate::qt {

namespace {

// Rows of the picture filled at a time: few enough that the band is a small
// fraction of the picture, enough that each band is a handful of copies.
constexpr int kBandRows = 16;

}  // namespace

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  if (size() == QSize(kFlagPictureWidth, kFlagPictureHeight) && ratio == 1) {
    PaintBands(painter, event->region());
  } else {
    PaintScaled(painter, event->region(), ratio);
  }
}

// The area to paint leaves out the controls that fill their own background,
// so it is seldom one rectangle. Each part is copied on its own: a straight
// copy of pixels rather than the toolkit's general compositing, which shares
// large areas out to a pool of threads.
void ClientArea::PaintBands(QPainter& painter, const QRegion& region) {
  const QRect bounds = region.boundingRect() & rect();
  if (bounds.isEmpty()) return;
  if (band_.isNull()) band_ = QImage(kFlagPictureWidth, kBandRows, QImage::Format_RGB32);
  for (int top = bounds.top(); top <= bounds.bottom(); top += kBandRows) {
    const int rows = std::min(kBandRows, bounds.bottom() + 1 - top);
    FlagRows(top, rows, band_);
    const QRect band_area(0, top, kFlagPictureWidth, rows);
    for (const QRect& part : region) {
      const QRect piece = part & band_area;
      if (!piece.isEmpty()) painter.drawImage(piece.topLeft(), band_, piece.translated(0, -top));
    }
  }
}

void ClientArea::PaintScaled(QPainter& painter, const QRegion& region, qreal ratio) {
  const QSize device_size = (QSizeF(size()) * ratio).toSize();
  if (scaled_.size() != device_size || scaled_.devicePixelRatio() != ratio) {
    scaled_ = FlagPicture().scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    scaled_.setDevicePixelRatio(ratio);
  }
  for (const QRect& part : region) {
    painter.setClipRect(part);
    painter.drawImage(QPoint(0, 0), scaled_);
  }
}

}  // namespace drawmate::qt
