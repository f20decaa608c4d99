#include "print/print_document.h"

namespace drawmate {

PrintOutcome PrintDocument::EndDoc() {
  if (held_.empty()) return PrintOutcome::Done();
  PrintOutcome outcome = device_.Print(held_);
  if (outcome.handed_over) held_ = {};
  return outcome;
}

}  // namespace drawmate
