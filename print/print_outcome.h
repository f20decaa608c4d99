// What became of a request to print: handed to the print system, or not and why.
// The reasons are said once, here, in the words the user reads on any system:
// what happened and what to do about it, never the system's own error text.
// Every step of printing that can fail answers with a PrintOutcome, or with a
// PrintResult when it also gives a value on the way.
//
//   return PrintOutcome::Failed(PrintFailure::kNotAccepting, "Office");
//   // "The printer “Office” is not accepting jobs. Check that it is ..."
//
//   PrintResult<int> job = cups.CreateHeldJob(printer, title);
//   if (!job) return job.failure();
//   PrintOutcome sent = cups.SendDocument(printer, *job, pdf);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace drawmate {

enum class PrintFailure : std::uint8_t {
  kNoDefaultPrinter,  // none is set up, or none is the default
  kNotAccepting,      // the printer refuses jobs
  kStopped,           // the printer is stopped
  kCannotOpen,        // the printer is named but cannot be used
  kWrongAnswer,       // the print system answered, but with something no answer should be
  kSilent,            // the print system stopped answering, or hung up
  kUnreachable,       // the print system is not running
  kStillBusy,         // the last job given up on has not ended yet
  kJobDropped,        // the print system took the job and then dropped it
  kJobHeld,           // the print system keeps the job from printing
  kUnknownEnd,        // the job ended without saying whether it printed
  kGivenUp,           // the program gave up on the job before it was sent
  kPageNotDrawn,      // the page could not be drawn
  kNoPrintService,    // the system's printing part cannot be loaded
  kNoWebPrinting,     // the browser cannot print a page
  kNotAvailable,      // the program's own printing part is missing or damaged
};

// The sentence for `failure`; `printer`, when the reason names one, is its name.
std::string ReasonText(PrintFailure failure, const std::string& printer = {});

struct [[nodiscard]] PrintOutcome {
  bool handed_over = false;
  std::string reason;  // a short sentence for the user when not handed over

  static PrintOutcome Done() { return {true, {}}; }
  static PrintOutcome Failed(PrintFailure failure, const std::string& printer = {}) {
    return {false, ReasonText(failure, printer)};
  }
  // A reason already worded for the user, as a print job in another process gave it.
  static PrintOutcome Failed(std::string why) { return {false, std::move(why)}; }

  explicit operator bool() const { return handed_over; }
};

// A step of printing that gives a value, such as the printer found or the job
// made: the value, or the failed outcome that ends the print there.
template <typename T>
class [[nodiscard]] PrintResult {
 public:
  PrintResult(T value) : value_(std::move(value)) {}
  // `failed` is not handed over.
  PrintResult(PrintOutcome failed) : failure_(std::move(failed)) {}
  PrintResult(PrintFailure failure, const std::string& printer = {})
      : failure_(PrintOutcome::Failed(failure, printer)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  // Why there is no value.
  const PrintOutcome& failure() const { return failure_; }

 private:
  std::optional<T> value_;
  PrintOutcome failure_;
};

}  // namespace drawmate
