// The text of a job as Wine's PostScript printer driver writes it, read back
// character by character with its place, in the printer's own device units.
//
//   PostScriptJob job = ReadPostScript(job_file);
//   auto lines = FixedPitchLines(job, job.dpi / 10);
//   lines[0].text;   // "          Drawmate Zuvivad for Windows 95": one inch in
#pragma once

#include <string>
#include <vector>

namespace drawmate::testing {

// One character as placed on the page: the printer's own device units, from
// the top-left corner of the printable area, at the text's baseline. Wine 8
// places the first character of each piece of text ("x y moveto") and lets
// the others follow it; Wine 10 places every character on its own.
struct PlacedCharacter {
  int page;
  bool placed;  // false: it stands where the character before it ends, and x is 0
  long x, y;
  char c;
};

// A whole job: its resolution and its characters, page by page, in the order
// the driver put them down.
struct PostScriptJob {
  int dpi = 0;
  std::vector<PlacedCharacter> characters;
};

// Reads "x y moveto" and "/name glyphshow" in the PostScript that Wine's
// printer driver writes; a glyph without a name of its own reads as '?'.
PostScriptJob ReadPostScript(const std::string& path);

// One line of the page as a reader of fixed-pitch text sees it: character k
// of `text` stands in column k, `pitch` device units wide, counted from the
// left edge of the printable area; columns with nothing in them are spaces.
struct PrintedLine {
  int page;
  long y;  // the baseline
  std::string text;
};

// The lines in the order they were put down. A character that stands off its
// column by a quarter of the pitch or more reads as '|', so that it shows.
std::vector<PrintedLine> FixedPitchLines(const PostScriptJob& job, long pitch);

}  // namespace drawmate::testing
