// The edge between the print document and a real printer: takes a whole
// document and hands it to the print system.
//
//   CupsPrinterDevice device;               // the default printer (GdiPrinterDevice on Windows)
//   PrintOutcome outcome = device.Print(document);
#pragma once

#include "print/held_document.h"
#include "print/print_outcome.h"

namespace drawmate {

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;

  // Called with a document that holds something. Returns within a few seconds
  // whatever the print system does.
  virtual PrintOutcome Print(const HeldDocument& document) = 0;
};

}  // namespace drawmate
