#include "ui/win32/window_scale.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/twips.h"
#include "base/wide_text_windows.h"
#include "ui/core/font_fit.h"
#include "ui/core/widest_text.h"
#include "ui/core/window_design.h"

namespace drawmate::win32 {

namespace {

// The pixels a caption needs beyond its text in a control of `kind`: the
// control's border and the gaps the system leaves around the text, with a
// row's left indent (its border and an edge) kept after the text as well.
SIZE PaddingOf(ControlKind kind, unsigned dpi) {
  const int edge = GetSystemMetricsForDpi(SM_CXEDGE, dpi);
  switch (kind) {
    case ControlKind::kCommandButton:
      return {4 * edge, 2 * edge};
    case ControlKind::kOptionButton:
      return {GetSystemMetricsForDpi(SM_CXMENUCHECK, dpi) + 2 * edge, 0};
    case ControlKind::kLabel:
    case ControlKind::kTextBox:
      return {2 * (1 + edge), 2};
    case ControlKind::kScrollBar:
      break;
  }
  return {0, 0};
}

}  // namespace

HFONT MessageFontFor(unsigned dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi)) {
    return nullptr;
  }
  return CreateFontIndirectW(&metrics.lfMessageFont);
}

double TextGrowthNeeded(HFONT font, unsigned window_dpi) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ before = font ? SelectObject(dc, font) : nullptr;
  auto extent = [dc](const std::string& text) {
    const std::wstring wide = Widened(text);
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, wide.c_str(), int(wide.size()), &size);
    return size;
  };
  const TextWidth width = [&extent](const std::string& text) { return int(extent(text).cx); };
  double growth = 0;
  for (const ControlDesign& d : kControlDesigns) {
    if (!ShowsText(d)) continue;
    const std::string text = WidestShownText(d.id, width).value_or(WithoutAccessKey(d.caption));
    const SIZE padding = PaddingOf(d.kind, window_dpi);
    const SIZE needed = extent(text);
    growth = std::max(
        {growth, double(needed.cx + padding.cx) / TwipsToPixelsAtDpi(d.place.width, window_dpi),
         double(needed.cy + padding.cy) / TwipsToPixelsAtDpi(d.place.height, window_dpi)});
  }
  if (before) SelectObject(dc, before);
  ReleaseDC(nullptr, dc);
  return growth;
}

WindowScale WindowScaleFor(unsigned dpi, PixelExtent frame) {
  // What the font asks: the screen's DPI, grown as far as its captions need.
  HFONT font = MessageFontFor(dpi);
  const double font_asks = dpi * std::max(1.0, TextGrowthNeeded(font, dpi));
  if (font) DeleteObject(font);

  RECT work{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0)) {
    work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  const PixelBox screen{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  const PixelBox area{work.left, work.top, work.right - work.left, work.bottom - work.top};
  const double fits = kTwipsPerInch / TwipsPerPixelThatFits(screen, area, frame);

  const auto layout = unsigned(std::max(1.0, std::min(std::ceil(font_asks), std::floor(fits))));
  const auto scaled_dpi =
      std::min(dpi, unsigned(std::max(1.0, std::floor(dpi * layout / font_asks))));
  // Text measures in whole pixels: a font for a smaller DPI still, until
  // every caption is whole, down to 1.
  const double font_dpi = WholeCaptionSize(
      scaled_dpi, 1, [](double above) { return above - 1; },
      [layout](double tried_dpi) {
        HFONT tried = MessageFontFor(unsigned(tried_dpi));
        const double growth = TextGrowthNeeded(tried, layout);
        if (tried) DeleteObject(tried);
        return growth <= 1;
      });
  return {layout, unsigned(font_dpi)};
}

}  // namespace drawmate::win32
