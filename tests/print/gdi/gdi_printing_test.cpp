// Printing through GDI for real: the Windows print job runs under Wine (the
// console program, gdi_print_console.exe) and prints on the default printer of
// a private print server, whose queue captures every job as the PostScript it
// received. This Linux side starts that server, breaks and mends it between two
// FinishJob calls of one job, and reads the jobs back.
//
// Wine cannot wait for a Linux program that a Windows program starts (it gets
// no process handle back), so the server is driven from here, not from Wine.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

#include "print/print_outcome.h"
#include "tests/print/gdi/print_console.h"
#include "tests/print/gdi/wine_postscript.h"
#include "tests/support/fault_proxy.h"
#include "tests/support/private_cups.h"
#include "tests/support/read_file.h"
#include "tests/support/run_process.h"

namespace drawmate {
namespace {

using testing::FixedPitchLines;
using testing::PostScriptJob;
using testing::PrintConsole;
using testing::PrintedLine;
using testing::PrivateCups;
using testing::ReadPostScript;

const ::testing::Environment* const kWineSession =
    ::testing::AddGlobalTestEnvironment(new testing::ConsoleWineSession);

// What FinishJob said, from the console's reply.
struct Finished {
  bool handed_over = false, holding = false, unchanged = false;
  int milliseconds = -1;  // how long FinishJob took, as the console measured it
  std::string reason, reply;
};

Finished ParseFinished(const std::string& reply) {
  static const std::regex format(
      "finished handed_over=(\\d) holding=(\\d) unchanged=(\\d) ms=(\\d+) reason=(.*)");
  std::smatch m;
  if (!std::regex_match(reply, m, format)) return {.reason = "unreadable", .reply = reply};
  return {m[1] == "1", m[2] == "1", m[3] == "1", std::stoi(m[4]), m[5], reply};
}

// The games a "run" wrote, as the console reported them: game -> its numbers.
using Games = std::vector<std::vector<int>>;

Games ParseWrote(const std::string& reply) {
  Games games;
  if (reply.rfind("wrote ", 0) != 0) return games;
  std::stringstream all(reply.substr(6));
  std::string game;
  while (std::getline(all, game, '|')) {
    std::stringstream numbers(game.substr(game.find(':') + 1));
    games.emplace_back();
    for (int n; numbers >> n;) games.back().push_back(n);
  }
  return games;
}

// The name the job went by in the queue.
std::string JobTitle(const std::string& job) { return testing::ReadFile(job + ".title"); }

// A game's line as the page must show it, one character a print column: the
// game from column 11, "]" at 19, the numbers from 22 on, five columns apart,
// each after a space and each after the first behind a "-".
std::string ExpectedGameLine(std::size_t game, const std::vector<int>& numbers) {
  std::string line(10, ' ');
  line += "[Game " + std::to_string(game);
  line.resize(18, ' ');
  line += ']';
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    line.resize(20 + 5 * k, ' ');
    line += k == 0 ? ' ' : '-';
    line += ' ' + std::to_string(numbers[k]);
  }
  return line;
}

// Checks a captured job: the header one inch in from the left edge of the
// printable area, then the games in order, each character in its print column,
// and all of it text that a reader of the file finds whole.
void ExpectJob(const std::string& job, const Games& games) {
  // What a user's tools read from the file (to search it, or copy from it):
  // each line whole. How many spaces they find between two pieces of text
  // depends on the pieces' widths ("[Game 9 ]" but "[Game 10]").
  std::string text = testing::RunProcess({"/usr/bin/ps2ascii", job}).out;
  EXPECT_NE(text.find("Drawmate Zuvivad for Windows 95"), std::string::npos) << text;
  std::erase(text, ' ');
  std::erase(text, '\r');
  std::size_t at = text.find("DrawmateZuvivadforWindows95\nGoodLuck!!!\n");
  ASSERT_NE(at, std::string::npos) << text;
  for (std::size_t g = 0; g < games.size(); ++g) {
    std::string line = "\n[Game" + std::to_string(g + 1) + "]";
    for (std::size_t k = 0; k < games[g].size(); ++k) {
      line += (k == 0 ? "" : "-") + std::to_string(games[g][k]);
    }
    at = text.find(line + "\n", at);
    ASSERT_NE(at, std::string::npos) << "game " << g + 1 << " (" << line << ") in\n" << text;
  }

  // Where the driver put each character: the print font is ten to the inch.
  const PostScriptJob page = ReadPostScript(job);
  ASSERT_GT(page.dpi, 0);
  const std::vector<PrintedLine> lines = FixedPitchLines(page, page.dpi / 10);
  ASSERT_EQ(lines.size(), 2 + games.size());
  EXPECT_EQ(lines[0].text, std::string(10, ' ') + "Drawmate Zuvivad for Windows 95");
  EXPECT_EQ(lines[1].text, std::string(10, ' ') + "Good Luck !!!");
  for (std::size_t g = 0; g < games.size(); ++g) {
    EXPECT_EQ(lines[2 + g].text, ExpectedGameLine(g + 1, games[g])) << "game " << g + 1;
  }
}

// A print server that answers nothing and counts who calls on it.
class WatchedSocket {
 public:
  WatchedSocket() {
    std::string folder =
        (std::filesystem::temp_directory_path() / "drawmate-watch-XXXXXX").string();
    folder_ = mkdtemp(folder.data());
    path_ = folder_ + "/cups.sock";
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path_.c_str());
    bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(fd_, 16);
  }
  ~WatchedSocket() {
    close(fd_);
    std::filesystem::remove_all(folder_);
  }
  const std::string& path() const { return path_; }

  // Calls that arrived within `wait`; each is hung up on at once.
  int Calls(std::chrono::milliseconds wait) {
    int calls = 0;
    const auto give_up = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < give_up) {
      const int caller = accept(fd_, nullptr, nullptr);
      if (caller >= 0) {
        ++calls;
        close(caller);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
    return calls;
  }

 private:
  std::string folder_, path_;
  int fd_ = -1;
};

TEST(GdiPrintingStartTest, NothingReachesThePrintSystemBeforeTheFirstDocumentIsFinished) {
  WatchedSocket server;
  setenv("CUPS_SERVER", server.path().c_str(), 1);
  PrintConsole console;
  ASSERT_TRUE(console.started());
  ASSERT_EQ(console.Ask("run 3").rfind("wrote 1:", 0), 0u);
  EXPECT_EQ(console.Ask("discard"), "discarded holding=0");
  EXPECT_EQ(ParseFinished(console.Ask("finish")).handed_over, true);  // nothing to send
  EXPECT_EQ(server.Calls(std::chrono::milliseconds(1000)), 0);

  // The watch sees a real print: the first document with something in it calls.
  console.Send("run 1");
  console.Reply();
  console.Send("finish");
  EXPECT_GT(server.Calls(std::chrono::milliseconds(3000)), 0);
  const Finished finished = ParseFinished(console.Reply());
  EXPECT_FALSE(finished.handed_over) << finished.reply;
}

class GdiPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    cups_ = PrivateCups::Start(&why);
    if (!cups_) GTEST_SKIP() << "no private print server: " << why;
  }

  // Started on first use, so that a test can set the print server up first.
  PrintConsole& Console() {
    if (!console_) {
      console_ = std::make_unique<PrintConsole>();
      EXPECT_TRUE(console_->started());
    }
    return *console_;
  }

  Games Run(int games) {
    const std::string reply = Console().Ask("run " + std::to_string(games));
    EXPECT_EQ(reply.rfind("wrote ", 0), 0u) << "the console answered: " << reply;
    return ParseWrote(reply);
  }
  Finished Finish() { return ParseFinished(Console().Ask("finish")); }

  std::unique_ptr<PrivateCups> cups_;
  std::unique_ptr<PrintConsole> console_;
};

TEST_F(GdiPrintingTest, TwentyGamesPrintAsOneJob) {
  const Games games = Run(20);
  ASSERT_EQ(games.size(), 20u);
  const Finished finished = Finish();
  ASSERT_TRUE(finished.handed_over) << finished.reply;
  EXPECT_FALSE(finished.holding);
  // A figure for the record (the test report's XML), not a target.
  RecordProperty("finish_job_milliseconds", finished.milliseconds);
  const auto jobs = cups_->CapturedJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  ExpectJob(jobs[0], games);
  EXPECT_EQ(JobTitle(jobs[0]).rfind("Drawmate Zuvivad - Lotto - 20 games - ", 0), 0u)
      << JobTitle(jobs[0]);
  EXPECT_EQ(cups_->JobCount(), 1u);
}

TEST_F(GdiPrintingTest, GamesPastTheBottomGoOnToTheTopOfTheNextPageWithNoBlankPageAtTheEnd) {
  const Games games = ParseWrote(Console().Ask("plain 60"));
  ASSERT_TRUE(Finish().handed_over);
  const auto jobs = cups_->CapturedJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  ExpectJob(jobs[0], games);
  const PostScriptJob page = ReadPostScript(jobs[0]);
  const std::vector<PrintedLine> lines = FixedPitchLines(page, page.dpi / 10);
  ASSERT_FALSE(lines.empty());
  const int pages = lines.back().page;
  ASSERT_GT(pages, 1) << "60 games fill more than one page";
  for (int p = 2; p <= pages; ++p) {
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [&](const PrintedLine& line) { return line.page == p; });
    ASSERT_NE(first, lines.end()) << "page " << p << " is blank";
    EXPECT_EQ(first->text.find("[Game"), 10u) << "page " << p;
    EXPECT_LT(first->y, page.dpi / 4) << "page " << p << " starts at the top";
  }
  const std::string postscript = testing::ReadFile(jobs[0]);
  EXPECT_EQ(postscript.find("%%Page: " + std::to_string(pages + 1)), std::string::npos)
      << "a blank page at the end";
}

TEST_F(GdiPrintingTest, DiscardedOrEmptyDocumentMakesNoJob) {
  Run(5);
  EXPECT_EQ(Console().Ask("discard"), "discarded holding=0");
  EXPECT_TRUE(Finish().handed_over);  // EndDoc with nothing written
  EXPECT_TRUE(Finish().handed_over);
  EXPECT_EQ(cups_->JobCount(), 0u);
  EXPECT_TRUE(cups_->CapturedJobs(1, std::chrono::milliseconds(1500)).empty());
}

TEST_F(GdiPrintingTest, TwoRunsMakeTwoJobsEachNumberedFromOne) {
  const Games first = Run(3);
  ASSERT_TRUE(Finish().handed_over);
  const Games second = ParseWrote(Console().Ask("plain 4"));
  ASSERT_TRUE(Finish().handed_over);
  const auto jobs = cups_->CapturedJobs(2);
  ASSERT_EQ(jobs.size(), 2u);
  ExpectJob(jobs[0], first);
  ExpectJob(jobs[1], second);
  EXPECT_EQ(JobTitle(jobs[0]).rfind("Drawmate Zuvivad - Lotto - 3 games - ", 0), 0u);
  EXPECT_EQ(JobTitle(jobs[1]), "Drawmate Zuvivad");  // a job nobody named
}

// Wine takes the print server's printers in when the spooler's library is
// loaded, and each job loads it afresh in a process of its own: a fault made
// before the program's first print or after a good one is seen by the next
// print, and so is the mending.
enum class When { kBeforeTheFirstPrint, kAfterAPrint };

struct Fault {
  std::string name;
  When when;
  std::string reason;  // the reason FinishJob must give
  std::function<void(PrivateCups&)> make;
  std::function<void(PrivateCups&)> mend;

  friend void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }
};

void RemoveQueue(PrivateCups& c) { c.Admin({"lpadmin", "-x", PrivateCups::kQueue}); }
void AddQueue(PrivateCups& c) {
  c.Admin({"lpadmin", "-p", PrivateCups::kQueue, "-E", "-v", "capture:" + c.folder() + "/jobs"});
  c.Admin({"lpadmin", "-d", PrivateCups::kQueue});
}
void Reject(PrivateCups& c) { c.Admin({"cupsreject", PrivateCups::kQueue}); }
void Accept(PrivateCups& c) { c.Admin({"cupsaccept", PrivateCups::kQueue}); }
void Stop(PrivateCups& c) { c.StopServer(); }
void Restart(PrivateCups& c) { ASSERT_TRUE(c.StartServer()); }

const std::string kNoDefault = ReasonText(PrintFailure::kNoDefaultPrinter);

class GdiFaultTest : public GdiPrintingTest, public ::testing::WithParamInterface<Fault> {};

INSTANTIATE_TEST_SUITE_P(
    Faults, GdiFaultTest,
    ::testing::Values(
        Fault{"NoDefaultPrinter", When::kBeforeTheFirstPrint, kNoDefault, RemoveQueue, AddQueue},
        // Under Wine a stopped print server leaves no printer at all to name.
        Fault{"ServerStopped", When::kBeforeTheFirstPrint, kNoDefault, Stop, Restart},
        Fault{"QueueRemovedAfterAPrint", When::kAfterAPrint, kNoDefault, RemoveQueue, AddQueue},
        Fault{"QueueRejectsJobs", When::kAfterAPrint,
              ReasonText(PrintFailure::kNotAccepting, PrivateCups::kQueue), Reject, Accept},
        Fault{"ServerStoppedAfterAPrint", When::kAfterAPrint, kNoDefault, Stop, Restart}),
    [](const auto& instance) { return instance.param.name; });

TEST_P(GdiFaultTest, FailureIsReportedAndTheDocumentIsKeptAndPrintsOnceWhenMended) {
  const Fault& fault = GetParam();
  std::size_t jobs_before = 0;
  if (fault.when == When::kAfterAPrint) {
    Run(2);
    ASSERT_TRUE(Finish().handed_over);
    jobs_before = 1;
    ASSERT_EQ(cups_->CapturedJobs(1).size(), 1u);  // printed, before the server is broken
  }
  fault.make(*cups_);
  const Games games = Run(20);
  ASSERT_EQ(games.size(), 20u);

  // The reply comes within the console's patience, or the test fails.
  const Finished failed = Finish();
  EXPECT_FALSE(failed.handed_over) << failed.reply;
  EXPECT_EQ(failed.reason, fault.reason) << failed.reply;
  EXPECT_TRUE(failed.holding);
  EXPECT_TRUE(failed.unchanged);

  EXPECT_EQ(cups_->CapturedJobs(jobs_before + 1, std::chrono::milliseconds(1000)).size(),
            jobs_before);

  fault.mend(*cups_);
  const std::size_t known_after_mending = cups_->JobCount();  // a new queue has no history
  const Finished again = Finish();
  ASSERT_TRUE(again.handed_over) << again.reply;
  EXPECT_FALSE(again.holding);
  const auto jobs = cups_->CapturedJobs(jobs_before + 1);
  ASSERT_EQ(jobs.size(), jobs_before + 1);
  ExpectJob(jobs.back(), games);
  EXPECT_EQ(cups_->JobCount(), known_after_mending + 1);
}

// A stopped queue still takes jobs: the spooler has the whole document, which
// the printer prints once it is started again.
TEST_F(GdiPrintingTest, StoppedQueueTakesTheJobAndPrintsItOnceStarted) {
  cups_->Admin({"cupsdisable", PrivateCups::kQueue});
  const Games games = Run(20);
  const Finished finished = Finish();
  ASSERT_TRUE(finished.handed_over) << finished.reply;
  EXPECT_FALSE(finished.holding);
  EXPECT_EQ(cups_->CapturedJobs(1, std::chrono::milliseconds(1000)).size(), 0u);
  cups_->Admin({"cupsenable", PrivateCups::kQueue});
  const auto jobs = cups_->CapturedJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  ExpectJob(jobs.back(), games);
  EXPECT_EQ(cups_->JobCount(), 1u);
}

// A print server that takes the connection and then says nothing: the
// spooler's calls wait on it without end, and FinishJob must not; nor may a
// second FinishJob start another job while the first is still waiting. Once
// the server answers again, the document kept prints once, whole, whether the
// job given up on or the next one sends it.
TEST_F(GdiPrintingTest, SilentPrintServerIsReportedInTimeAndTheDocumentPrintsOnceWhenItAnswers) {
  testing::FaultProxy proxy(cups_->folder() + "/cups.sock");
  proxy.Set(testing::FaultProxy::Fault::kSilentBeforeRequest);
  const std::string server = std::getenv("CUPS_SERVER");
  setenv("CUPS_SERVER", proxy.socket_path().c_str(), 1);
  const Games games = Run(20);               // the console starts with the proxy
  setenv("CUPS_SERVER", server.c_str(), 1);  // and this side talks to the server
  const Finished failed = Finish();          // within the console's patience, or no reply
  EXPECT_FALSE(failed.handed_over) << failed.reply;
  EXPECT_EQ(failed.reason, ReasonText(PrintFailure::kSilent)) << failed.reply;
  EXPECT_TRUE(failed.holding);
  EXPECT_TRUE(failed.unchanged);
  const std::string waiting = ReasonText(PrintFailure::kStillBusy);
  const Finished again = Finish();
  EXPECT_FALSE(again.handed_over) << again.reply;
  EXPECT_EQ(again.reason, waiting) << again.reply;
  EXPECT_TRUE(again.unchanged);
  EXPECT_EQ(cups_->JobCount(), 0u);

  proxy.Set(testing::FaultProxy::Fault::kNone);
  proxy.DropConnections();  // the waiting job's connection ends
  Finished mended = Finish();
  for (int attempt = 0; attempt < 100 && mended.reason == waiting; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    mended = Finish();
  }
  ASSERT_TRUE(mended.handed_over) << mended.reply;
  EXPECT_FALSE(mended.holding);
  const auto jobs = cups_->CapturedJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  ExpectJob(jobs[0], games);
  EXPECT_EQ(cups_->CapturedJobs(2, std::chrono::milliseconds(1000)).size(), 1u);
  EXPECT_EQ(cups_->JobCount(), 1u);
}

}  // namespace
}  // namespace drawmate
