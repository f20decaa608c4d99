/*
 * Writes a print document as lines of text and reads such text back. Writing visits the steps in
 * order, one line for a move and a group of lines for a printed line. Reading goes line by line
 * and gives nothing at the first line it cannot place, so a damaged text never yields half a
 * document.
 */
#include "tests/ui/web/held_document_text.h"

#include <sstream>
#include <variant>

namespace drawmate::testing {
namespace {

struct StepWriter {
  std::ostringstream& out;
  void operator()(const SetCurrentX& x) const { out << "x " << x.twips << '\n'; }
  void operator()(const SetCurrentY& y) const { out << "y " << y.twips << '\n'; }
  void operator()(const PrintedLine& line) const {
    out << "line\n";
    for (const PrintItem& item : line.items) {
      out << "item ";
      if (item.column) {
        out << *item.column;
      } else {
        out << '-';
      }
      out << ' ' << item.text << '\n';
    }
  }
};

// The whole text must be the number: for "12a" stoi uses 2 of 3 characters, so the result is
// nothing. stoi throws on text without digits or beyond int, which is caught here.
std::optional<int> NumberOf(const std::string& text) {
  std::size_t used = 0;
  try {
    const int n = std::stoi(text, &used);
    if (used == text.size()) return n;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

}  // namespace

std::string HeldDocumentText(const HeldDocument& document) {
  std::ostringstream out;
  out << "title " << document.title << '\n';
  for (const PrintStep& step : document.steps) std::visit(StepWriter{out}, step);
  return out.str();
}

std::optional<HeldDocument> HeldDocumentOfText(const std::string& text) {
  HeldDocument document;
  std::istringstream in(text);
  std::string line;
  bool titled = false;
  while (std::getline(in, line)) {
    // Only the first space divides, so a title or an item's text keeps its own spaces.
    const std::size_t space = line.find(' ');
    const std::string word = line.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
    if (word == "title" && !titled) {
      document.title = rest;
      titled = true;
    } else if (word == "x" || word == "y") {
      const std::optional<int> twips = NumberOf(rest);
      if (!twips) return std::nullopt;
      if (word == "x") {
        document.steps.emplace_back(SetCurrentX{*twips});
      } else {
        document.steps.emplace_back(SetCurrentY{*twips});
      }
    } else if (line == "line") {
      // Starts empty; the item lines that follow are added to it until another step begins.
      document.steps.emplace_back(PrintedLine{});
    } else if (word == "item" && !document.steps.empty() &&
               std::holds_alternative<PrintedLine>(document.steps.back())) {
      // From "11 [Game 1" the gap is at 2, giving column 11 and the text "[Game 1". A "-" leaves
      // the column unset.
      const std::size_t gap = rest.find(' ');
      if (gap == std::string::npos) return std::nullopt;
      PrintItem item{std::nullopt, rest.substr(gap + 1)};
      if (rest.substr(0, gap) != "-") {
        const std::optional<int> column = NumberOf(rest.substr(0, gap));
        // The upper bound is the largest int16_t, so the cast below cannot change the value.
        if (!column || *column < 1 || *column > 32767) return std::nullopt;
        item.column = static_cast<std::int16_t>(*column);
      }
      std::get<PrintedLine>(document.steps.back()).items.push_back(std::move(item));
    } else {
      return std::nullopt;
    }
  }
  if (!titled) return std::nullopt;
  return document;
}

}  // namespace drawmate::testing
