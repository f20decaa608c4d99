// The system's default printer through GDI: the document is drawn on the
// printer's own device context, with its own page size, margins and
// resolution, as one job named after the document's title ("Drawmate
// Zuvivad" when it has none).
//
//   DefaultPrinterDevice device;   // touches nothing until Print
//   PrintOutcome outcome = device.Print(document);
//
// Nothing of the print system is loaded before the first Print. The job
// counts as handed over only when EndDoc says the spooler took it;
// otherwise the reason carries the system's own words.
#pragma once

#include "print/printer_device.h"

namespace drawmate {

class DefaultPrinterDevice final : public PrinterDevice {
 public:
  PrintOutcome Print(const HeldDocument& document) override;
};

}  // namespace drawmate
