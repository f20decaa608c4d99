#include "print/print_job.h"

#include "engine/pick_text.h"

namespace drawmate {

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
