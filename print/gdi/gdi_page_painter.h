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

// Lays `document` out by the page's rule on a printer's device context, whose
// origin is the printable area's corner: a print column is the print font's
// tmAveCharWidth, a line its height with its external leading. Starts and ends
// the pages itself, inside the caller's StartDocW / EndDoc. Returns false when
// a page could not be started or ended.
[[nodiscard]] bool PaintDocument(const HeldDocument& document, HDC dc);

}  // namespace drawmate
