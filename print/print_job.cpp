/*
 * Builds a job's title from the game, the count and the local time, and fills document_ with the
 * header and then the games, for FinishJob or DiscardJob to settle.
 */
#include "print/print_job.h"

#include <ctime>

#include "engine/pick_text.h"
#include "print/local_time.h"

namespace drawmate {

namespace {

// Built on first use and kept until the program exits, because a job holds its clock only by
// reference.
Clock& TheSystemClock() {
  static SystemClock clock;
  return clock;
}

}  // namespace

std::string JobName(GameKind kind, int games, std::uint64_t unix_nanoseconds) {
  // Whole-number division drops the fraction: 1,999,999,999 nanoseconds become 1 second.
  const std::time_t seconds = static_cast<std::time_t>(unix_nanoseconds / 1'000'000'000u);
  const std::tm local = LocalTime(seconds);
  // A four-digit year takes 19 characters plus the terminator.
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &local);
  return std::string(kProgramJobName) + " - " + RuleOf(kind).title + " - " + std::to_string(games) +
         (games == 1 ? " game - " : " games - ") + when;
}

PrintJob::PrintJob(PrinterDevice& device) : PrintJob(device, TheSystemClock()) {}

void PrintJob::NameJob(GameKind kind, int games) {
  document_.SetTitle(JobName(kind, games, clock_.Nanoseconds()));
}

void PrintJob::PrintHeader() {
  document_.SetCurrentX(kTwipsPerInch);
  document_.SetCurrentY(kTwipsPerInch);
  document_.PrintLine({{std::nullopt, kPrintHeaderTitle}});
  document_.SetCurrentX(kTwipsPerInch);
  document_.PrintLine({{std::nullopt, kPrintHeaderWish}});
  document_.PrintEmptyLine();
}

void PrintJob::PrintGame(std::int16_t game_number, const PickSet& set) {
  document_.PrintLine(PrintLineItems(game_number, set));
  document_.PrintEmptyLine();
}

}  // namespace drawmate
