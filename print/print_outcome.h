// What became of a request to print: handed to the print system, or not and why.
#pragma once

#include <string>

namespace drawmate {

struct [[nodiscard]] PrintOutcome {
  bool handed_over = false;
  std::string reason;  // a short sentence for the user when not handed over

  static PrintOutcome Done() { return {true, {}}; }
  static PrintOutcome Failed(std::string why) { return {false, std::move(why)}; }
};

}  // namespace drawmate
