// The layout rules of a printed page, written once for every printer device:
// a device measures its font and its page, and draws what this walk tells it.
//
//   PageMetrics metrics{...};              // from the device's resolution and font
//   MyPageSurface surface(device);         // draws text, starts pages
//   bool done = LayOutDocument(document, metrics, surface);
//
// Places are in device units from the top-left corner of the printable area.
#pragma once

#include <string>

#include "print/held_document.h"

namespace drawmate {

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

// Tab(n) moves to print column n (column 1 at the left edge); a Tab to a column
// the text has already passed leaves one space and keeps to the line. A line of
// text that would pass the bottom starts a new page at its top, unless it is
// already the first line of its page; empty lines never start a page, so no
// page is left blank at the end. Returns false when the surface failed.
bool LayOutDocument(const HeldDocument& document, const PageMetrics& metrics, PageSurface& surface);

}  // namespace drawmate
