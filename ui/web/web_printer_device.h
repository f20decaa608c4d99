// The page's printer: the document laid out by the page rule into the part of
// the page that only print shows, then the browser's print dialog, with the job's
// name as the page's title meanwhile. A page never learns whether the user
// printed or cancelled: handing the page to the dialog is all it can tell.
//
//   WebPrinterDevice printer;
//   PrintOutcome outcome = printer.Print(document);   // the print dialog is open
#pragma once

#include "print/printer_device.h"

namespace drawmate::web {

class WebPrinterDevice final : public PrinterDevice {
 public:
  PrintOutcome Print(const HeldDocument& document) override;
};

}  // namespace drawmate::web
