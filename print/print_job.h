// The print job of a quick-pick run: a header, then one line per game, into
// the print document; finished (printed) or discarded as a whole.
//
//   PrintJob job(device);
//   job.NameJob(GameKind::Lotto, 20);  // "Drawmate Zuvivad - Lotto - 20 games - <now>"
//   job.PrintHeader();
//   job.PrintGame(1, set);
//   PrintOutcome outcome = job.FinishJob();
#pragma once

#include <cstdint>
#include <string>

#include "base/twips.h"
#include "engine/clock.h"
#include "engine/game_rules.h"
#include "engine/pick_set.h"
#include "identity/program_identity.h"
#include "print/print_document.h"

namespace drawmate {

inline constexpr const char* kPrintHeaderWish = "Good Luck !!!";

class PrintJob {
 public:
  explicit PrintJob(PrinterDevice& device);
  // `clock` tells the local date and time that a job's name carries.
  PrintJob(PrinterDevice& device, Clock& clock) : document_(device), clock_(clock) {}

  // Names the job after the run it holds, so that two prints never go by the same
  // name (a printer that saves each job as a file names the file after it). The
  // printed page does not change.
  void NameJob(GameKind kind, int games);
  // The title and the wish one inch in from the left and top, then an empty line.
  void PrintHeader();
  // The game's printed line, then an empty line.
  void PrintGame(std::int16_t game_number, const PickSet& set);
  // EndDoc: hands the document to the printer, or says why it could not;
  // `wait` is how the caller waits meanwhile.
  PrintOutcome FinishJob(const PrintWait& wait = WaitHere) { return document_.EndDoc(wait); }
  // KillDoc: drops the document unprinted; never waits on a printer.
  void DiscardJob() { document_.KillDoc(); }

  const PrintDocument& document() const { return document_; }

 private:
  PrintDocument document_;
  Clock& clock_;
};

// "Drawmate Zuvivad - Lotto - 20 games - 2026-12-22 14:03:09", in local time.
std::string JobName(GameKind kind, int games, std::uint64_t unix_nanoseconds);

}  // namespace drawmate
