/*
 * Turns a PrintFailure into the text that PrintOutcome::Failed stores as its reason. One switch
 * picks the wording, and two helpers keep the shared parts alike: the printer's name at the front
 * and the advice to try again at the end. The name is used by three of the cases; the others
 * ignore it.
 */
#include "print/print_outcome.h"

namespace drawmate {

namespace {

// An empty name gives plain "The printer", so no empty quotes are shown; "Office" gives The
// printer “Office”. Callers append text that begins with its own space.
std::string ThePrinter(const std::string& name) {
  return name.empty() ? "The printer" : "The printer \u201c" + name + "\u201d";
}

// The leading space parts this advice from the full stop of the sentence before it.
constexpr const char* kTryAgainLater =
    " Press Print again in a moment; if it happens again, restart the computer.";

}  // namespace

std::string ReasonText(PrintFailure failure, const std::string& printer) {
  // With no default label, a compiler can warn when a new PrintFailure has no sentence here.
  switch (failure) {
    case PrintFailure::kNoDefaultPrinter:
      return "There is no default printer. Set up a printer and make it the default, then press "
             "Print again.";
    case PrintFailure::kNotAccepting:
      return ThePrinter(printer) +
             " is not accepting jobs. Check that it is switched on and ready, then press Print "
             "again.";
    case PrintFailure::kStopped:
      return ThePrinter(printer) +
             " is stopped. Start it again in the printer settings, then press Print again.";
    case PrintFailure::kCannotOpen:
      return ThePrinter(printer) +
             " cannot be used. Check that it is set up and switched on, then press Print again.";
    case PrintFailure::kWrongAnswer:
      // The std::string is needed, since two plain character pointers cannot be joined with +.
      return std::string("The print system gave a wrong answer.") + kTryAgainLater;
    case PrintFailure::kSilent:
      return std::string("The print system stopped answering.") + kTryAgainLater;
    case PrintFailure::kUnreachable:
      return "The print system is not running. Restart the computer, then press Print again.";
    case PrintFailure::kStillBusy:
      return "The print system is still busy with the last job. Wait a moment, then press Print "
             "again.";
    case PrintFailure::kJobDropped:
      return "The print system dropped the job. Check the printer, then press Print again.";
    case PrintFailure::kJobHeld:
      return "The print system is keeping the job from printing. Press Print again in a moment.";
    // The job may have printed, so the user is told to look first: pressing Print at once could
    // put the same games on paper twice.
    case PrintFailure::kUnknownEnd:
      return "The print job ended without saying whether it printed. Look at the printer before "
             "you press Print again.";
    case PrintFailure::kGivenUp:
      return "The job was given up before it was sent.";
    case PrintFailure::kPageNotDrawn:
      return std::string("The page could not be drawn.") + kTryAgainLater;
    case PrintFailure::kNoPrintService:
      return "Printing is not available: the system's printing service cannot be loaded. Restart "
             "the computer, then press Print again.";
    case PrintFailure::kNoWebPrinting:
      return "This browser cannot print a page. Copy the games with Ctrl+C instead, or open the "
             "program in a browser that prints.";
    case PrintFailure::kNotAvailable:
      return "Printing is not available: part of this program is missing or damaged. Install the "
             "program again.";
  }
  // Reached only by a value that is none of the listed failures; the reason is then empty.
  return {};
}

}  // namespace drawmate
