// Lays a held document out on the pages of a paged device, in real text.
//
//   QPdfWriter writer(&buffer);
//   bool painted = PaintDocument(document, writer);
#pragma once

#include <QFont>
#include <QPagedPaintDevice>

#include "print/held_document.h"

namespace drawmate {

// The font that pages are printed in. A printer's own default is a fixed-pitch
// font, ten characters to the inch (Courier at 12 point); we take the system's
// fixed-pitch font at that size, so that a print column is one character wide
// and the columns of successive games line up whatever their numbers.
QFont PrinterDefaultFont();

// Places are twips from the top-left corner of the printable area, converted
// through the device's resolution. Tab(n) moves to print column n, one average
// character width of PrinterDefaultFont() per column, column 1 at the
// left edge; a line advances by the font's line spacing, and a line of text
// that would pass the bottom of the printable area starts a new page at its
// top. Returns false when the device could not be painted.
[[nodiscard]] bool PaintDocument(const HeldDocument& document, QPagedPaintDevice& device);

}  // namespace drawmate
