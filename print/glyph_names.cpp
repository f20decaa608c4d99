/*
 * Checks a font's raw 'post' table against the glyphs drawn for printable ASCII. Version 1.0
 * compares glyph indices with the standard order; version 2.0 looks up each glyph's name index
 * and, past the standard names, the font's own strings. The big-endian reads check no bounds, so
 * sizes are tested before them.
 */
#include "print/glyph_names.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace drawmate {

namespace {

// In the standard Macintosh order, names 3 to 97 are those of ' ' to '~'.
constexpr unsigned kFirstAsciiName = 3;
constexpr unsigned kStandardNames = 258;

unsigned Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<unsigned>(bytes[at]) << 8 | bytes[at + 1];
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(Read16(bytes, at)) << 16 | Read16(bytes, at + 2);
}

// The names past the standard ones, in the order of their indices.
std::vector<std::string_view> ExtraNames(std::span<const std::uint8_t> post, std::size_t at) {
  // Views into `post`, valid only as long as its bytes.
  std::vector<std::string_view> names;
  while (at < post.size()) {
    const std::size_t length = post[at];
    // A length running past the table ends the list; earlier names still count.
    if (at + 1 + length > post.size()) break;
    names.emplace_back(reinterpret_cast<const char*>(post.data()) + at + 1, length);
    at += 1 + length;
  }
  return names;
}

}  // namespace

bool NamesReadBackAsWritten(std::span<const std::uint8_t> post,
                            const std::array<std::uint16_t, kPrintableAscii>& glyphs) {
  constexpr std::size_t kHeader = 32;
  if (post.size() < kHeader) return false;
  const std::uint32_t version = Read32(post, 0);
  if (version == 0x00010000) {
    // Every glyph in the standard order, by its index.
    for (std::size_t c = 0; c < kPrintableAscii; ++c) {
      // 'A' is c = 33, so its glyph must be 36.
      if (glyphs[c] != kFirstAsciiName + c) return false;
    }
    return true;
  }
  if (version != 0x00020000 || post.size() < kHeader + 2) return false;
  const std::size_t count = Read16(post, kHeader);
  // Two bytes per glyph: 100 glyphs put the names at 234.
  const std::size_t names_at = kHeader + 2 + 2 * count;
  if (post.size() < names_at) return false;
  const std::vector<std::string_view> extra = ExtraNames(post, names_at);
  for (std::size_t c = 0; c < kPrintableAscii; ++c) {
    if (glyphs[c] >= count) return false;
    const unsigned name = Read16(post, kHeader + 2 + 2 * std::size_t{glyphs[c]});
    if (name == kFirstAsciiName + c) continue;
    // Index 260 means extra[2]; an index past the names read fails.
    if (name < kStandardNames || name - kStandardNames >= extra.size()) return false;
    // '-' gives "uni002D", which with its null fills all eight bytes.
    char code[8];
    std::snprintf(code, sizeof code, "uni%04X", static_cast<unsigned>(' ' + c));
    if (extra[name - kStandardNames] != code) return false;
  }
  return true;
}

}  // namespace drawmate
