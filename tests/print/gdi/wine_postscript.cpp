/*
 * Turns a PostScript job back into readable text in two passes. ReadPostScript scans the file line
 * by line, remembering the current page and last moveto, and stores one entry per glyph shown.
 * FixedPitchLines then puts those entries into columns. An entry without a moveto of its own has
 * no x, so its place is rebuilt from the entry before it and the order has to be kept.
 */
#include "tests/print/gdi/wine_postscript.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>

namespace drawmate::testing {

PostScriptJob ReadPostScript(const std::string& path) {
  static const std::map<std::string, char> kNames = {
      {"space", ' '}, {"exclam", '!'}, {"hyphen", '-'}, {"bracketleft", '['}, {"bracketright", ']'},
      {"zero", '0'},  {"one", '1'},    {"two", '2'},    {"three", '3'},       {"four", '4'},
      {"five", '5'},  {"six", '6'},    {"seven", '7'},  {"eight", '8'},       {"nine", '9'}};
  static const std::regex moveto("^(-?\\d+) (-?\\d+) moveto$");
  static const std::regex glyph("^/(\\S+) glyphshow$");
  static const std::regex scale("^72 (\\d+) div 72 (\\d+) div scale$");
  PostScriptJob job;
  int page = 0;
  bool moved = false;  // since the last character
  long move_x = 0, move_y = 0;
  std::ifstream in(path);
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("%%Page: ", 0) == 0) {
      ++page;
    } else if (std::regex_match(line, m, scale)) {
      job.dpi = std::stoi(m[1]);
    } else if (std::regex_match(line, m, moveto)) {
      moved = true;
      move_x = std::stol(m[1]);
      move_y = std::stol(m[2]);
    } else if (std::regex_match(line, m, glyph)) {
      const std::string name = m[1];
      const auto known = kNames.find(name);
      // A one-letter glyph name is the character itself, so "A" gives 'A', while "seven" goes
      // through the table to '7'.
      const char c = name.size() == 1 ? name[0] : known != kNames.end() ? known->second : '?';
      if (moved) {
        job.characters.push_back({page, true, move_x, move_y, c});
      } else if (!job.characters.empty()) {
        // Takes its baseline from the character before; a glyph with neither a moveto nor a
        // predecessor is dropped.
        job.characters.push_back({page, false, 0, job.characters.back().y, c});
      }
      moved = false;
    }
  }
  return job;
}

std::vector<PrintedLine> FixedPitchLines(const PostScriptJob& job, long pitch) {
  std::vector<PrintedLine> lines;
  long x = 0;
  for (const PlacedCharacter& c : job.characters) {
    // Text that follows its first character moves on by one column each.
    x = c.placed ? c.x : x + pitch;
    // Only the latest line is compared, so going back to an earlier baseline opens a new entry.
    if (lines.empty() || lines.back().page != c.page || lines.back().y != c.y) {
      lines.push_back({c.page, c.y, {}});
    }
    // Adding half a pitch rounds to the nearest column. With pitch 60, x 130 gives column 2, 10
    // units off, and is kept; x 140 also gives column 2 but is 20 off, and 20 * 4 is not below 60,
    // so it reads '|'.
    const long column = (x + pitch / 2) / pitch;
    const bool on_column = std::labs(x - column * pitch) * 4 < pitch;
    const auto at = static_cast<std::size_t>(std::max(column, 0L));
    std::string& text = lines.back().text;
    if (text.size() <= at) text.resize(at + 1, ' ');
    text[at] = on_column ? c.c : '|';
  }
  return lines;
}

}  // namespace drawmate::testing
