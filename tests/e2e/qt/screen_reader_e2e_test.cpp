// The built program with the screen reader a Linux user runs (Orca), on a
// display of its own with a window manager, a session bus and an
// accessibility bus of its own: what the reader says as the user chooses a
// game, reads the printing items and makes a run, and that the program is on
// the accessibility bus once under every platform theme.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QLibraryInfo>
#include <QTemporaryDir>
#include <map>
#include <regex>
#include <sstream>

#include "tests/support/game_checks.h"
#include "tests/support/run_process.h"
#include "tests/support/virtual_display.h"
#include "tests/support/window_manager.h"

namespace drawmate {
namespace {

using namespace drawmate::testing;

const std::string kProgram = DRAWMATE_PROGRAM;
const std::string kDriver = DRAWMATE_SCREEN_READER_DRIVER;

struct ReaderReport {
  std::map<std::string, std::vector<std::string>> said;  // by step
  std::map<std::string, bool> checked;
  std::vector<std::string> menu_opened;
  std::vector<std::string> rows;
  int applications = -1;
  int exit_status = -1;

  // Everything said during `step`, one utterance after another.
  std::string SaidIn(const std::string& step) const {
    std::string all;
    if (auto found = said.find(step); found != said.end()) {
      for (const std::string& text : found->second) all += text + " | ";
    }
    return all;
  }
};

ReaderReport ParseReport(const std::string& out) {
  ReaderReport report;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string kind, first;
    words >> kind >> first;
    std::string rest;
    std::getline(words, rest);
    if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
    if (kind == "said") report.said[first].push_back(rest);
    if (kind == "applications") report.applications = std::stoi(first);
    if (kind == "exit") report.exit_status = std::stoi(first);
    if (kind == "menu_opened") report.menu_opened.push_back(first);
    if (kind == "row") report.rows.push_back(line.substr(4));
    if (kind == "checked") {
      // "checked Fantasy 5 1": the name may have spaces.
      const std::string name_and_state = line.substr(8);
      const auto space = name_and_state.rfind(' ');
      report.checked[name_and_state.substr(0, space)] = name_and_state.substr(space + 1) == "1";
    }
  }
  return report;
}

bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// A desktop as users set it up: which platform theme Qt takes, and the theme
// plug-in that must be installed for it (none for the themes built into Qt).
struct Desktop {
  const char* name;
  std::vector<std::string> environment;
  const char* plugin;
};

std::ostream& operator<<(std::ostream& out, const Desktop& desktop) { return out << desktop.name; }

std::string WhyTheReaderCannotRun() {
  for (const char* tool : {"/usr/bin/orca", "/usr/bin/xdotool", "/usr/bin/dbus-run-session"}) {
    if (access(tool, X_OK) != 0) {
      return std::string(tool) + " is not installed (scripts/install-deps test)";
    }
  }
  if (RunProcess({"/usr/bin/python3", "-c",
                  "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi"})
          .exit_status != 0) {
    return "no AT-SPI for Python (scripts/install-deps test)";
  }
  // Orca will not start beside another Orca of the same user, wherever that
  // one runs (the user's own, say), and the test must not end that one.
  if (access("/usr/bin/pgrep", X_OK) == 0 &&
      RunProcess({"/usr/bin/pgrep", "-u", std::to_string(getuid()), "-x", "orca"}).exit_status ==
          0) {
    return "another Orca of this user is running, and Orca keeps to one for each user";
  }
  return {};
}

struct ReaderRun {
  ProcessResult run;
  ReaderReport report;
};

// The driver, in a D-Bus session of its own on a display of its own with a
// window manager, under `desktop`; empty with `why_not` set when it cannot run.
std::optional<ReaderRun> RunWithTheReader(const Desktop& desktop, const std::string& scenario,
                                          std::string* why_not) {
  *why_not = WhyTheReaderCannotRun();
  if (!why_not->empty()) return std::nullopt;
  if (desktop.plugin) {
    const std::string plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString() +
                               "/platformthemes/" + desktop.plugin;
    if (access(plugin.c_str(), R_OK) != 0) {
      *why_not = plugin + " is not installed (scripts/install-deps test)";
      return std::nullopt;
    }
  }
  auto display = VirtualDisplay::Start(1024, 768, why_not);
  if (!display) return std::nullopt;
  auto manager = WindowManager::Start(display->name(), why_not);
  if (!manager) return std::nullopt;

  QTemporaryDir home;
  const std::string dir = home.path().toStdString();
  const std::string runtime = dir + "/runtime";
  mkdir(runtime.c_str(), 0700);
  // Nothing of the machine's own desktop: its settings, its buses, its theme.
  std::vector<std::string> env = {"DISPLAY=" + display->name(),
                                  "QT_QPA_PLATFORM=xcb",
                                  "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
                                  "HOME=" + dir,
                                  "XDG_CONFIG_HOME=" + dir + "/config",
                                  "XDG_DATA_HOME=" + dir + "/data",
                                  "XDG_CACHE_HOME=" + dir + "/cache",
                                  "XDG_RUNTIME_DIR=" + runtime,
                                  "WAYLAND_DISPLAY",
                                  "AT_SPI_BUS_ADDRESS",
                                  "NO_AT_BRIDGE",
                                  "QT_ACCESSIBILITY",
                                  "QT_STYLE_OVERRIDE",
                                  "QT_QPA_PLATFORMTHEME",
                                  "XDG_CURRENT_DESKTOP"};
  env.insert(env.end(), desktop.environment.begin(), desktop.environment.end());
  ReaderRun result;
  result.run = RunProcess({"/usr/bin/dbus-run-session", "--", "/usr/bin/python3", kDriver, kProgram,
                           dir + "/orca.log", scenario},
                          env);
  result.report = ParseReport(result.run.out);
  return result;
}

const Desktop kPlainDesktop{"plain", {}, nullptr};

// What the reader says for the access keys, the printing items and a run.
TEST(ScreenReaderTest, SaysWhatTheUserChoseAndTheGamesOfARun) {
  std::string why;
  const auto result = RunWithTheReader(kPlainDesktop, "full", &why);
  if (!result) GTEST_SKIP() << why;
  const ReaderReport& report = result->report;
  ASSERT_EQ(result->run.exit_status, 0) << result->run.err << result->run.out;
  EXPECT_EQ(report.exit_status, 0);

  // An option chosen by its access key is announced as the selected one, and
  // the chord never opens the menu bar.
  const std::pair<const char*, const char*> chords[] = {
      {"alt+4", "Pick 4"}, {"alt+3", "Pick 3"}, {"alt+5", "Fantasy 5"}, {"alt+l", "Lotto"}};
  for (const auto& [chord, option] : chords) {
    const std::string said = report.SaidIn(chord);
    EXPECT_TRUE(Has(said, option)) << chord << ": " << said;
    EXPECT_TRUE(Has(said, "selected")) << chord << ": " << said;
    EXPECT_FALSE(Has(said, "not selected")) << chord << ": " << said;
    EXPECT_FALSE(Has(said, "Drawmate")) << chord << " opened the menu bar: " << said;
  }
  EXPECT_EQ(report.menu_opened, std::vector<std::string>{});
  EXPECT_EQ(report.checked,
            (std::map<std::string, bool>{
                {"Lotto", false}, {"Fantasy 5", false}, {"Pick 4", true}, {"Pick 3", false}}));

  // The printing items are check menu items, Printing Off the checked one.
  const std::string off = report.SaidIn("printing-off"), on = report.SaidIn("printing-on");
  EXPECT_TRUE(Has(off, "Printing Off") && Has(off, "check menu item")) << off;
  EXPECT_TRUE(Has(off, "checked") && !Has(off, "not checked")) << off;
  EXPECT_TRUE(Has(on, "Printing On") && Has(on, "check menu item")) << on;
  EXPECT_TRUE(Has(on, "not checked")) << on;

  // After the run the games are spoken in their order, each with its numbers
  // as the row on screen shows them.
  ASSERT_EQ(report.rows.size(), 20u) << result->run.out;
  const std::string run = report.SaidIn("run");
  // Each "Game n" begins a game; the numbers said after it, up to the next,
  // are its numbers, however the reader punctuates them.
  std::vector<int> game_numbers;
  std::vector<std::vector<int>> games;
  static const std::regex kNumber(R"(\d+)");
  for (std::size_t at = run.find("Game "); at != std::string::npos;) {
    const std::size_t next = run.find("Game ", at + 5);
    const std::string game = run.substr(at + 5, next == std::string::npos ? next : next - at - 5);
    std::vector<int> numbers;
    for (auto n = std::sregex_iterator(game.begin(), game.end(), kNumber);
         n != std::sregex_iterator(); ++n) {
      numbers.push_back(std::stoi(n->str()));
    }
    if (!numbers.empty()) {
      game_numbers.push_back(numbers.front());
      games.emplace_back(numbers.begin() + 1, numbers.end());
    }
    at = next;
  }
  std::vector<int> one_to_twenty(20);
  for (int g = 0; g < 20; ++g) one_to_twenty[static_cast<std::size_t>(g)] = g + 1;
  EXPECT_EQ(game_numbers, one_to_twenty) << run;
  ASSERT_EQ(games.size(), 20u) << run;
  for (std::size_t g = 0; g < 20; ++g) {
    EXPECT_EQ(games[g], NumbersOfCaption(report.rows[g])) << "game " << g + 1 << ": " << run;
  }
  // The focus stays where the handlers put it: on Clear (printing is off).
  EXPECT_TRUE(Has(run, "Clear")) << run;
}

// One application on the bus, under each theme Debian ships for Qt 6 (and the
// ones built into Qt), the GTK theme also as Qt picks it by itself on GNOME.
class OneApplicationOnTheBusTest : public ::testing::TestWithParam<Desktop> {};

TEST_P(OneApplicationOnTheBusTest, UnderTheTheme) {
  std::string why;
  const auto result = RunWithTheReader(GetParam(), "bus", &why);
  if (!result) GTEST_SKIP() << why;
  ASSERT_EQ(result->run.exit_status, 0) << result->run.err << result->run.out;
  EXPECT_EQ(result->report.applications, 1) << result->run.out;
  EXPECT_TRUE(Has(result->report.SaidIn("start"), "Do Quick Picks")) << result->run.out;
  EXPECT_EQ(result->report.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Themes, OneApplicationOnTheBusTest,
    ::testing::Values(kPlainDesktop,
                      Desktop{"gnome_desktop", {"XDG_CURRENT_DESKTOP=GNOME"}, "libqgtk3.so"},
                      Desktop{"gtk3", {"QT_QPA_PLATFORMTHEME=gtk3"}, "libqgtk3.so"},
                      Desktop{"qt6ct", {"QT_QPA_PLATFORMTHEME=qt6ct"}, "libqt6ct.so"},
                      Desktop{
                          "xdgdesktopportal",
                          {"QT_QPA_PLATFORMTHEME=xdgdesktopportal", "XDG_CURRENT_DESKTOP=GNOME"},
                          "libqxdgdesktopportal.so"},
                      Desktop{"builtin_gnome", {"QT_QPA_PLATFORMTHEME=gnome"}, nullptr},
                      Desktop{"builtin_kde", {"QT_QPA_PLATFORMTHEME=kde"}, nullptr}),
    [](const ::testing::TestParamInfo<Desktop>& theme) { return std::string(theme.param.name); });

}  // namespace
}  // namespace drawmate
