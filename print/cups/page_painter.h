// Lays a held document out on the pages of a paged device, in real text.
//
//   QPdfWriter writer(&buffer);
//   bool painted = PaintDocument(document, writer);
#pragma once

#include <QFont>
#include <QPagedPaintDevice>

#include "print/held_document.h"

namespace drawmate {

// The font of the page's rule (print/page_layout.h): the system's fixed-pitch
// font at the print font's size.
QFont PrinterDefaultFont();

// Lays `document` out by the page's rule, measured in PrinterDefaultFont() at
// the device's resolution. Returns false when the device could not be painted.
[[nodiscard]] bool PaintDocument(const HeldDocument& document, QPagedPaintDevice& device);

}  // namespace drawmate
