// What became of a request to print: handed to the print system, or not and why.
// The reasons are said once, here, in the words the user reads on either
// system: what happened and what to do about it, never the system's own error
// text.
//
//   return PrintOutcome::Failed(PrintFailure::kNotAccepting, "Office");
//   // "The printer “Office” is not accepting jobs. Check that it is ..."
#pragma once

#include <cstdint>
#include <string>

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
  kPageNotDrawn,      // the page could not be drawn
  kNoPrintService,    // the system's printing part cannot be loaded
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
};

}  // namespace drawmate
