// Lays a held document out on the pages of a printer's device context, in
// real text.
//
//   HDC dc = CreateDCW(L"WINSPOOL", name, nullptr, nullptr);
//   StartDocW(dc, &info);
//   bool painted = PaintDocument(document, dc);   // StartPage ... EndPage
//   EndDoc(dc);
#pragma once

#include <windows.h>

#include "print/held_document.h"

namespace drawmate {

// The font that pages are printed in, at the device's resolution: a fixed-pitch
// font at 12 point, ten characters to the inch, as a printer's own default is,
// so that a print column is one character wide and the columns of successive
// games line up whatever their numbers. The caller deletes it.
HFONT CreatePrinterDefaultFont(HDC dc);

// Places are twips from the top-left corner of the printable area (the
// origin of a printer's device context), converted through LOGPIXELSX/Y.
// Tab(n) moves to print column n, one average character width
// (tmAveCharWidth) of the print font per column; a line advances by the
// font's height with its external leading, and a line of text that would pass
// the bottom of the printable area starts a new page at its top. Starts and
// ends the pages itself, inside the caller's StartDocW / EndDoc. Returns false
// when a page could not be started or ended.
[[nodiscard]] bool PaintDocument(const HeldDocument& document, HDC dc);

}  // namespace drawmate
