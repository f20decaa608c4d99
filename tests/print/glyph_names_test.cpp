// A font's glyph names as a reader of the printed page turns them back into text.
#include "print/glyph_names.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace drawmate {
namespace {

using Glyphs = std::array<std::uint16_t, kPrintableAscii>;
using Table = std::vector<std::uint8_t>;

void Put16(Table& t, unsigned v) {
  t.push_back(static_cast<std::uint8_t>(v >> 8));
  t.push_back(static_cast<std::uint8_t>(v));
}

Table Header(std::uint32_t version) {
  Table t;
  Put16(t, version >> 16);
  Put16(t, version & 0xFFFF);
  t.resize(32, 0);  // italic angle, underline, fixed pitch, memory needs
  return t;
}

// A version 2 table: glyph g takes name index `names[g]`; the extra names follow.
Table Version2(const std::vector<unsigned>& names, const std::vector<std::string>& extra) {
  Table t = Header(0x00020000);
  Put16(t, static_cast<unsigned>(names.size()));
  for (unsigned n : names) Put16(t, n);
  for (const std::string& name : extra) {
    t.push_back(static_cast<std::uint8_t>(name.size()));
    t.insert(t.end(), name.begin(), name.end());
  }
  return t;
}

// The common layout: .notdef, .null, CR, then ' ' to '~' in order (glyphs 3 to 97).
Glyphs InOrder() {
  Glyphs g{};
  for (std::size_t c = 0; c < kPrintableAscii; ++c) g[c] = static_cast<std::uint16_t>(3 + c);
  return g;
}
std::vector<unsigned> StandardNames() {
  std::vector<unsigned> names;
  for (unsigned g = 0; g < 98; ++g) names.push_back(g);
  return names;
}

struct NamesCase {
  const char* name;
  std::function<Table()> post;
  Glyphs glyphs;
  bool readable;
};

class GlyphNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(GlyphNamesTest, ReadBackAsWrittenOnlyWhenEachCharacterKeepsItsName) {
  const Table post = GetParam().post();
  EXPECT_EQ(NamesReadBackAsWritten(post, GetParam().glyphs), GetParam().readable);
}

// Space and hyphen under names of the font's own, the rest under standard names.
Table SpaceAndHyphenNamed(const std::string& space, const std::string& hyphen) {
  std::vector<unsigned> names = StandardNames();
  names[3] = 258;
  names[16] = 259;
  return Version2(names, {space, hyphen});
}

Glyphs Shifted() {
  Glyphs g = InOrder();
  for (auto& glyph : g) ++glyph;
  return g;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, GlyphNamesTest,
    ::testing::Values(
        NamesCase{"StandardOrder", [] { return Header(0x00010000); }, InOrder(), true},
        NamesCase{"StandardOrderGlyphsElsewhere", [] { return Header(0x00010000); }, Shifted(),
                  false},
        NamesCase{"StandardNames", [] { return Version2(StandardNames(), {}); }, InOrder(), true},
        // Space shares the no-break space's glyph and name, hyphen the soft hyphen's.
        NamesCase{"SpaceAndHyphenNamedForTheirTwins",
                  [] { return SpaceAndHyphenNamed("uni00A0", "uni00AD"); }, InOrder(), false},
        NamesCase{"NamedByTheirCodes", [] { return SpaceAndHyphenNamed("uni0020", "uni002D"); },
                  InOrder(), true},
        NamesCase{"AGlyphNamedForAnotherCharacter",
                  [] {
                    std::vector<unsigned> names = StandardNames();
                    names[20] = 21;  // '1' named "two"
                    return Version2(names, {});
                  },
                  InOrder(), false},
        NamesCase{"NoNamesAtAll", [] { return Header(0x00030000); }, InOrder(), false},
        NamesCase{"GlyphPastTheTable",
                  [] {
                    std::vector<unsigned> names = StandardNames();
                    names.resize(50);
                    return Version2(names, {});
                  },
                  InOrder(), false},
        NamesCase{"CutShort",
                  [] {
                    Table cut = Version2(StandardNames(), {});
                    cut.resize(60);
                    return cut;
                  },
                  InOrder(), false},
        NamesCase{"ExtraNameMissing",
                  [] {
                    std::vector<unsigned> names = StandardNames();
                    names[3] = 258;
                    return Version2(names, {});
                  },
                  InOrder(), false}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace drawmate
