// The text of a job as Wine's PostScript printer driver writes it: each piece
// of text with its place, in the printer's own device units.
//
//   PostScriptJob page = ReadPostScript(job_file);
//   page.runs[0].text;   // "Drawmate Zuvivad for Windows 95"
//   page.runs[0].x;      // == page.dpi: one inch in
#pragma once

#include <string>
#include <vector>

namespace drawmate::testing {

// One piece of text as placed on the page: the printer's own device units,
// from the top-left corner of the printable area, at the text's baseline.
struct TextRun {
  int page;
  long x, y;
  std::string text;
};

// A whole job: its resolution and its text runs, page by page.
struct PostScriptJob {
  int dpi = 0;
  std::vector<TextRun> runs;
};

// Reads the text runs of the PostScript that Wine's printer driver writes:
// "x y moveto" for each piece of text, then a "/name glyphshow" per character.
PostScriptJob ReadPostScript(const std::string& path);

}  // namespace drawmate::testing
