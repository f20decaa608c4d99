// The built drawmate-zuvivad.exe as a user starts it, under Wine on the test
// session's virtual display, printing on a private print server. A driver
// program in a separate Windows process finds the window and its controls as an
// assistive tool would and presses them; this Linux side owns the print server
// and reads the printed job back.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "print/print_outcome.h"
#include "tests/support/fault_proxy.h"
#include "tests/support/game_checks.h"
#include "tests/support/private_cups.h"
#include "tests/support/run_process.h"
#include "tests/support/wine_session_settings.h"

namespace drawmate {
namespace {

using testing::PrivateCups;

// How the window kept up while the handler of one press ran (the driver's KeepingUp).
struct KeptUp {
  int asked = 0, answered = 0, hung = 0;
  int slowest_answer_ms = -1, slowest_paint_ms = -1;
};

struct Report {
  std::vector<std::string> rows, copied, messages, errors;
  std::map<std::string, KeptUp> kept;  // by the button's caption
  std::string state;
  int exit_status = -1;
  int left_running = -1;  // the program's processes after it exited
  int waiting = -1;       // Print still waited when Exit was pressed
  std::string out;        // all of it, for a failure's message
};

Report ParseReport(const std::string& out) {
  Report report;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.rfind("row ", 0) == 0) report.rows.push_back(line.substr(4));
    if (line.rfind("copied ", 0) == 0) report.copied.push_back(line.substr(7));
    if (line.rfind("message ", 0) == 0) report.messages.push_back(line.substr(8));
    if (line.rfind("error ", 0) == 0) report.errors.push_back(line.substr(6));
    if (line.rfind("state ", 0) == 0) report.state = line.substr(6);
    if (line.rfind("exit ", 0) == 0) report.exit_status = std::stoi(line.substr(5));
    if (line.rfind("left ", 0) == 0) report.left_running = std::stoi(line.substr(5));
    if (line.rfind("waiting ", 0) == 0) report.waiting = std::stoi(line.substr(8));
    if (line.rfind("kept ", 0) == 0) {
      std::istringstream fields(line.substr(5));
      std::string button;
      KeptUp k;
      fields >> button >> k.asked >> k.answered >> k.hung >> k.slowest_answer_ms >>
          k.slowest_paint_ms;
      report.kept[button] = k;
    }
  }
  report.out = out;
  return report;
}

// Runs the driver on the program, with the print server that CUPS_SERVER
// names now; the driver's own failure fails the test.
Report DriveTheProgram(const std::vector<std::string>& options = {}) {
  std::vector<std::string> command = {DRAWMATE_WINE_RUN, DRAWMATE_DRIVER,
                                      std::string("Z:") + DRAWMATE_PROGRAM};
  command.insert(command.end(), options.begin(), options.end());
  const testing::ProcessResult run = testing::RunProcess(command);
  EXPECT_EQ(run.exit_status, 0) << run.out << run.err;
  return ParseReport(run.out);
}

// The same, with the print server behind a proxy that misbehaves as `fault` says.
Report DriveBehindAFault(const PrivateCups& cups, testing::FaultProxy::Fault fault,
                         const std::vector<std::string>& options = {}) {
  testing::FaultProxy proxy(cups.folder() + "/cups.sock");
  proxy.Set(fault);
  const testing::WineSessionSettings through({{"CUPS_SERVER", proxy.socket_path()}});
  return DriveTheProgram(options);
}

void ExpectTwentyLottoRows(const Report& report) {
  ASSERT_EQ(report.rows.size(), 20u) << report.out;
  for (const std::string& row : report.rows) {
    EXPECT_TRUE(testing::IsValidGame(GameKind::Lotto, testing::NumbersOfCaption(row))) << row;
  }
}

TEST(WindowsProgramTest, TwentyLottoGamesPrintedAsShownAndExitEndsWithStatusZero) {
  std::string why;
  auto cups = PrivateCups::Start(&why);
  if (!cups) GTEST_SKIP() << "no private print server: " << why;
  ASSERT_TRUE(std::getenv("DRAWMATE_WINE_SESSION")) << "run from ctest: it needs the Wine session";

  const Report report = DriveTheProgram();
  ExpectTwentyLottoRows(report);
  EXPECT_TRUE(report.messages.empty()) << report.out;
  EXPECT_TRUE(report.errors.empty()) << report.out;
  EXPECT_EQ(report.state, "print=1 clear=1 quick=0");
  EXPECT_EQ(report.exit_status, 0);
  EXPECT_EQ(report.left_running, 0);

  // One job whose games, read back in order, are the rows of the window.
  const auto jobs = cups->CapturedJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  std::string text = testing::RunProcess({"/usr/bin/ps2ascii", jobs[0]}).out;
  std::erase(text, ' ');
  std::erase(text, '\r');
  std::size_t at = text.find("DrawmateZuvivadforWindows95\nGoodLuck!!!\n");
  ASSERT_NE(at, std::string::npos) << text;
  // Ctrl+C copied the same games, a line each, as the page has them.
  ASSERT_EQ(report.copied.size(), report.rows.size()) << report.out;
  for (std::size_t g = 0; g < report.rows.size(); ++g) {
    std::string line = "[Game" + std::to_string(g + 1) + "]";
    const std::vector<int> numbers = testing::NumbersOfCaption(report.rows[g]);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
      line += (k == 0 ? "" : "-") + std::to_string(numbers[k]);
    }
    at = text.find("\n" + line + "\n", at);
    ASSERT_NE(at, std::string::npos) << "game " << g + 1 << " (" << line << ") in\n" << text;
    std::string copied = report.copied[g];
    std::erase(copied, ' ');
    EXPECT_EQ(copied, line) << report.copied[g];
  }
  EXPECT_EQ(cups->CapturedJobs(2, std::chrono::milliseconds(1000)).size(), 1u);
}

// A print server that takes the connection and never answers: Print gives up
// in time with a message, the window keeps up all through the wait and goes
// on with its games on show, and Exit ends the program although its print job
// is still waiting on the server.
TEST(WindowsProgramTest, SilentPrintServerIsReportedAndTheWindowKeepsItsGamesAndExits) {
  std::string why;
  auto cups = PrivateCups::Start(&why);
  if (!cups) GTEST_SKIP() << "no private print server: " << why;
  ASSERT_TRUE(std::getenv("DRAWMATE_WINE_SESSION")) << "run from ctest: it needs the Wine session";
  const Report report = DriveBehindAFault(*cups, testing::FaultProxy::Fault::kSilentBeforeRequest);

  ExpectTwentyLottoRows(report);
  EXPECT_TRUE(report.errors.empty()) << report.out;
  ASSERT_EQ(report.messages.size(), 1u) << report.out;
  EXPECT_EQ(report.messages[0],
            "The games could not be printed.  " + ReasonText(PrintFailure::kSilent));
  // Asked every 100 ms through the ten seconds the print waits, it answered
  // and drew itself again each time within moments. A window frozen by the
  // wait answers once, after it; the bound is a quarter of the wait, so that a
  // loaded machine, which slows every answer alike, does not fail it.
  ASSERT_EQ(report.kept.count("&Print"), 1u) << report.out;
  const KeptUp& kept = report.kept.at("&Print");
  std::printf("asked %d times while Print waited: the slowest answer in %d ms, repaint in %d ms\n",
              kept.asked, kept.slowest_answer_ms, kept.slowest_paint_ms);
  EXPECT_GE(kept.asked, 40) << report.out;
  EXPECT_EQ(kept.answered, kept.asked) << report.out;
  EXPECT_EQ(kept.hung, 0) << report.out;
  EXPECT_LT(kept.slowest_answer_ms, 2500) << report.out;
  EXPECT_LT(kept.slowest_paint_ms, 2500) << report.out;
  EXPECT_EQ(report.state, "print=1 clear=1 quick=0");
  EXPECT_EQ(report.exit_status, 0);
  EXPECT_EQ(report.left_running, 0) << "a print job outlived the program";
  EXPECT_EQ(cups->JobCount(), 0u);
}

// Exit pressed while Print waits on a slow print server, as an assistive tool
// presses it: the program ends once the print has its outcome, so the games are
// printed (not dropped with the print's own process), and no job stays queued.
TEST(WindowsProgramTest, ExitWhilePrintWaitsOnASlowServerLeavesNoJobQueued) {
  std::string why;
  auto cups = PrivateCups::Start(&why);
  if (!cups) GTEST_SKIP() << "no private print server: " << why;
  ASSERT_TRUE(std::getenv("DRAWMATE_WINE_SESSION")) << "run from ctest: it needs the Wine session";
  const Report report =
      DriveBehindAFault(*cups, testing::FaultProxy::Fault::kSlowAnswer, {"--exit-during-print"});
  EXPECT_TRUE(report.errors.empty()) << report.out;
  EXPECT_EQ(report.waiting, 1) << report.out;
  EXPECT_EQ(report.exit_status, 0) << report.out;
  EXPECT_EQ(report.left_running, 0) << "a print job outlived the program";
  EXPECT_TRUE(report.messages.empty()) << report.out;
  EXPECT_EQ(cups->CapturedJobs(1).size(), 1u) << report.out;
  EXPECT_EQ(cups->QueuedJobCount(), 0u);
}

}  // namespace
}  // namespace drawmate
