// Has a widget paint itself in narrow strips, each no more than 64 device
// pixels wide, which together make the pixels it paints in one go. The
// toolkit's raster painter shares long lines of translucent pixels, such as
// the style's scroll bar edges, among a pool of threads that costs more to
// wake than the painting; a strip's lines are painted where they are asked
// for. On a screen of a fractional number of device pixels to the pixel the
// widget paints in one go.
//
//   new StripPainter(hsbHowMany);   // the scroll bar owns it
#pragma once

#include <QObject>
#include <QWidget>

namespace drawmate::qt {

class StripPainter final : public QObject {
 public:
  explicit StripPainter(QWidget* widget);

  // The widest strip, in device pixels.
  static constexpr int kStripWidth = 64;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  bool painting_strips_ = false;
};

}  // namespace drawmate::qt
