// The page a printer prints on by default, read from what the print system
// says of it: the size and margins of its default media, and its resolution.
// A printer that says nothing gets the local paper size, sixth-of-an-inch
// margins and 600 dpi.
//
//   const PrinterPage page = PrinterPageFrom(printer.attributes.get());
//   writer.setPageLayout(page.layout);
//   writer.setResolution(page.dots_per_inch);
#pragma once

#include <cups/ipp.h>

#include <QPageLayout>

namespace drawmate {

struct PrinterPage {
  QPageLayout layout;
  int dots_per_inch = 600;
};

// From the attributes media-col-default, media-default,
// media-{top,bottom,left,right}-margin-supported and printer-resolution-default.
PrinterPage PrinterPageFrom(ipp_t* attributes);

}  // namespace drawmate
