// How large the window may be laid out on a screen: the twips-to-pixels ratio
// at which its client area, with the frame around it and centred on the
// screen as Form_Load centres it, stays inside the screen's work area (the
// screen less its panels). The window takes the smaller of what its fonts ask
// and this: a larger ratio is a smaller window.
//
//   const double fits = TwipsPerPixelThatFits({0, 0, 1024, 600}, {0, 0, 1024, 570}, {8, 56});
//   const double ratio = LayoutTwipsPerPixel(font_asks, fits);   // max(font_asks, fits)
#pragma once

#include <algorithm>

#include "ui/core/window_design.h"

namespace drawmate {

struct PixelBox {
  int left = 0, top = 0, width = 0, height = 0;
};

struct PixelExtent {
  int width = 0, height = 0;
};

// `frame` is what the window adds to its client area: borders, title bar and
// menu bar. A pixel at each edge is kept free for the rounding of the centred
// place to whole pixels.
inline double TwipsPerPixelThatFits(const PixelBox& screen, const PixelBox& work_area,
                                    const PixelExtent& frame) {
  // Centred on the screen, the window reaches as far each way from the
  // screen's centre: the nearer work-area edge on each axis bounds it.
  auto room = [](int screen_from, int screen_size, int area_from, int area_size) {
    const double centre = screen_from + screen_size / 2.0;
    const double half = std::min(centre - area_from, area_from + area_size - centre);
    // A work area that leaves the screen's centre out bounds only the size.
    return half > 0 ? 2 * half : double(area_size);
  };
  const double width = room(screen.left, screen.width, work_area.left, work_area.width);
  const double height = room(screen.top, screen.height, work_area.top, work_area.height);
  const double client_width = std::max(1.0, width - frame.width - 2);
  const double client_height = std::max(1.0, height - frame.height - 2);
  return std::max(kWindowDesign.client_width / client_width,
                  kWindowDesign.client_height / client_height);
}

// The largest size a box's own area may take in the work area with `frame`
// around it, keeping a pixel at each edge free for rounding as the window does.
// A message box stands over its window and is moved inside the work area
// where it would leave it, so the whole area is its room.
inline PixelExtent RoomForABox(const PixelBox& work_area, const PixelExtent& frame) {
  return {std::max(1, work_area.width - frame.width - 2),
          std::max(1, work_area.height - frame.height - 2)};
}

// `box` (its outer frame) moved as little as keeps it inside the work area.
// A box larger than the area keeps to the area's left or top edge.
inline PixelBox MovedInside(const PixelBox& work_area, PixelBox box) {
  auto into = [](int from, int size, int area_from, int area_size) {
    return std::clamp(from, area_from, std::max(area_from, area_from + area_size - size));
  };
  box.left = into(box.left, box.width, work_area.left, work_area.width);
  box.top = into(box.top, box.height, work_area.top, work_area.height);
  return box;
}

// The ratio the window is laid out at: its fonts' unless the screen cannot
// hold the window that large.
inline double LayoutTwipsPerPixel(double font_asks, double fits) {
  return std::max(font_asks, fits);
}

// What the window's fonts are scaled by when the screen holds the window
// smaller than they ask, so that every text stays whole: 1 when it does not.
inline double FontScaleAt(double font_asks, double layout) { return font_asks / layout; }

}  // namespace drawmate
