// The text of a print document as written: position moves and lines of text.
// It is what a printer device receives at EndDoc.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/print_item.h"
#include "identity/program_identity.h"

namespace drawmate {

// Sets CurrentX (left edge of the printable area = 0), in twips.
struct SetCurrentX {
  int twips;
  friend bool operator==(const SetCurrentX&, const SetCurrentX&) = default;
};

// Sets CurrentY (top edge of the printable area = 0), in twips.
struct SetCurrentY {
  int twips;
  friend bool operator==(const SetCurrentY&, const SetCurrentY&) = default;
};

// One printed line: its items from the current position, each after a Tab to
// its column if it has one; then the position moves to the left edge one line
// lower. No items: an empty line.
struct PrintedLine {
  std::vector<PrintItem> items;
  friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

using PrintStep = std::variant<SetCurrentX, SetCurrentY, PrintedLine>;

struct HeldDocument {
  std::vector<PrintStep> steps;
  // The name the job goes by in the print queue; empty: kProgramJobName.
  std::string title;

  bool empty() const { return steps.empty(); }
  // The name every printer device gives the job.
  std::string JobTitle() const { return title.empty() ? kProgramJobName : title; }
  friend bool operator==(const HeldDocument&, const HeldDocument&) = default;
};

}  // namespace drawmate
