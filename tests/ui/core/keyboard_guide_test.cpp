// Both READMEs, the Linux one (README.md) and the one that Windows users get
// (packaging/win32/README.txt.in), list the window's keys exactly as the
// keyboard guide gives them, so that neither misses a key the program answers.
// A failure prints the table to put in the file.
#include "ui/core/keyboard_guide.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/read_file.h"

namespace drawmate::testing {
namespace {

// A plain-text table: the keys in a column of their own, what they do beside
// them, wrapped within 76 columns.
std::string AsText(const std::vector<KeyUse>& guide) {
  constexpr std::size_t kIndent = 2, kKeys = 21, kWidth = 76;
  std::string text;
  for (const KeyUse& use : guide) {
    std::string line = std::string(kIndent, ' ') + use.keys;
    line.resize(kIndent + kKeys, ' ');
    std::size_t from = 0;
    while (from < use.does.size()) {
      std::size_t room = kWidth - line.size();
      std::size_t to = use.does.size();
      if (to - from > room) to = use.does.rfind(' ', from + room);
      line += use.does.substr(from, to - from);
      text += line + "\n";
      line = std::string(kIndent + kKeys, ' ');
      from = to + 1;
    }
  }
  return text;
}

std::string AsMarkdown(const std::vector<KeyUse>& guide) {
  std::string text = "| keys | what they do |\n|---|---|\n";
  for (const KeyUse& use : guide) text += "| " + use.keys + " | " + use.does + " |\n";
  return text;
}

struct Readme {
  const char* system;
  const char* path;
  std::string (*table)(const std::vector<KeyUse>&);
  friend void PrintTo(const Readme& readme, std::ostream* os) { *os << readme.path; }
};

class ReadmeKeys : public ::testing::TestWithParam<Readme> {};

TEST_P(ReadmeKeys, ListEveryKeyOfTheGuide) {
  std::string readme = ReadFile(std::string(DRAWMATE_SOURCE_DIR) + "/" + GetParam().path);
  std::erase(readme, '\r');
  const std::string table = GetParam().table(KeyboardGuide());
  EXPECT_NE(readme.find(table), std::string::npos)
      << GetParam().path << " lacks the keyboard guide's table, which reads:\n"
      << table;
}

std::string SystemOf(const ::testing::TestParamInfo<Readme>& readme) { return readme.param.system; }

INSTANTIATE_TEST_SUITE_P(Both, ReadmeKeys,
                         ::testing::Values(Readme{"Linux", "README.md", AsMarkdown},
                                           Readme{"Windows", "packaging/win32/README.txt.in",
                                                  AsText}),
                         SystemOf);

}  // namespace
}  // namespace drawmate::testing
