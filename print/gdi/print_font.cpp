#include "print/gdi/print_font.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "print/glyph_names.h"
#include "print/page_layout.h"

namespace drawmate {

namespace {

constexpr wchar_t kWindowsFace[] = L"Courier New";

HFONT CreateFace(HDC dc, const std::wstring& face) {
  const int height = -MulDiv(kPrintFontPoints, GetDeviceCaps(dc, LOGPIXELSY), 72);
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     FIXED_PITCH | FF_MODERN, face.c_str());
}

// How far the font, selected into `dc`, is from the print font's pitch,
// in device units; nothing when it is not of fixed pitch or a reader would
// not get its text back.
std::optional<long> Fit(HDC dc) {
  TEXTMETRICW metrics{};
  // The bit set means a variable pitch, despite its name.
  if (!GetTextMetricsW(dc, &metrics) || (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH)) {
    return std::nullopt;
  }
  constexpr DWORD kPostTable = 0x74736F70;  // 'post', as GDI wants the tag
  const DWORD size = GetFontData(dc, kPostTable, 0, nullptr, 0);
  if (size == GDI_ERROR || size == 0) return std::nullopt;
  std::vector<std::uint8_t> post(size);
  if (GetFontData(dc, kPostTable, 0, post.data(), size) != size) return std::nullopt;
  std::array<wchar_t, kPrintableAscii> text{};
  for (std::size_t c = 0; c < text.size(); ++c) text[c] = static_cast<wchar_t>(L' ' + c);
  std::array<WORD, kPrintableAscii> indices{};
  if (GetGlyphIndicesW(dc, text.data(), static_cast<int>(text.size()), indices.data(),
                       GGI_MARK_NONEXISTING_GLYPHS) == GDI_ERROR) {
    return std::nullopt;
  }
  std::array<std::uint16_t, kPrintableAscii> glyphs{};
  for (std::size_t c = 0; c < glyphs.size(); ++c) {
    if (indices[c] == 0xFFFF) return std::nullopt;
    glyphs[c] = indices[c];
  }
  if (!NamesReadBackAsWritten(post, glyphs)) return std::nullopt;
  return std::labs(metrics.tmAveCharWidth * kPrintCharactersPerInch -
                   GetDeviceCaps(dc, LOGPIXELSX));
}

std::optional<long> FitOf(HDC dc, HFONT font) {
  const HGDIOBJ previous = SelectObject(dc, font);
  const std::optional<long> fit = Fit(dc);
  SelectObject(dc, previous);
  return fit;
}

int CALLBACK AddFixedPitchFace(const LOGFONTW* font, const TEXTMETRICW*, DWORD type, LPARAM faces) {
  const bool fixed = (font->lfPitchAndFamily & 0x3) == FIXED_PITCH;
  // A face whose name starts with '@' is the same font set for vertical text.
  if (fixed && (type & TRUETYPE_FONTTYPE) && font->lfFaceName[0] != L'@') {
    reinterpret_cast<std::vector<std::wstring>*>(faces)->emplace_back(font->lfFaceName);
  }
  return 1;
}

std::vector<std::wstring> FixedPitchFaces(HDC dc) {
  std::vector<std::wstring> faces;
  LOGFONTW all{};
  all.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExW(dc, &all, AddFixedPitchFace, reinterpret_cast<LPARAM>(&faces), 0);
  std::sort(faces.begin(), faces.end());
  faces.erase(std::unique(faces.begin(), faces.end()), faces.end());
  return faces;
}

}  // namespace

HFONT CreatePrintFont(HDC dc) {
  HFONT windows = CreateFace(dc, kWindowsFace);
  if (FitOf(dc, windows)) return windows;
  HFONT best = nullptr;
  long best_fit = 0;
  for (const std::wstring& face : FixedPitchFaces(dc)) {
    HFONT font = CreateFace(dc, face);
    const std::optional<long> fit = FitOf(dc, font);
    if (fit && (!best || *fit < best_fit)) {
      if (best) DeleteObject(best);
      best = font;
      best_fit = *fit;
    } else {
      DeleteObject(font);
    }
  }
  if (!best) return windows;
  DeleteObject(windows);
  return best;
}

}  // namespace drawmate
