// The font of the page's rule (print/page_layout.h) on a Windows printer:
// fixed pitch at the print font's size and pitch, with glyphs a reader
// of the page turns back into the text as written (print/glyph_names.h).
// That is Courier New, which every Windows has. Under Wine the host's fonts
// stand in for it, and the first stand-in may be of variable pitch or name its
// space and hyphen glyphs for the no-break space and the soft hyphen; the page
// then takes the system's fixed-pitch TrueType font whose glyph names hold and
// whose pitch at that size is nearest the print font's (by name when two are as
// near), and Courier New's stand-in when there is none.
//
//   HFONT font = CreatePrintFont(dc);   // the caller deletes it
#pragma once

#include <windows.h>

namespace drawmate {

HFONT CreatePrintFont(HDC dc);

}  // namespace drawmate
