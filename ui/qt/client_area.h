// The window's client area: the flag picture at its top-left corner, at its
// own size, or scaled to fill the area where the area is drawn at another
// size (a screen of another pixel density, a larger font).
//
//   auto* client = new ClientArea(window);
//   client->setFixedSize(632, 412);
#pragma once

#include <QImage>
#include <QWidget>

namespace drawmate::qt {

class ClientArea final : public QWidget {
 public:
  explicit ClientArea(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // At its own size the picture is painted a band of rows at a time, each
  // band filled from the built-in runs and copied as it is.
  void PaintBands(QPainter& painter, const QRegion& region);
  // At any other size it is scaled once per size: painting is then a plain
  // copy of pixels.
  void PaintScaled(QPainter& painter, const QRegion& region, qreal ratio);

  QImage band_;
  QImage scaled_;
};

}  // namespace drawmate::qt
