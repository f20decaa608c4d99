/*
 * Paints a held document on a printer's device context with GDI. PaintDocument selects the print
 * font, measures it in device units and lets LayOutDocument draw through a surface that maps text
 * and page breaks to GDI calls. The font and text modes must be set before measuring and drawing,
 * as both use the context's current state.
 */
#include "print/gdi/gdi_page_painter.h"

#include <cmath>
#include <string>

#include "base/twips.h"
#include "base/wide_text_windows.h"
#include "print/gdi/print_font.h"
#include "print/page_layout.h"

namespace drawmate {

namespace {

class GdiPageSurface final : public PageSurface {
 public:
  explicit GdiPageSurface(HDC dc) : dc_(dc) {}

  double DrawText(double left, double top, const std::string& text) override {
    const std::wstring wide = Widened(text);
    const int length = static_cast<int>(wide.size());
    // GDI takes whole device units, so 12.5 becomes 13; the position is rounded afresh for each
    // text.
    const int x = static_cast<int>(std::lround(left));
    const int y = static_cast<int>(std::lround(top));
    TextOutW(dc_, x, y, wide.c_str(), length);
    SIZE extent{};
    GetTextExtentPoint32W(dc_, wide.c_str(), length, &extent);
    return extent.cx;
  }
  // The next page starts only if the current one ended properly.
  bool NewPage() override { return EndPage(dc_) > 0 && StartPage(dc_) > 0; }

 private:
  HDC dc_;
};

}  // namespace

bool PaintDocument(const HeldDocument& document, HDC dc) {
  HFONT font = CreatePrintFont(dc);
  const HGDIOBJ previous = SelectObject(dc, font);
  SetTextAlign(dc, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  SetBkMode(dc, TRANSPARENT);

  TEXTMETRICW text{};
  GetTextMetricsW(dc, &text);
  SIZE space{};
  GetTextExtentPoint32W(dc, L" ", 1, &space);
  const PageMetrics metrics{
      .x_units_per_twip = UnitsPerTwip(GetDeviceCaps(dc, LOGPIXELSX)),
      .y_units_per_twip = UnitsPerTwip(GetDeviceCaps(dc, LOGPIXELSY)),
      .column_width = static_cast<double>(text.tmAveCharWidth),
      .line_height = static_cast<double>(text.tmHeight + text.tmExternalLeading),
      .space_width = static_cast<double>(space.cx),
      .page_height = static_cast<double>(GetDeviceCaps(dc, VERTRES)),
  };

  GdiPageSurface surface(dc);
  // Stops at the first failure: if StartPage fails, nothing is laid out.
  const bool painted =
      StartPage(dc) > 0 && LayOutDocument(document, metrics, surface) && EndPage(dc) > 0;
  // The font must be out of the context before it is deleted.
  SelectObject(dc, previous);
  DeleteObject(font);
  return painted;
}

}  // namespace drawmate
