// The built program, started as a user starts it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <thread>

#include "identity/program_identity.h"
#include "print/print_outcome.h"
#include "tests/support/fault_proxy.h"
#include "tests/support/game_checks.h"
#include "tests/support/pdf_words.h"
#include "tests/support/private_cups.h"
#include "tests/support/run_process.h"
#include "tests/support/virtual_display.h"
#include "ui/core/frm_lotto_handlers.h"

namespace drawmate {
namespace {

using namespace drawmate::testing;

const std::string kProgram = DRAWMATE_PROGRAM;
const std::string kDriver = DRAWMATE_ATSPI_DRIVER;

// The locales a machine may start the program under: none at all (a fresh
// machine, a container, a cron job), the plain ones, and a UTF-8 one.
const std::vector<std::vector<std::string>> kLocales = {
    {"LANG", "LC_ALL", "LC_CTYPE"},         {"LANG=C", "LC_ALL", "LC_CTYPE"},
    {"LANG=POSIX", "LC_ALL", "LC_CTYPE"},   {"LANG=C.UTF-8", "LC_ALL=C", "LC_CTYPE"},
    {"LANG", "LC_ALL=POSIX", "LC_CTYPE"},   {"LANG", "LC_ALL", "LC_CTYPE=C"},
    {"LANG=C.UTF-8", "LC_ALL", "LC_CTYPE"},
};

TEST(ProgramTest, WithoutADisplayItSaysSoInOneLineAndFails) {
  const std::vector<std::vector<std::string>> displays = {
      {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},       // none at all
      {"DISPLAY=:987", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},  // one that is not there
  };
  for (const auto& locale : kLocales) {
    for (const auto& display : displays) {
      std::vector<std::string> env = display;
      env.insert(env.end(), locale.begin(), locale.end());
      const std::string where = display[0] + " " + locale[0] + " " + locale[1] + " " + locale[2];
      const ProcessResult run = RunProcess({kProgram}, env);
      EXPECT_NE(run.exit_status, 0) << where;
      EXPECT_NE(run.exit_status, -1) << where << ": killed by a signal: " << run.err;
      EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << where << ":\n" << run.err;
      EXPECT_NE(run.err.find("no display"), std::string::npos) << where << ":\n" << run.err;
      EXPECT_EQ(run.out, "") << where;
    }
  }
}

struct DriverReport {
  std::string screenshot;
  std::map<std::string, QRect> controls;
  std::vector<std::string> titles;
  std::vector<std::string> rows;
  std::string locked;  // the count and the game after a tool's change while locked
  int exit_status = -1;
  int answers = 0, slowest_ms = -1, waited_ms = -1;
  std::string warning;
  bool queued = false;
};

DriverReport ParseReport(const std::string& out) {
  DriverReport report;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    const std::string kind = line.substr(0, line.find(' '));
    const std::string rest = line.substr(kind.size() + 1);
    if (kind == "screenshot") report.screenshot = rest;
    if (kind == "row") report.rows.push_back(rest);
    if (kind == "locked") report.locked = rest;
    if (kind == "title") report.titles.push_back(rest);
    if (kind == "exit") report.exit_status = std::stoi(rest);
    if (kind == "answers") std::istringstream(rest) >> report.answers >> report.slowest_ms;
    if (kind == "waited") report.waited_ms = std::stoi(rest);
    if (kind == "warning") report.warning = rest;
    if (kind == "queued") report.queued = true;
    if (kind == "control") {
      const std::string name = rest.substr(0, rest.find('|'));
      std::istringstream box(rest.substr(name.size() + 1));
      int x, y, w, h;
      box >> x >> y >> w >> h;
      report.controls[name] = QRect(x, y, w, h);
    }
  }
  return report;
}

bool AccessibilityToolsArePresent() {
  return access("/usr/bin/dbus-run-session", X_OK) == 0 &&
         RunProcess(
             {"/usr/bin/python3", "-c",
              "import gi; gi.require_version('Atspi', '2.0'); from gi.repository import Atspi"})
                 .exit_status == 0;
}

// The program on a virtual display of its own, with a private print server,
// driven from the accessibility bus.
class ProgramOnADisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!AccessibilityToolsArePresent()) {
      GTEST_SKIP() << "no D-Bus session tools or no AT-SPI for Python (scripts/install-deps)";
    }
    std::string why;
    cups = PrivateCups::Start(&why);
    if (!cups) GTEST_SKIP() << "no private print server: " << why;
    display = VirtualDisplay::Start(1024, 768, &why);
    if (!display) GTEST_SKIP() << why;
  }

  std::unique_ptr<PrivateCups> cups;
  std::unique_ptr<VirtualDisplay> display;
};

TEST_F(ProgramOnADisplayTest, RealWindowUnderXvfbDrivenThroughAccessibilityPrintsWhatItShows) {
  QTemporaryDir dir;
  const std::string shot = dir.filePath("window.png").toStdString();
  const ProcessResult run =
      RunProcess({"/usr/bin/dbus-run-session", "--", "/usr/bin/python3", kDriver, kProgram, shot},
                 {"DISPLAY=" + display->name(), "QT_QPA_PLATFORM=xcb",
                  "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1", "WAYLAND_DISPLAY",
                  // as a fresh machine starts it, with no locale at all
                  "LANG", "LC_ALL", "LC_CTYPE"});
  ASSERT_EQ(run.exit_status, 0) << run.err << run.out;
  const DriverReport report = ParseReport(run.out);
  EXPECT_EQ(report.exit_status, 0);
  // The window's own caption, with nothing added to it.
  EXPECT_EQ(report.titles, std::vector<std::string>{kWindowCaption}) << run.out;

  // The controls stand where the design puts them, measured from the client
  // area's corner (Do Quick Picks is 24, 368 pixels into it).
  ASSERT_TRUE(report.controls.count("Do Quick Picks")) << run.out;
  const QPoint client = report.controls.at("Do Quick Picks").topLeft() - QPoint(24, 368);
  const std::map<std::string, QRect> design = {
      {"Do Quick Picks", {24, 368, 113, 33}}, {"Print", {184, 368, 113, 33}},
      {"Clear", {344, 368, 113, 33}},         {"Exit", {504, 368, 113, 33}},
      {"Lotto", {16, 144, 97, 25}},           {"Fantasy 5", {16, 176, 97, 25}},
      {"Pick 4", {16, 208, 97, 25}},          {"Pick 3", {16, 240, 97, 25}},
      {"How Many Games?", {128, 8, 137, 25}}};
  for (const auto& [name, place] : design) {
    ASSERT_TRUE(report.controls.count(name)) << name;
    const QRect seen = report.controls.at(name);
    if (name.starts_with("Lotto") || name.starts_with("Fantasy") || name.starts_with("Pick")) {
      // An option button reports the part that takes clicks: indicator and caption.
      EXPECT_TRUE(place.translated(client).contains(seen)) << name;
      EXPECT_EQ(seen.left(), place.translated(client).left()) << name;
    } else {
      EXPECT_EQ(seen, place.translated(client)) << name;
    }
  }

  // The flag behind them: white field, red saltire, the seal's yellow ring, black frame.
  const QImage screen(QString::fromStdString(report.screenshot));
  ASSERT_FALSE(screen.isNull());
  auto colour = [&](int x, int y) { return QColor(screen.pixel(client + QPoint(x, y))); };
  const QColor red = colour(100, 65), white = colour(40, 110), ring = colour(316 + 70, 206),
               frame = colour(0, 200), lower_arm = colour(550, 358);
  EXPECT_GT(red.red(), 150);
  EXPECT_LT(red.green(), 60);
  EXPECT_EQ(white, QColor(Qt::white));
  EXPECT_GT(ring.red(), 180);
  EXPECT_GT(ring.green(), 140);
  EXPECT_LT(ring.blue(), 60);
  EXPECT_LT(frame.lightness(), 40);
  EXPECT_GT(lower_arm.red(), 150) << "the saltire runs into the bottom right corner";
  EXPECT_LT(lower_arm.green(), 60);

  // Twenty Lotto games on screen, and the same twenty on paper; an assistive
  // tool changed neither the game nor the count while they were on show.
  ASSERT_EQ(report.rows.size(), 20u);
  EXPECT_EQ(report.locked, "20 Lotto") << run.out;
  const auto jobs = cups->CapturedJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  const auto lines = PdfLines(PdfWords(jobs[0]));
  ASSERT_EQ(lines.size(), 22u);
  for (std::size_t g = 0; g < 20; ++g) {
    const PrintedGame printed = ReadGameLine(lines[2 + g]);
    ASSERT_TRUE(printed.valid);
    EXPECT_EQ(printed.game, static_cast<int>(g) + 1);
    EXPECT_EQ(printed.numbers, NumbersOfCaption(report.rows[g])) << report.rows[g];
    EXPECT_EQ(printed.numbers.size(), 6u);
  }
}

// A print system that answers each question ten seconds late: Print waits to
// its deadline, and all that time the window answers the screen reader's
// questions at once. Afterwards it warns as it always did.
TEST_F(ProgramOnADisplayTest, WhilePrintWaitsOnALateServerTheWindowAnswersAtOnce) {
  FaultProxy late(cups->folder() + "/cups.sock");
  late.Set(FaultProxy::Fault::kLateAnswer);

  const ProcessResult run = RunProcess(
      {"/usr/bin/dbus-run-session", "--", "/usr/bin/python3", kDriver, "--print-wait", kProgram},
      {"DISPLAY=" + display->name(), "QT_QPA_PLATFORM=xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
       "WAYLAND_DISPLAY", "CUPS_SERVER=" + late.socket_path()});
  ASSERT_EQ(run.exit_status, 0) << run.err << run.out;
  const DriverReport report = ParseReport(run.out);
  std::printf("%d questions over %d ms, the slowest answered in %d ms\n", report.answers,
              report.waited_ms, report.slowest_ms);
  EXPECT_EQ(report.exit_status, 0) << run.out;
  // The questions spanned the whole wait, which lasted to the print's deadline.
  EXPECT_GE(report.waited_ms, 6500) << run.out;
  EXPECT_GE(report.answers, 40) << run.out;
  // A window that waits on its own thread answers nothing until the deadline
  // (about 3 questions, the slowest some 7 s); one that keeps answering does
  // so within moments. The bound is a share of the wait, not a speed: a
  // loaded machine or a sanitizer build slows every answer alike.
  EXPECT_GE(report.slowest_ms, 0) << run.out;
  EXPECT_LT(report.slowest_ms, report.waited_ms / 4) << run.out;
  std::string expected = PrintFailureMessage(ReasonText(PrintFailure::kSilent)).prompt;
  std::replace(expected.begin(), expected.end(), '\n', '|');
  EXPECT_EQ(report.warning, expected) << run.out;
  EXPECT_EQ(cups->JobCount(), 0u);
}

// Exit pressed (by an assistive tool: the user's own input is held back) while
// Print waits on a slow server, once the job is in the queue: the program ends
// only when the print has its outcome, and leaves no job behind that the user
// was never told of. A server that is slow but answers prints the games; one
// that never answers the upload gets the job cancelled, and the user is told.
struct ExitDuringPrint {
  const char* how;
  FaultProxy::Fault fault;
  bool printed;
  friend void PrintTo(const ExitDuringPrint& c, std::ostream* os) {
    *os << "Exit by " << c.how << (c.printed ? ", slow server" : ", silent server");
  }
};

class ExitDuringPrintTest : public ProgramOnADisplayTest,
                            public ::testing::WithParamInterface<ExitDuringPrint> {};

TEST_P(ExitDuringPrintTest, EndsOnceThePrintHasItsOutcomeAndLeavesNoJobQueued) {
  const ExitDuringPrint& c = GetParam();
  FaultProxy slow(cups->folder() + "/cups.sock");
  slow.Set(c.fault);

  const ProcessResult run = RunProcess(
      {"/usr/bin/dbus-run-session", "--", "/usr/bin/python3", kDriver, "--exit-during-print",
       kProgram, c.how, cups->folder() + "/cups.sock"},
      {"DISPLAY=" + display->name(), "QT_QPA_PLATFORM=xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1",
       "WAYLAND_DISPLAY", "CUPS_SERVER=" + slow.socket_path()});
  ASSERT_EQ(run.exit_status, 0) << run.err << run.out;
  const DriverReport report = ParseReport(run.out);
  ASSERT_TRUE(report.queued) << "Exit came before the job was in the queue\n" << run.out;
  EXPECT_EQ(report.exit_status, 0) << run.out;
  if (c.printed) {
    EXPECT_EQ(report.warning, "") << run.out;
    EXPECT_EQ(cups->CapturedJobs(1).size(), 1u);
  } else {
    std::string told = PrintFailureMessage(ReasonText(PrintFailure::kSilent)).prompt;
    std::replace(told.begin(), told.end(), '\n', '|');
    EXPECT_EQ(report.warning, told) << run.out;
    EXPECT_EQ(cups->CapturedJobs().size(), 0u);
  }
  // A printed job leaves the queue once the printer has it; a job left
  // behind would stay held in it for good.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (cups->QueuedJobCount() != 0 && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(cups->QueuedJobCount(), 0u) << RunProcess({"/usr/bin/lpstat", "-o"}).out;
}

INSTANTIATE_TEST_SUITE_P(
    SlowServers, ExitDuringPrintTest,
    ::testing::Values(ExitDuringPrint{"menu", FaultProxy::Fault::kSlowAnswer, true},
                      ExitDuringPrint{"button", FaultProxy::Fault::kSilentAfterUpload, false}),
    [](const ::testing::TestParamInfo<ExitDuringPrint>& p) {
      return std::string("exit_by_") + p.param.how + (p.param.printed ? "_slow" : "_silent");
    });

}  // namespace
}  // namespace drawmate
