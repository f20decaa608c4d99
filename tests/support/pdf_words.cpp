/*
 * Reads a printed PDF back as games: pdftotext lists the words with their boxes, the words are
 * grouped into lines by height, and a line is parsed as a game. If the tool prints nothing, the
 * result is an empty list and not an error.
 */
#include "tests/support/pdf_words.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "tests/support/run_process.h"

namespace drawmate::testing {

std::vector<PdfWord> PdfWords(const std::string& pdf_path) {
  const std::string html = RunProcess({"/usr/bin/pdftotext", "-bbox", pdf_path, "-"}).out;
  static const std::regex tag(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> words;
  int page = 0;
  for (std::sregex_iterator it(html.begin(), html.end(), tag), end; it != end; ++it) {
    const std::smatch& m = *it;
    // The page alternative has no groups, so an unmatched first group means that a new page
    // begins; pages count from 1.
    if (!m[1].matched) {
      ++page;
      continue;
    }
    words.push_back(
        {page, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5].str()});
  }
  return words;
}

std::vector<std::vector<PdfWord>> PdfLines(std::vector<PdfWord> words) {
  std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
    if (a.page != b.page) return a.page < b.page;
    if (std::fabs(a.y_min - b.y_min) > 0.5) return a.y_min < b.y_min;
    return a.x_min < b.x_min;
  });
  std::vector<std::vector<PdfWord>> lines;
  for (const PdfWord& w : words) {
    // Compares with the first word of the line, so small shifts cannot add up: a first word at
    // 100.0 takes in one at 100.4 but not one at 100.6.
    if (lines.empty() || lines.back().front().page != w.page ||
        std::fabs(lines.back().front().y_min - w.y_min) > 0.5) {
      lines.emplace_back();
    }
    lines.back().push_back(w);
  }
  return lines;
}

PrintedGame ReadGameLine(const std::vector<PdfWord>& line) {
  PrintedGame game;
  // Four words are the least a split bracket needs, and they keep the step to the third word below
  // within the line.
  if (line.size() < 4 || line[0].text != "[Game") return game;
  std::size_t i = 1;
  std::smatch m;
  static const std::regex game_number(R"(^(\d+)(\]?)$)");
  if (!std::regex_match(line[i].text, m, game_number)) return game;
  game.game = std::stoi(m[1]);
  // The bracket may be joined to the number, "12]", or stand alone. i advances only in the second
  // case, so it ends on the bracket's word either way.
  if (m[2].length() == 0 && line[++i].text != "]") return game;
  // Proportional digits may touch the hyphen that follows: "23-".
  static const std::regex number(R"(^-?(\d+)-?$)");
  for (++i; i < line.size(); ++i) {
    if (line[i].text == "-") continue;
    if (!std::regex_match(line[i].text, m, number)) return game;
    game.numbers.push_back(std::stoi(m[1]));
    game.number_x.push_back(line[i].x_min);
  }
  // Set only here, so a line with an unexpected word returns early, perhaps with some numbers
  // already filled in.
  game.valid = true;
  return game;
}

}  // namespace drawmate::testing
