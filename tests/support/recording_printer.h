// A printer device that keeps every document it is handed, and can be told to
// refuse them, as a real printer might.
#pragma once

#include <string>
#include <vector>

#include "print/printer_device.h"

namespace drawmate::testing {

class RecordingPrinter final : public PrinterDevice {
 public:
  PrintOutcome Print(const HeldDocument& document) override {
    ++calls;
    if (!refusal.empty()) return PrintOutcome::Failed(refusal);
    printed.push_back(document);
    return PrintOutcome::Done();
  }

  std::vector<HeldDocument> printed;
  int calls = 0;
  std::string refusal;  // when set, every document is refused with this reason
};

}  // namespace drawmate::testing
