// A printer device that holds each document until the test lets it go, as a
// print system that answers late would, and says when a Print is waiting.
//
//   HeldPrinter printer;            // a window prints on it, from its own thread
//   if (printer.Waiting()) printer.Release();   // that Print now answers
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "print/printer_device.h"

namespace drawmate::testing {

class HeldPrinter final : public PrinterDevice {
 public:
  static constexpr std::chrono::seconds kPatience{10};

  PrintOutcome Print(const HeldDocument&) override {
    std::unique_lock lock(mutex_);
    ++calls_;
    waiting_ = true;
    // Never for ever: a window that cannot let it go while it waits fails its test.
    const bool let_go = released_.wait_for(lock, kPatience, [this] { return release_; });
    waiting_ = release_ = false;
    if (!let_go) return PrintOutcome::Failed("never released");
    return refusal.empty() ? PrintOutcome::Done() : PrintOutcome::Failed(refusal);
  }

  bool Waiting() const {
    const std::lock_guard lock(mutex_);
    return waiting_;
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    release_ = true;
    released_.notify_all();
  }
  int calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
  }

  std::string refusal;  // set before printing: every document is refused with it

 private:
  mutable std::mutex mutex_;
  std::condition_variable released_;
  bool waiting_ = false, release_ = false;
  int calls_ = 0;
};

}  // namespace drawmate::testing
