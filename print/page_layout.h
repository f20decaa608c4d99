// The rule of the printed page, written once for every printer device and
// applied here. A device measures its font and its page into PageMetrics and
// draws what LayOutDocument tells it:
// - places are twips from the top-left corner of the printable area, turned
//   into device units through the device's resolution;
// - the text is in a fixed-pitch font at 12 point, ten characters to the inch
//   as a printer's own default is, so that a print column is one character
//   wide and the columns of successive games line up whatever their numbers;
//   and in one whose text a reader of the page (a viewer's search, a text
//   extractor) gets back as written, spaces as spaces and hyphens as hyphens;
// - Tab(n) moves to print column n (column 1 at the left edge), one average
//   character width per column; a Tab to a column the text has already passed
//   leaves one space and keeps to the line;
// - a line advances by the font's line spacing, and a line of text that would
//   pass the bottom starts a new page at its top, unless it is already the
//   first line of its page; empty lines never start a page, so no page is
//   left blank at the end.
//
//   PageMetrics metrics{...};              // from the device's resolution and font
//   MyPageSurface surface(device);         // draws text, starts pages
//   bool done = LayOutDocument(document, metrics, surface);
#pragma once

#include <string>

#include "print/held_document.h"

namespace drawmate {

// The print font: its size, and the pitch a fixed-pitch font has at that size.
inline constexpr int kPrintFontPoints = 12;
inline constexpr int kPrintCharactersPerInch = 10;

struct PageMetrics {
  double x_units_per_twip = 0;
  double y_units_per_twip = 0;
  double column_width = 0;  // one print column: the font's average character width
  double line_height = 0;   // how far a line moves the position down
  double space_width = 0;   // the font's space
  double page_height = 0;   // the printable area's height
};

class PageSurface {
 public:
  virtual ~PageSurface() = default;
  // Draws `text` with the top of its line at `top`; returns how far the text
  // advances the position.
  virtual double DrawText(double left, double top, const std::string& text) = 0;
  // Ends the page and starts the next; false when the device cannot.
  virtual bool NewPage() = 0;
};

// Places are in device units from the top-left corner of the printable area.
// Returns false when the surface failed.
bool LayOutDocument(const HeldDocument& document, const PageMetrics& metrics, PageSurface& surface);

}  // namespace drawmate
