/*
 * Checks a caption's whole shape with one expression, collects its digit runs with another, and
 * tests number lists against the rule of a game.
 */
#include "tests/support/game_checks.h"

#include <regex>
#include <set>

namespace drawmate::testing {

std::vector<int> NumbersOfCaption(const std::string& caption) {
  static const std::regex format(R"(^ \d+(  -  \d+)*$)");
  if (!std::regex_match(caption, format)) return {};
  std::vector<int> numbers;
  static const std::regex number(R"(\d+)");
  // The full match has already ruled out stray text, so each digit run is one number. stoi throws
  // on a run too large for an int.
  for (auto it = std::sregex_iterator(caption.begin(), caption.end(), number);
       it != std::sregex_iterator(); ++it) {
    numbers.push_back(std::stoi(it->str()));
  }
  return numbers;
}

bool IsValidGame(GameKind kind, const std::vector<int>& numbers) {
  const GameRule& rule = RuleOf(kind);
  if (numbers.size() != static_cast<std::size_t>(rule.count)) return false;
  for (int n : numbers) {
    if (n < rule.lowest || n > rule.highest) return false;
  }
  // A set drops repeats: 9, 9, 0 shrinks to two entries, so it passes only where repeats are
  // allowed.
  return !rule.distinct || std::set<int>(numbers.begin(), numbers.end()).size() == numbers.size();
}

}  // namespace drawmate::testing
