/*
 * Turns a row caption back into numbers and judges a list of numbers by the rule of its game. The
 * two chain: a caption in the wrong format gives an empty list, which then fails the count check
 * of any game that has numbers.
 */
#include "tests/support/game_check.h"

#include <regex>
#include <set>
#include <string>

namespace drawmate::testing {

std::vector<int> NumbersOfCaption(std::string_view caption) {
  static const std::regex format(R"(^ \d+(  -  \d+)*$)");
  const std::string text(caption);
  if (!std::regex_match(text, format)) return {};
  std::vector<int> numbers;
  // The match above guarantees that the text ends in a digit, so each search for digits succeeds.
  // In " 7  -  23" the runs start at 1 and 7; the second has no end, which moves at to the text's
  // size and stops the loop.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t digits = text.find_first_of("0123456789", at);
    const std::size_t end = text.find_first_not_of("0123456789", digits);
    numbers.push_back(std::stoi(text.substr(digits, end - digits)));
    at = end == std::string::npos ? text.size() : end;
  }
  return numbers;
}

bool IsValidGame(GameKind kind, const std::vector<int>& numbers) {
  const GameRule& rule = RuleOf(kind);
  if (numbers.size() != static_cast<std::size_t>(rule.count)) return false;
  for (int n : numbers) {
    if (n < rule.lowest || n > rule.highest) return false;
  }
  return !rule.distinct || std::set<int>(numbers.begin(), numbers.end()).size() == numbers.size();
}

}  // namespace drawmate::testing
