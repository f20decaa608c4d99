/*
 * Scans a PostScript file line by line: a moveto opens a new run at its place, and each glyphshow
 * after it adds one character to that run. Lines of other kinds are passed over, and a file that
 * cannot be opened gives no runs and a dpi of 0.
 */
#include "tests/windows/print/wine_postscript.h"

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
  PostScriptJob page;
  int number = 0;
  std::ifstream in(path);
  std::smatch m;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("%%Page: ", 0) == 0) {
      // Pages are numbered from 1 by their order in the file, whatever label the line carries.
      ++number;
    } else if (std::regex_match(line, m, scale)) {
      page.dpi = std::stoi(m[1]);
    } else if (std::regex_match(line, m, moveto)) {
      page.runs.push_back({number, std::stol(m[1]), std::stol(m[2]), {}});
    } else if (std::regex_match(line, m, glyph) && !page.runs.empty()) {
      const std::string name = m[1];
      const auto known = kNames.find(name);
      // A one-letter glyph name is its own character; an unknown longer name still adds one, '?'.
      page.runs.back().text += name.size() == 1        ? name[0]
                               : known != kNames.end() ? known->second
                                                       : '?';
    }
  }
  return page;
}

}  // namespace drawmate::testing
