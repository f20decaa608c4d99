/*
 * Sends a copy of the held steps through the caller's wait, and empties them only after success.
 */
#include "print/print_document.h"

namespace drawmate {

PrintOutcome PrintDocument::EndDoc(const PrintWait& wait) {
  if (held_.empty()) return PrintOutcome::Done();
  const HeldDocument sending = held_;
  PrintOutcome outcome;
  wait([&] { outcome = device_.Print(sending); });
  if (outcome.handed_over) held_ = {};
  return outcome;
}

}  // namespace drawmate
