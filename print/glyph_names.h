// Whether a font's glyph names give its text back. A printer driver that
// writes PostScript names each glyph it draws after the font's own 'post'
// table, and every reader of the page (a PostScript or PDF viewer's search,
// a text extractor, a screen reader) turns those names back into characters.
// A font that draws space and no-break space with one glyph, and names it
// "uni00A0", prints a line that reads as no-break spaces.
//
//   std::array<std::uint16_t, kPrintableAscii> glyphs = ...;  // glyph of ' ' .. '~'
//   bool readable = NamesReadBackAsWritten(post_table, glyphs);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace drawmate {

// The characters a page can carry, ' ' (0x20) to '~' (0x7E).
inline constexpr std::size_t kPrintableAscii = 95;

// True when the 'post' table names the glyph of each printable ASCII
// character (`glyphs[c - ' ']`) after that character: by its standard
// Macintosh name, or "uniXXXX" with its code. False for a table that names no
// glyphs (version 3) or that cannot be read.
bool NamesReadBackAsWritten(std::span<const std::uint8_t> post,
                            const std::array<std::uint16_t, kPrintableAscii>& glyphs);

}  // namespace drawmate
