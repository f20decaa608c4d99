#include "print/windows/default_printer_device.h"

#include <windows.h>

#include <thread>

#include "print/windows/spooler_job.h"

namespace drawmate {

// A job on its own thread. Under Wine, loading the spooler's library asks the
// print server for its printers from inside the library's start-up code, with
// the loader's lock held; a server that never answers keeps that lock taken.
// So the waiting side touches nothing that takes it (no library lookups, no
// thread start-up of its own): it waits on a kernel event, and the job's
// thread writes the outcome before it sets the event.
struct DefaultPrinterDevice::Attempt {
  explicit Attempt(const HeldDocument& d)
      : document(d), finished(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Attempt() {
    if (finished) CloseHandle(finished);
  }
  Attempt(const Attempt&) = delete;
  Attempt& operator=(const Attempt&) = delete;

  bool Done(DWORD wait_milliseconds) const {
    return WaitForSingleObject(finished, wait_milliseconds) == WAIT_OBJECT_0;
  }

  const HeldDocument document;
  std::atomic<bool> given_up = false;
  const HANDLE finished;
  PrintOutcome outcome;  // written by the job's thread before `finished` is set
};

DefaultPrinterDevice::DefaultPrinterDevice() = default;
DefaultPrinterDevice::~DefaultPrinterDevice() = default;

PrintOutcome DefaultPrinterDevice::Print(const HeldDocument& document) {
  if (late_) {
    if (!late_->Done(0)) {
      return PrintOutcome::Failed("The print system has not answered about the last job yet.");
    }
    // A job given up on while stuck inside EndDoc can still get through: that
    // document is printed, and printing it again would print it twice.
    const bool printed_late = late_->outcome.handed_over && late_->document == document;
    late_.reset();
    if (printed_late) return PrintOutcome::Done();
  }

  auto attempt = std::make_shared<Attempt>(document);
  if (!attempt->finished) {
    return PrintOutcome::Failed("Printing is not available: the job could not be started.");
  }
  std::thread([attempt] {
    attempt->outcome = PrintOnDefaultPrinter(attempt->document, attempt->given_up);
    SetEvent(attempt->finished);
  }).detach();

  if (attempt->Done(static_cast<DWORD>(kPatience.count()))) return attempt->outcome;
  attempt->given_up = true;
  late_ = attempt;
  return PrintOutcome::Failed("The print system did not answer in time.");
}

}  // namespace drawmate
