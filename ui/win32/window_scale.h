// The DPIs the Win32 window is laid out and lettered at. The screen's DPI
// unless the desktop's message font needs more room than the design gives
// its captions at that DPI (a larger window DPI: a larger window), and never
// more than the screen's work area holds, the window framed and centred (a
// smaller window DPI, and the font as at a smaller DPI with it, so that every
// caption stays whole).
//
//   const WindowScale scale = WindowScaleFor(144, frame);   // frame: the window's frame at 144
//   HFONT font = MessageFontFor(scale.font_dpi);   // places at scale.window_dpi
#pragma once

#include <windows.h>

#include "ui/core/window_fit.h"

namespace drawmate::win32 {

struct WindowScale {
  unsigned window_dpi;  // the design's twips turn into pixels at this DPI
  unsigned font_dpi;    // the message font, as the system gives it for this DPI
};

// `frame` is what the frame adds to the client area at the screen's `dpi`.
WindowScale WindowScaleFor(unsigned dpi, PixelExtent frame);

// The desktop's message font as the system gives it for `dpi`; null if it
// gives none.
HFONT MessageFontFor(unsigned dpi);

// The room each caption needs in `font`, over the room the design gives it at
// `window_dpi`: at most 1 when every caption is whole, each row with as much
// room after its text as its indent before it.
double TextGrowthNeeded(HFONT font, unsigned window_dpi);

}  // namespace drawmate::win32
