/*
 * Checks which steps a PrintJob gathers and when it hands them to its printer. PrintHeader and
 * PrintGame add to a held document, and FinishJob passes that document on or DiscardJob drops it.
 * The tests then compare what the RecordingPrinter received, how often it was called and what the
 * job still holds. Setting the printer's refusal text makes FinishJob fail.
 */
#include "print/print_job.h"

#include <gtest/gtest.h>

#include "tests/support/recording_printer.h"
#include "tests/support/scripted_source.h"

namespace drawmate {
namespace {

using testing::RecordingPrinter;

// One item with no column, which is how the header lines are expected to be held.
PrintedLine Text(const char* text) { return PrintedLine{{{std::nullopt, text}}}; }

const PickSet kLotto{{7, 23, 41, 2, 49, 15}};
// The repeated 5 shows that equal numbers are kept, in their order.
const PickSet kPick3{{5, 0, 5}};

TEST(PrintJobTest, HeaderThenEachGameAndAnEmptyLine) {
  RecordingPrinter printer;
  PrintJob job(printer);
  job.PrintHeader();
  job.PrintGame(1, kLotto);
  job.PrintGame(2, kPick3);
  EXPECT_TRUE(job.FinishJob().handed_over);

  ASSERT_EQ(printer.printed.size(), 1u);
  // Both header lines get their own SetCurrentX, but Y is set only once. Numbers start five
  // columns apart (22, 27, 32) with a dash in the column before the next one, and one-digit
  // numbers carry a leading space.
  const std::vector<PrintStep> expected = {
      SetCurrentX{1440},
      SetCurrentY{1440},
      Text("Drawmate Zuvivad for Windows 95"),
      SetCurrentX{1440},
      Text("Good Luck !!!"),
      PrintedLine{},
      PrintedLine{{{11, "[Game 1"},
                   {19, "]"},
                   {22, " 7"},
                   {26, "-"},
                   {27, " 23"},
                   {31, "-"},
                   {32, " 41"},
                   {36, "-"},
                   {37, " 2"},
                   {41, "-"},
                   {42, " 49"},
                   {46, "-"},
                   {47, " 15"}}},
      PrintedLine{},
      PrintedLine{
          {{11, "[Game 2"}, {19, "]"}, {22, " 5"}, {26, "-"}, {27, " 0"}, {31, "-"}, {32, " 5"}}},
      PrintedLine{}};
  EXPECT_EQ(printer.printed[0].steps, expected);
}

TEST(PrintJobTest, NGamesMakeThreePlusTwoNLines) {
  for (int n : {1, 10, 20}) {
    RecordingPrinter printer;
    PrintJob job(printer);
    job.PrintHeader();
    for (int g = 1; g <= n; ++g) job.PrintGame(static_cast<std::int16_t>(g), kLotto);
    EXPECT_TRUE(job.FinishJob().handed_over);
    ASSERT_EQ(printer.printed.size(), 1u);
    const auto& steps = printer.printed[0].steps;
    // Position steps are not lines and are left out. The header gives three (title, wish, empty)
    // and each game two, so 20 games make 43.
    const auto lines = std::count_if(steps.begin(), steps.end(), [](const PrintStep& s) {
      return std::holds_alternative<PrintedLine>(s);
    });
    EXPECT_EQ(lines, 3 + 2 * n);
  }
}

TEST(PrintJobTest, DiscardedJobNeverReachesThePrinter) {
  RecordingPrinter printer;
  PrintJob job(printer);
  job.PrintHeader();
  job.PrintGame(1, kLotto);
  job.DiscardJob();
  EXPECT_FALSE(job.document().holding());
  // handed_over is true even with nothing held, so only the call count proves that the printer was
  // left alone.
  EXPECT_TRUE(job.FinishJob().handed_over);  // an empty EndDoc
  job.DiscardJob();                          // KillDoc with nothing written
  EXPECT_EQ(printer.calls, 0);
}

TEST(PrintJobTest, FinishingAgainSendsNothingMore) {
  RecordingPrinter printer;
  PrintJob job(printer);
  job.PrintHeader();
  job.PrintGame(1, kLotto);
  EXPECT_TRUE(job.FinishJob().handed_over);
  // The first success emptied the job, so this call succeeds without reaching the printer.
  EXPECT_TRUE(job.FinishJob().handed_over);
  EXPECT_EQ(printer.calls, 1);
}

TEST(PrintJobTest, RefusedJobStaysHeldUnchangedAndPrintsWholeLater) {
  RecordingPrinter printer;
  printer.refusal = "The printer is stopped.";
  PrintJob job(printer);
  job.PrintHeader();
  job.PrintGame(1, kLotto);
  // A copy taken before the attempt, to compare with the document still held after the refusal and
  // with the one printed at last.
  const HeldDocument before = job.document().held();

  const PrintOutcome outcome = job.FinishJob();
  EXPECT_FALSE(outcome.handed_over);
  EXPECT_EQ(outcome.reason, "The printer is stopped.");
  EXPECT_EQ(job.document().held(), before);

  printer.refusal.clear();
  EXPECT_TRUE(job.FinishJob().handed_over);
  ASSERT_EQ(printer.printed.size(), 1u);
  EXPECT_EQ(printer.printed[0], before);
  EXPECT_FALSE(job.document().holding());
}

// Steps left over from the first run would make the second document differ from the first.
TEST(PrintJobTest, TwoRunsMakeTwoDocumentsEachWithItsHeader) {
  RecordingPrinter printer;
  PrintJob job(printer);
  for (int run = 0; run < 2; ++run) {
    job.PrintHeader();
    job.PrintGame(1, kPick3);
    EXPECT_TRUE(job.FinishJob().handed_over);
  }
  ASSERT_EQ(printer.printed.size(), 2u);
  EXPECT_EQ(printer.printed[0], printer.printed[1]);
}

TEST(PrintJobTest, JobIsNamedAfterItsRunWhenTheRunStarts) {
#ifdef _WIN32
  _putenv_s("TZ", "UTC0");
  _tzset();
#else
  // The title shows local time, so the zone is fixed to make the expected text hold on any
  // machine; tzset makes the C library take up the change.
  setenv("TZ", "UTC0", 1);
  tzset();
#endif
  RecordingPrinter printer;
  // The value counts nanoseconds since 1970; the half second is cut off in the title, which ends
  // in :09.
  testing::FrozenClock clock(1'797'948'189'500'000'000u);  // 2026-12-22 14:03:09.5 UTC
  PrintJob job(printer, clock);
  // The name lasts for one run: after the first FinishJob the next document has an empty title.
  job.NameJob(GameKind::Fantasy5, 1);
  job.PrintHeader();
  EXPECT_TRUE(job.FinishJob().handed_over);
  job.PrintHeader();  // a run nobody named goes by the program's name
  EXPECT_TRUE(job.FinishJob().handed_over);
  ASSERT_EQ(printer.printed.size(), 2u);
  EXPECT_EQ(printer.printed[0].title,
            "Drawmate Zuvivad - Fantasy 5 - 1 game - 2026-12-22 14:03:09");
  EXPECT_EQ(printer.printed[1].title, "");
  // Time 0 gives the start of 1970, and 20 takes the plural "games" where 1 above reads "1 game".
  EXPECT_EQ(JobName(GameKind::Pick3, 20, 0),
            "Drawmate Zuvivad - Pick 3 - 20 games - 1970-01-01 00:00:00");
}

}  // namespace
}  // namespace drawmate
