// The system's default printer through the print system (CUPS): the document
// is drawn as a PDF with the printer's own page layout and resolution, then
// handed over as one job named "Drawmate Zuvivad".
//
//   DefaultPrinterDevice device;   // touches nothing until Print
//   PrintOutcome outcome = device.Print(document);
//
// The print system is asked directly whether the printer takes jobs and whether
// it took this one; every wait on it is bounded, so Print returns within a few
// seconds even when the print system hangs.
#pragma once

#include "identity/program_identity.h"
#include "print/printer_device.h"

namespace drawmate {

class DefaultPrinterDevice final : public PrinterDevice {
 public:
  PrintOutcome Print(const HeldDocument& document) override;
};

}  // namespace drawmate
