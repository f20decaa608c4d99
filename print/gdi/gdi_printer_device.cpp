#include "print/gdi/gdi_printer_device.h"

#include "print/gdi/print_process.h"

namespace drawmate {

// A job given up on, with the document it was printing.
struct GdiPrinterDevice::Attempt {
  std::unique_ptr<PrintProcess> job;
  HeldDocument document;
};

GdiPrinterDevice::GdiPrinterDevice() = default;
GdiPrinterDevice::~GdiPrinterDevice() = default;

PrintOutcome GdiPrinterDevice::Print(const HeldDocument& document) {
  if (late_) {
    if (!late_->job->Ended(0)) {
      return PrintOutcome::Failed(PrintFailure::kStillBusy);
    }
    // A job given up on while stuck inside EndDoc can still get through: that
    // document is printed, and printing it again would print it twice.
    const bool printed_late = late_->job->Outcome().handed_over && late_->document == document;
    late_.reset();
    if (printed_late) return PrintOutcome::Done();
  }

  std::unique_ptr<PrintProcess> job = PrintProcess::Start(document);
  if (!job) return PrintOutcome::Failed(PrintFailure::kNotAvailable);
  if (job->Ended(static_cast<DWORD>(kPatience.count()))) return job->Outcome();
  job->GiveUp();
  late_ = std::make_unique<Attempt>(Attempt{std::move(job), document});
  return PrintOutcome::Failed(PrintFailure::kSilent);
}

}  // namespace drawmate
