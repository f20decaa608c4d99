// The system's default printer through GDI: the document is drawn on the
// printer's own device context, with its own page size, margins and
// resolution, as one job named after the document's title ("Drawmate
// Zuvivad" when it has none).
//
//   GdiPrinterDevice device;   // touches nothing until Print
//   PrintOutcome outcome = device.Print(document);
//
// Nothing of the print system is loaded before the first Print. The job
// counts as handed over only when EndDoc says the spooler took it; otherwise
// the reason says in words what went wrong. The spooler's calls do not time
// out, so each job runs in a process of its own (print_process.h) and Print
// gives up waiting on it after kPatience; until that process has ended, Print
// refuses new jobs.
#pragma once

#include <chrono>
#include <memory>

#include "print/printer_device.h"

namespace drawmate {

class GdiPrinterDevice final : public PrinterDevice {
 public:
  static constexpr std::chrono::milliseconds kPatience{10000};

  GdiPrinterDevice();
  ~GdiPrinterDevice() override;

  PrintOutcome Print(const HeldDocument& document) override;

 private:
  struct Attempt;
  std::unique_ptr<Attempt> late_;  // a job given up on, until its process has ended
};

}  // namespace drawmate
