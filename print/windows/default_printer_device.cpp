#include "print/windows/default_printer_device.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "print/windows/spooler_job.h"

namespace drawmate {

struct DefaultPrinterDevice::Attempt {
  explicit Attempt(const HeldDocument& d) : document(d) {}

  const HeldDocument document;
  std::atomic<bool> given_up = false;
  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  PrintOutcome outcome;
};

DefaultPrinterDevice::DefaultPrinterDevice() = default;
DefaultPrinterDevice::~DefaultPrinterDevice() = default;

PrintOutcome DefaultPrinterDevice::Print(const HeldDocument& document) {
  if (late_) {
    std::unique_lock lock(late_->mutex);
    if (!late_->done) {
      return PrintOutcome::Failed("The print system has not answered about the last job yet.");
    }
    // A job given up on while stuck inside EndDoc can still get through: that
    // document is printed, and printing it again would print it twice.
    const bool printed_late = late_->outcome.handed_over && late_->document == document;
    lock.unlock();
    late_.reset();
    if (printed_late) return PrintOutcome::Done();
  }

  auto attempt = std::make_shared<Attempt>(document);
  std::thread([attempt] {
    PrintOutcome outcome = PrintOnDefaultPrinter(attempt->document, attempt->given_up);
    const std::lock_guard lock(attempt->mutex);
    attempt->outcome = std::move(outcome);
    attempt->done = true;
    attempt->finished.notify_all();
  }).detach();

  std::unique_lock lock(attempt->mutex);
  if (attempt->finished.wait_for(lock, kPatience, [&] { return attempt->done; })) {
    return attempt->outcome;
  }
  attempt->given_up = true;
  late_ = attempt;
  return PrintOutcome::Failed("The print system did not answer in time.");
}

}  // namespace drawmate
