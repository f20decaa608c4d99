// Printing for real: the print job through the real backend to a private
// print server whose default queue captures every job as the PDF it received.
#include <gtest/gtest.h>

#include <cups/cups.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/draw_pick_set.h"
#include "engine/lottery_random_source.h"
#include "engine/pick_text.h"
#include "print/cups/cups_connection.h"
#include "print/cups/cups_printer_device.h"
#include "print/cups/module_printer_device.h"
#include "print/print_job.h"
#include "tests/support/fault_proxy.h"
#include "tests/support/pdf_words.h"
#include "tests/support/private_cups.h"
#include "tests/support/read_file.h"
#include "tests/support/run_process.h"
#include "tests/support/scripted_source.h"

namespace drawmate {
namespace {

using testing::FaultProxy;
using testing::PdfText;
using testing::PrivateCups;
using testing::ReadFile;

// Gives each test its own print server, so a fault or job in one cannot reach the next, and a
// print job that ends in the real device. job_ is built from device_ and clock_, so both must be
// declared above it.
class CupsPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    cups_ = PrivateCups::Start(&why);
    // The skip ends this SetUp and keeps the test body from running, so the bodies use cups_
    // without checking it for null. A derived SetUp still goes on after this one returns.
    if (!cups_) GTEST_SKIP() << "no private print server: " << why;
  }

  // Writes the header and `games` Lotto games; returns their sets.
  std::vector<PickSet> WriteRun(int games) {
    // source_ does not use the frozen clock_ or a fixed seed, so the games differ from run to run.
    // The returned sets are the record of what the page must show.
    std::vector<PickSet> sets;
    job_.PrintHeader();
    for (int g = 1; g <= games; ++g) {
      sets.push_back(DrawPickSet(GameKind::Lotto, source_));
      job_.PrintGame(static_cast<std::int16_t>(g), sets.back());
    }
    return sets;
  }

  std::unique_ptr<PrivateCups> cups_;
  CupsPrinterDevice device_;
  testing::FrozenClock clock_{1'797'948'189'000'000'000u};  // 2026-12-22 14:03:09 UTC
  PrintJob job_{device_, clock_};
  LotteryRandomSource source_;
};

// Checks a captured page: the header, then the games in order with their
// numbers; the numbers of successive games start at the same places.
void ExpectPage(const std::string& pdf, const std::vector<PickSet>& sets) {
  const std::string text = PdfText(pdf);
  EXPECT_NE(text.find("Drawmate Zuvivad for Windows 95"), std::string::npos) << text;
  EXPECT_NE(text.find("Good Luck !!!"), std::string::npos) << text;
  EXPECT_LT(text.find("Good Luck !!!"), text.find("[Game 1 ]"));
  const auto lines = testing::PdfLines(testing::PdfWords(pdf));
  // Two header lines and one line for each game: 20 games make 22 lines. This has to be an ASSERT
  // because lines[2 + g] is read below; it leaves this function only, and the calling test goes
  // on.
  ASSERT_EQ(lines.size(), 2 + sets.size()) << text;
  std::vector<double> columns;
  for (std::size_t g = 0; g < sets.size(); ++g) {
    const testing::PrintedGame game = testing::ReadGameLine(lines[2 + g]);
    ASSERT_TRUE(game.valid) << "line " << 3 + g << " of\n" << text;
    EXPECT_EQ(game.game, static_cast<int>(g) + 1);
    EXPECT_EQ(game.numbers, std::vector<int>(sets[g].numbers.begin(), sets[g].numbers.end()));
    // The first game sets the columns, and the later ones are measured against it, so the test
    // fixes the alignment without fixing where on the page the numbers stand.
    if (columns.empty()) columns = game.number_x;
    for (std::size_t k = 0; k < columns.size(); ++k) {
      EXPECT_NEAR(game.number_x[k], columns[k], 0.01) << "game " << g + 1 << " number " << k + 1;
    }
  }
}

TEST_F(CupsPrintingTest, TwentyGamesPrintAsOneJob) {
  const auto sets = WriteRun(20);
  const PrintOutcome outcome = job_.FinishJob();
  ASSERT_TRUE(outcome.handed_over) << outcome.reason;
  // A document handed over must be let go, or the next FinishJob would print it a second time.
  EXPECT_FALSE(job_.document().holding());
  const auto jobs = cups_->CapturedJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  ExpectPage(jobs[0], sets);
  EXPECT_EQ(ReadFile(jobs[0] + ".title"), "Drawmate Zuvivad");  // no name given
  EXPECT_EQ(cups_->JobCount(), 1u);
}

TEST_F(CupsPrintingTest, DiscardedOrEmptyDocumentMakesNoJob) {
  WriteRun(5);
  job_.DiscardJob();
  EXPECT_TRUE(job_.FinishJob().handed_over);  // EndDoc with nothing written
  // Finishing with nothing written counts as success however often it is called, and must not
  // leave an empty job on the server, as the count below checks.
  EXPECT_TRUE(job_.FinishJob().handed_over);
  EXPECT_EQ(cups_->JobCount(), 0u);
  // That no job comes can only be shown by giving a stray one time to arrive, here 1.5 seconds.
  EXPECT_TRUE(cups_->CapturedJobs(1, std::chrono::milliseconds(1500)).empty());
}

// Both runs go through the same job_. Had the first document not been cleared, the second PDF
// would hold 5 + 6 = 11 lines in place of 6, and ExpectPage would reject it.
TEST_F(CupsPrintingTest, TwoRunsMakeTwoJobsEachNumberedFromOne) {
  const auto first = WriteRun(3);
  ASSERT_TRUE(job_.FinishJob().handed_over);
  const auto second = WriteRun(4);
  ASSERT_TRUE(job_.FinishJob().handed_over);
  const auto jobs = cups_->CapturedJobs(2);
  ASSERT_EQ(jobs.size(), 2u);
  ExpectPage(jobs[0], first);
  ExpectPage(jobs[1], second);
}

// One way to break the server and the way to undo it. Both functions take the server as an
// argument because the cases are built before any fixture has started one.
struct Fault {
  std::string name;
  std::string reason;  // the reason FinishJob must give
  std::function<void(PrivateCups&)> make;
  std::function<void(PrivateCups&)> mend;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside Fault. Without it
// a failure message would show the parameter as raw bytes.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.name; }

class CupsFaultTest : public CupsPrintingTest, public ::testing::WithParamInterface<Fault> {};

// A fault, or its mend, that is one administration command.
std::function<void(PrivateCups&)> Command(std::vector<std::string> command) {
  // The lambda owns the words of the command, since it runs long after this function has returned.
  return [command = std::move(command)](PrivateCups& c) { c.Admin(command); };
}

// Deleting the queue also takes away its place as the default, so mending needs both steps, and
// the queue must exist before it can be made the default. The -E has to follow -p: there it
// enables the queue and lets it accept jobs, while in front lpadmin reads it as a wish for
// encryption.
void AddTheQueueAgain(PrivateCups& c) {
  c.Admin({"lpadmin", "-p", PrivateCups::kQueue, "-E", "-v", "capture:" + c.folder() + "/jobs"});
  c.Admin({"lpadmin", "-d", PrivateCups::kQueue});
}

// Each case gives the exact text the user must see. The names become part of the test names, so
// they must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, CupsFaultTest,
    ::testing::Values(Fault{"NoDefaultPrinter", ReasonText(PrintFailure::kNoDefaultPrinter),
                            Command({"lpadmin", "-x", PrivateCups::kQueue}), AddTheQueueAgain},
                      Fault{"QueueDisabled",
                            ReasonText(PrintFailure::kStopped, PrivateCups::kQueue),
                            Command({"cupsdisable", PrivateCups::kQueue}),
                            Command({"cupsenable", PrivateCups::kQueue})},
                      Fault{"QueueRejectsJobs",
                            ReasonText(PrintFailure::kNotAccepting, PrivateCups::kQueue),
                            Command({"cupsreject", PrivateCups::kQueue}),
                            Command({"cupsaccept", PrivateCups::kQueue})},
                      Fault{"ServerStopped", ReasonText(PrintFailure::kUnreachable),
                            [](PrivateCups& c) { c.StopServer(); },
                            [](PrivateCups& c) { ASSERT_TRUE(c.StartServer()); }}),
    [](const auto& instance) { return instance.param.name; });

TEST_P(CupsFaultTest, FailureIsReportedAndTheDocumentPrintsOnceWhenMended) {
  const Fault& fault = GetParam();
  const auto sets = WriteRun(20);
  // A copy taken before the attempt, so the comparison below shows whether the failed FinishJob
  // changed anything in the held document.
  const HeldDocument before = job_.document().held();
  fault.make(*cups_);

  const auto start = std::chrono::steady_clock::now();
  const PrintOutcome outcome = job_.FinishJob();
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(outcome.handed_over);
  EXPECT_EQ(outcome.reason, fault.reason);
  // A guard against hanging, not a speed target: the print system gets a few seconds.
  EXPECT_LT(waited, std::chrono::seconds(20));
  EXPECT_EQ(job_.document().held(), before);

  fault.mend(*cups_);
  // Nothing is written again before this call: the games must come from the document kept through
  // the failure.
  const PrintOutcome again = job_.FinishJob();
  ASSERT_TRUE(again.handed_over) << again.reason;
  const auto jobs = cups_->CapturedJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  ExpectPage(jobs[0], sets);
  // CUPS can keep a job waiting on a disabled queue and print it once the queue is enabled. A
  // count of one shows that the failed attempt left no such job.
  EXPECT_EQ(cups_->JobCount(), 1u);
}

// The jobs the server has not finished with: held, pending or printing.
std::size_t UnfinishedJobs() {
  // lpstat writes one line for each unfinished job, so the newlines are the count, and empty
  // output gives 0. It is a separate program, which the cupsSetServer call in this process does
  // not redirect.
  const auto result = testing::RunProcess({"/usr/bin/lpstat", "-o", PrivateCups::kQueue});
  return static_cast<std::size_t>(std::count(result.out.begin(), result.out.end(), '\n'));
}

TEST_F(CupsPrintingTest, DefaultPageOfThePrinterIsThePagePrinted) {
  ASSERT_TRUE(
      cups_->Admin({"lpadmin", "-p", PrivateCups::kQueue, "-o", "media-default=na_legal_8.5x14in",
                    "-o", "printer-resolution-default=300dpi"}));
  WriteRun(1);
  ASSERT_TRUE(job_.FinishJob().handed_over);
  const auto jobs = cups_->CapturedJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  const std::string info = testing::RunProcess({"/usr/bin/pdfinfo", jobs[0]}).out;
  // US Legal at 72 points to the inch: 8.5 x 72 = 612 and 14 x 72 = 1008.
  EXPECT_NE(info.find("612 x 1008 pts"), std::string::npos) << info;
}

// Needs no mend of its own, unlike Fault: setting the proxy to kNone ends whichever fault it was
// playing.
struct ProxyFault {
  std::string name;
  FaultProxy::Fault fault;
  PrintFailure reason;
};

void PrintTo(const ProxyFault& fault, std::ostream* os) { *os << fault.name; }

// Puts a proxy between the printing code and the server's socket, so that the connection can fail
// while the server itself is well.
class CupsProxyFaultTest : public CupsPrintingTest,
                           public ::testing::WithParamInterface<ProxyFault> {
 protected:
  void SetUp() override {
    CupsPrintingTest::SetUp();
    // A skip in the base SetUp returns from that function only. Without this check the next line
    // would use cups_ while it is null.
    if (IsSkipped()) return;
    proxy_ = std::make_unique<FaultProxy>(cups_->folder() + "/cups.sock");
    proxy_->on_restart = [this] {
      cups_->StopServer();
      cups_->StartServer();
    };
    // From here on the CUPS library in this process connects to the proxy instead of the server.
    cupsSetServer(proxy_->socket_path().c_str());
    // The frozen clock stands at 14:03:09 UTC and the expected title shows that same time, so
    // local time must be UTC. tzset makes the C library take up the new value.
    setenv("TZ", "UTC0", 1);  // the job's name tells local time
    tzset();
  }
  void TearDown() override {
    // The library goes back to its default server before the proxy is destroyed, so later tests do
    // not connect to a socket that is gone. This also runs after a skipped SetUp, where proxy_ is
    // null and the reset does nothing.
    cupsSetServer(nullptr);
    proxy_.reset();
  }

  std::unique_ptr<FaultProxy> proxy_;
};

// The reasons fall into two groups: no complete answer in time, which includes a connection that
// is reset or hung up, is kSilent, while an answer that arrives but makes no sense is
// kWrongAnswer.
INSTANTIATE_TEST_SUITE_P(
    Faults, CupsProxyFaultTest,
    ::testing::Values(
        ProxyFault{"SilentBeforeRequest", FaultProxy::Fault::kSilentBeforeRequest,
                   PrintFailure::kSilent},
        ProxyFault{"SilentMidUpload", FaultProxy::Fault::kSilentMidUpload, PrintFailure::kSilent},
        ProxyFault{"SilentAfterUpload", FaultProxy::Fault::kSilentAfterUpload,
                   PrintFailure::kSilent},
        ProxyFault{"DripAnswer", FaultProxy::Fault::kDripAnswer, PrintFailure::kSilent},
        ProxyFault{"LateAnswer", FaultProxy::Fault::kLateAnswer, PrintFailure::kSilent},
        ProxyFault{"ResetMidUpload", FaultProxy::Fault::kResetMidUpload, PrintFailure::kSilent},
        ProxyFault{"RestartMidUpload", FaultProxy::Fault::kRestartMidUpload, PrintFailure::kSilent},
        ProxyFault{"HangUpAtOnce", FaultProxy::Fault::kHangUpAtOnce, PrintFailure::kSilent},
        ProxyFault{"GarbageAnswer", FaultProxy::Fault::kGarbageAnswer, PrintFailure::kWrongAnswer},
        ProxyFault{"HttpServerError", FaultProxy::Fault::kHttpServerError,
                   PrintFailure::kWrongAnswer},
        ProxyFault{"NotIppAnswer", FaultProxy::Fault::kNotIppAnswer, PrintFailure::kWrongAnswer},
        ProxyFault{"NotIppAnswerHangUp", FaultProxy::Fault::kNotIppAnswerHangUp,
                   PrintFailure::kWrongAnswer}),
    [](const auto& instance) { return instance.param.name; });

TEST_P(CupsProxyFaultTest, FailureIsToldInTimeAndTheGamesPrintOnceWhenMended) {
  job_.NameJob(GameKind::Lotto, 20);
  const auto sets = WriteRun(20);
  const HeldDocument before = job_.document().held();
  // The fault starts only after the document is written, so it strikes the hand-over alone.
  proxy_->Set(GetParam().fault);

  const auto start = std::chrono::steady_clock::now();
  const PrintOutcome outcome = job_.FinishJob();
  const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  std::printf("fault %s: answered in %lld ms, handed over %d, \"%s\"\n", GetParam().name.c_str(),
              static_cast<long long>(waited.count()), outcome.handed_over, outcome.reason.c_str());
  EXPECT_FALSE(outcome.handed_over);
  EXPECT_EQ(outcome.reason, ReasonText(GetParam().reason));
  // What the program promises the user: an answer within ten seconds.
  EXPECT_LT(waited, std::chrono::seconds(10));
  EXPECT_EQ(job_.document().held(), before);
  EXPECT_TRUE(cups_->CapturedJobs(1, std::chrono::milliseconds(1000)).empty())
      << "a job reported as failed was printed";

  proxy_->Set(FaultProxy::Fault::kNone);
  const PrintOutcome again = job_.FinishJob();
  ASSERT_TRUE(again.handed_over) << again.reason;
  EXPECT_FALSE(job_.document().holding());
  // Asks for two jobs though only one is right, so that a duplicate would be returned as well and
  // fail the count.
  const auto jobs = cups_->CapturedJobs(2, std::chrono::milliseconds(3000));
  ASSERT_EQ(jobs.size(), 1u);
  ExpectPage(jobs[0], sets);
  EXPECT_EQ(ReadFile(jobs[0] + ".title"),
            "Drawmate Zuvivad - Lotto - 20 games - 2026-12-22 14:03:09");
  // The server may still be finishing the printed job, so it gets up to 50 x 100 ms = 5 seconds. A
  // job that the failed attempt opened and never completed would remain and fail the check.
  for (int i = 0; i < 50 && UnfinishedJobs() > 0; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(UnfinishedJobs(), 0u) << "a job was left behind on the server";
}

}  // namespace
}  // namespace drawmate

namespace drawmate {
namespace {

// One line is enough for the tests below, which are about reaching the printer through the module
// and not about the layout.
HeldDocument OneLine() {
  HeldDocument document;
  document.steps.push_back(PrintedLine{{{std::nullopt, "Good Luck !!!"}}});
  return document;
}

// Building the device with a bad path must succeed; the failure comes back from Print as an
// ordinary outcome. No server is needed, hence the plain TEST.
TEST(ModulePrinterDeviceTest, MissingModuleIsReportedNotFatal) {
  ModulePrinterDevice device(std::string("/nonexistent/libdrawmate-print.so"));
  const PrintOutcome outcome = device.Print(OneLine());
  EXPECT_FALSE(outcome.handed_over);
  // With a start position of 0, rfind can match only at the beginning, so this tests the prefix
  // and leaves the detail after it open.
  EXPECT_EQ(outcome.reason.rfind("Printing is not available: ", 0), 0u) << outcome.reason;
}

// Uses the fixture for its server only: the document goes straight to the module's device, past
// job_ and device_. The module's path is a macro that the build must define.
TEST_F(CupsPrintingTest, ProgramsModulePrintsForReal) {
  ModulePrinterDevice device(DRAWMATE_PRINT_MODULE);
  const PrintOutcome outcome = device.Print(OneLine());
  ASSERT_TRUE(outcome.handed_over) << outcome.reason;
  const auto jobs = cups_->CapturedJobs(1);
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_NE(PdfText(jobs[0]).find("Good Luck !!!"), std::string::npos);
}

}  // namespace
}  // namespace drawmate
