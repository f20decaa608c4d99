// Settings for the Windows programs of a Wine test session (see
// tests/wine/wine-session): they start from the session's own settings, not
// from the environment of the Linux test that starts them, so a test that
// points them at a service of its own writes it into the session's env.d.
// Outside a session (DRAWMATE_WINE_SESSION unset) it does nothing.
//
//   WineSessionSettings wine({{"CUPS_SERVER", socket}});   // until it goes away
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace drawmate::testing {

class WineSessionSettings {
 public:
  explicit WineSessionSettings(const std::vector<std::pair<std::string, std::string>>& settings) {
    const char* session = std::getenv("DRAWMATE_WINE_SESSION");
    if (!session) return;
    static int made = 0;
    file_ = std::filesystem::path(session) / "env.d" /
            ("test-" + std::to_string(getpid()) + "-" + std::to_string(++made) + ".env");
    std::ofstream out(file_);
    for (const auto& [name, value] : settings) out << "export " << name << "='" << value << "'\n";
  }
  ~WineSessionSettings() {
    std::error_code ec;
    if (!file_.empty()) std::filesystem::remove(file_, ec);
  }
  WineSessionSettings(const WineSessionSettings&) = delete;
  WineSessionSettings& operator=(const WineSessionSettings&) = delete;

 private:
  std::filesystem::path file_;
};

}  // namespace drawmate::testing
