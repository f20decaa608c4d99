// The window's client area: the flag picture at its top-left corner, at its
// own size, or scaled to fill the area where the area is drawn at another
// size (a screen of another pixel density, a larger font).
//
//   auto* client = new FlagBackground(window);
//   client->setFixedSize(632, 412);
#pragma once

#include <QImage>
#include <QWidget>

namespace drawmate {

class FlagBackground final : public QWidget {
 public:
  explicit FlagBackground(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The picture for an area of `size` at `ratio` device pixels to the pixel,
  // scaled once per size: painting is then always a plain copy of pixels.
  const QImage& PictureFor(const QSize& size, qreal ratio);

  QImage scaled_;
};

}  // namespace drawmate
