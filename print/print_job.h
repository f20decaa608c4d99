// The print job of a quick-pick run: a header, then one line per game, into
// the print document; finished (printed) or discarded as a whole.
//
//   PrintJob job(device);
//   job.PrintHeader();
//   job.PrintGame(1, set);
//   PrintOutcome outcome = job.FinishJob();
#pragma once

#include <cstdint>

#include "engine/pick_set.h"
#include "identity/program_identity.h"
#include "print/print_document.h"
#include "print/twips.h"

namespace drawmate {

inline constexpr const char* kPrintHeaderWish = "Good Luck !!!";

class PrintJob {
 public:
  explicit PrintJob(PrinterDevice& device) : document_(device) {}

  // The title and the wish one inch in from the left and top, then an empty line.
  void PrintHeader();
  // The game's printed line, then an empty line.
  void PrintGame(std::int16_t game_number, const PickSet& set);
  // EndDoc: hands the document to the printer, or says why it could not.
  PrintOutcome FinishJob() { return document_.EndDoc(); }
  // KillDoc: drops the document unprinted; never waits on a printer.
  void DiscardJob() { document_.KillDoc(); }

  const PrintDocument& document() const { return document_; }

 private:
  PrintDocument document_;
};

}  // namespace drawmate
