// The system's default printer through the print system (CUPS): the document
// is drawn as a PDF on the printer's own default page (size, margins,
// resolution), then handed over as one job named after the document's title.
//
//   CupsPrinterDevice device;   // touches nothing until Print
//   PrintOutcome outcome = device.Print(document);
//
// Print answers within kPatience + kCancelPatience whatever the print system
// does, and says "handed over" only when the server has confirmed that it holds
// the whole document. The job is created held and released only after that
// confirmation, so a job we could not confirm never prints; it is cancelled,
// now or at the next Print, and the games are never printed twice.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "print/printer_device.h"

namespace drawmate {

class CupsConnection;

class CupsPrinterDevice final : public PrinterDevice {
 public:
  // Every exchange of one Print, from the first word to the print system to the last.
  static constexpr std::chrono::milliseconds kPatience{7000};
  // Then, for a job that may be on the server unconfirmed, a fresh connection
  // gets this long to cancel it.
  static constexpr std::chrono::milliseconds kCancelPatience{1000};

  PrintOutcome Print(const HeldDocument& document) override;

 private:
  // A job the server may hold that we could not confirm, and what it carried.
  struct Unconfirmed {
    std::string printer_uri;
    int job_id = 0;
    HeldDocument document;
  };

  // Before anything new is sent: an earlier unconfirmed job is cancelled if it is
  // still held, or, when it went on to print this very document, counts as this
  // Print (true). Each does nothing when no job is unconfirmed.
  PrintResult<bool> PrintedEarlier(CupsConnection& cups, const HeldDocument& document);
  void CancelUnconfirmed(std::chrono::steady_clock::time_point deadline);

  std::optional<Unconfirmed> unconfirmed_;
};

}  // namespace drawmate
