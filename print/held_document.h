// The text of a print document as written: position moves and lines of text.
// It is what a printer device receives at EndDoc.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace drawmate {

// Text to print, after an optional Tab(n) that moves to print column n first.
struct PrintSegment {
  std::optional<std::int16_t> tab_column;
  std::string text;

  friend bool operator==(const PrintSegment&, const PrintSegment&) = default;
};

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

// One printed line: its segments from the current position, then the position
// moves to the left edge one line lower. No segments: an empty line.
struct PrintedLine {
  std::vector<PrintSegment> segments;
  friend bool operator==(const PrintedLine&, const PrintedLine&) = default;
};

using PrintStep = std::variant<SetCurrentX, SetCurrentY, PrintedLine>;

// What every job's name begins with, and the whole name of a job nobody named.
inline constexpr const char* kProgramJobName = "Drawmate Zuvivad";

struct HeldDocument {
  std::vector<PrintStep> steps;
  // The name the job goes by in the print queue; empty: kProgramJobName.
  std::string title;

  bool empty() const { return steps.empty(); }
  friend bool operator==(const HeldDocument&, const HeldDocument&) = default;
};

}  // namespace drawmate
