#include "ui/qt/utf8_locale.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

namespace drawmate::qt {

namespace {

// Every category but the characters', by the name of its environment variable.
constexpr const char* kOtherCategories[] = {
    "LC_NUMERIC", "LC_TIME",    "LC_COLLATE",   "LC_MONETARY",    "LC_MESSAGES",      "LC_PAPER",
    "LC_NAME",    "LC_ADDRESS", "LC_TELEPHONE", "LC_MEASUREMENT", "LC_IDENTIFICATION"};

bool CharactersAreUtf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

// The same language in UTF-8 when the system has it ("de_DE.ISO-8859-1" gives
// "de_DE.UTF-8"), else the plain C locale in UTF-8, which glibc always has.
std::string Utf8CharacterLocale() {
  std::string name = std::setlocale(LC_CTYPE, nullptr);
  name = name.substr(0, name.find_first_of(".@"));
  for (const std::string& candidate : {name + ".UTF-8", std::string("C.UTF-8")}) {
    if (std::setlocale(LC_CTYPE, candidate.c_str())) return candidate;
  }
  return {};
}

}  // namespace

void ReadTextAsUtf8() {
  if (!std::setlocale(LC_ALL, "")) std::setlocale(LC_ALL, "C");
  if (CharactersAreUtf8()) return;
  const std::string utf8 = Utf8CharacterLocale();
  if (utf8.empty()) return;
  // The toolkit reads the locale from the environment again, so that is where
  // the change goes. LC_ALL would override it: its value moves to each of the
  // other categories, which it set before.
  if (const char* all = std::getenv("LC_ALL"); all && *all) {
    const std::string every = all;
    for (const char* category : kOtherCategories) setenv(category, every.c_str(), 1);
    unsetenv("LC_ALL");
  }
  setenv("LC_CTYPE", utf8.c_str(), 1);
  std::setlocale(LC_ALL, "");
  std::setlocale(LC_CTYPE, utf8.c_str());
}

}  // namespace drawmate::qt
