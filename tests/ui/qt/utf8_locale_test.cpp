// The locale the program runs under, from the environment it was started with.
#include "ui/qt/utf8_locale.h"

#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace drawmate {
namespace {

struct LocaleCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> environment;  // all else unset
  const char* characters;  // the characters' category afterwards
  const char* numbers;     // the numbers' category afterwards
  bool environment_kept;   // nothing of the environment changed

  friend void PrintTo(const LocaleCase& c, std::ostream* out) { *out << c.name; }
};

class Utf8LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

// Each case in a process of its own: a locale and an environment, once set,
// are the process's.
TEST_P(Utf8LocaleTest, CharactersAreUtf8AndTheOtherCategoriesKeepTheirChoice) {
  const LocaleCase& c = GetParam();
  EXPECT_EXIT(
      {
        for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_CTYPE", "LC_NUMERIC"}) {
          unsetenv(name);
        }
        for (const auto& [name, value] : c.environment) setenv(name, value, 1);
        const char* lc_ctype_before = std::getenv("LC_CTYPE");
        const std::string before = lc_ctype_before ? lc_ctype_before : "(unset)";
        qt::ReadTextAsUtf8();
        const char* lc_ctype_after = std::getenv("LC_CTYPE");
        const std::string after = lc_ctype_after ? lc_ctype_after : "(unset)";
        const bool utf8 = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
        const bool characters = std::strcmp(std::setlocale(LC_CTYPE, nullptr), c.characters) == 0;
        const bool numbers = std::strcmp(std::setlocale(LC_NUMERIC, nullptr), c.numbers) == 0;
        const bool kept = (before == after) == c.environment_kept;
        // What a program the toolkit starts would get: the same locale.
        std::setlocale(LC_ALL, "");
        const bool inherited = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0 &&
                               std::strcmp(std::setlocale(LC_NUMERIC, nullptr), c.numbers) == 0;
        std::fprintf(stderr, "characters %s, numbers %s, LC_CTYPE %s before and %s after\n",
                     std::setlocale(LC_CTYPE, nullptr), std::setlocale(LC_NUMERIC, nullptr),
                     before.c_str(), after.c_str());
        std::exit(utf8 && characters && numbers && kept && inherited ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(
    Environments, Utf8LocaleTest,
    ::testing::Values(
        LocaleCase{"NoneAtAll", {}, "C.UTF-8", "C", false},
        LocaleCase{"LangC", {{"LANG", "C"}}, "C.UTF-8", "C", false},
        LocaleCase{"LangPosix", {{"LANG", "POSIX"}}, "C.UTF-8", "C", false},
        LocaleCase{
            "CharactersC", {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}}, "C.UTF-8", "C.UTF-8", false},
        // LC_ALL=C asks for C in every category: all but the characters keep it.
        LocaleCase{"AllC", {{"LANG", "C.UTF-8"}, {"LC_ALL", "C"}}, "C.UTF-8", "C", false},
        LocaleCase{
            "AllCOverNumbers", {{"LC_ALL", "C"}, {"LC_NUMERIC", "C.UTF-8"}}, "C.UTF-8", "C", false},
        // A UTF-8 locale is the user's: nothing changes.
        LocaleCase{"LangUtf8", {{"LANG", "C.UTF-8"}}, "C.UTF-8", "C.UTF-8", true},
        LocaleCase{"AllUtf8NumbersC",
                   {{"LC_ALL", "C.UTF-8"}, {"LC_NUMERIC", "C"}},
                   "C.UTF-8",
                   "C.UTF-8",
                   true}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace drawmate
