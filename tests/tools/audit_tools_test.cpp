/*
 * Runs the two command-line tools as child processes and judges them by exit status, standard
 * output and standard error alone. The sample-games tool must print valid games as text, and the
 * random-stream tool must write raw words. Later tests hold both to the same manners: status 1 and
 * one line when output cannot be written, status 2 and usage after bad arguments, and status 0 for
 * help.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <sstream>

#include "engine/game_rules.h"
#include "tests/support/game_checks.h"
#include "tests/support/run_process.h"

namespace drawmate {
namespace {

using testing::IsValidGame;
using testing::ProcessResult;
using testing::RunProcess;

const std::string kSampleGames = DRAWMATE_SAMPLE_GAMES;
const std::string kRngStream = DRAWMATE_RNG_STREAM;

// Gives one vector for each line, even an empty one, so a stray blank line changes the count of
// games. Reading a line stops at the first word that is not a number; the format test catches what
// was dropped by comparing the text itself.
std::vector<std::vector<int>> ParseGames(const std::string& out) {
  std::vector<std::vector<int>> games;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::vector<int> numbers;
    std::istringstream words(line);
    for (int n; words >> n;) numbers.push_back(n);
    games.push_back(numbers);
  }
  return games;
}

TEST(SampleGamesTest, WritesOneValidGameALineInTheExactFormat) {
  for (GameKind kind : kAllGameKinds) {
    const ProcessResult run =
        RunProcess({kSampleGames, "--game", GameKindName(kind), "--count", "500"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const auto games = ParseGames(run.out);
    ASSERT_EQ(games.size(), 500u);
    // The same text is read a second time, in step with the parsed games, to compare each line
    // with its numbers written out again. A line "07 12" parses as 7 and 12, is rebuilt as "7 12"
    // and fails; double or trailing spaces fail likewise.
    std::istringstream lines(run.out);
    for (const auto& game : games) {
      std::string line;
      std::getline(lines, line);
      std::string rebuilt;
      for (int n : game) rebuilt += (rebuilt.empty() ? "" : " ") + std::to_string(n);
      EXPECT_EQ(line, rebuilt) << "single spaces, nothing else";
      EXPECT_TRUE(IsValidGame(kind, game)) << line;
    }
  }
}

TEST(SampleGamesTest, TwoRunsDrawDifferentGames) {
  const auto a = RunProcess({kSampleGames, "--game=lotto", "--count=20"});
  const auto b = RunProcess({kSampleGames, "--game=lotto", "--count=20"});
  ASSERT_EQ(a.exit_status, 0);
  EXPECT_NE(a.out, b.out);
}

// A word is four bytes, so 1000 words make exactly 4000 bytes, and --reseed-every must not change
// that size.
TEST(RngStreamTest, WritesExactlyCountWordsAndDiffersBetweenRuns) {
  const auto a = RunProcess({kRngStream, "--count", "1000", "--reseed-every", "3"});
  const auto b = RunProcess({kRngStream, "--count", "1000"});
  ASSERT_EQ(a.exit_status, 0) << a.err;
  EXPECT_EQ(a.out.size(), 4000u);
  EXPECT_EQ(b.out.size(), 4000u);
  EXPECT_NE(a.out, b.out);
  EXPECT_EQ(a.err, "");
}

// With no --count, the reader takes 1 << 20 = 1048576 bytes and closes. A reader that has had
// enough is a normal end with status 0, unlike the full device below, which must give status 1.
TEST(RngStreamTest, StopsQuietlyWhenTheReaderClosesThePipe) {
  const auto run = testing::ReadThenClose({kRngStream}, 1 << 20);
  EXPECT_EQ(run.out.size(), 1u << 20);
  EXPECT_EQ(run.exit_status, 0);
  EXPECT_EQ(run.err, "");
}

// A write that fails is a failure the tool says, whether it fails on the first
// block or only when the last one is flushed.
TEST(AuditToolsTest, OutputThatCannotBeWrittenFailsWithOneLineNamingTheCause) {
  const std::string full = DRAWMATE_FULL_DEVICE;
  // Opening for reading only finds out whether the device exists; nothing is written to it here.
  std::FILE* device = std::fopen(full.c_str(), "rb");
  if (!device) GTEST_SKIP() << "this system has no " << full;
  std::fclose(device);
  // A single game or word is little enough to fail only at the final flush, while 100000 games or
  // a stream without --count fail during the writing.
  const std::vector<std::vector<std::string>> runs = {
      {kSampleGames, "--game", "lotto", "--count", "1"},
      {kSampleGames, "--game", "pick3", "--count", "100000"},
      {kRngStream, "--count", "1"},
      {kRngStream}};
  for (const auto& argv : runs) {
    ProcessResult run = testing::WriteOutputTo(argv, full);
    SCOPED_TRACE(argv[0] + " " + std::to_string(argv.size() - 1) + " arguments");
    EXPECT_EQ(run.exit_status, 1);
    // This must come before the search, whose expected text has the newline directly after
    // "device".
    std::erase(run.err, '\r');  // the line ends as the system ends a line of text
    EXPECT_NE(run.err.find(": cannot write to standard output: No space left on device\n"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
}

TEST(AuditToolsTest, HelpPrintsUsageAndSucceeds) {
  for (const auto& tool : {kSampleGames, kRngStream}) {
    const auto run = RunProcess({tool, "--help"});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_NE(run.out.find("usage: "), std::string::npos);
    EXPECT_EQ(run.err, "");
  }
}

struct BadArguments {
  std::string tool;
  std::vector<std::string> args;
  std::string complaint;
};

// GoogleTest finds this by argument type and uses it to show a case as its command line. The
// folder is cut off; a path without a slash gives npos + 1 = 0 and is kept whole.
void PrintTo(const BadArguments& c, std::ostream* os) {
  *os << c.tool.substr(c.tool.rfind('/') + 1);
  for (const std::string& arg : c.args) *os << ' ' << arg;
}

class BadArgumentsTest : public ::testing::TestWithParam<BadArguments> {};

// Each complaint is a fragment that the first error line must contain. The limits are tried from
// both sides: 0 is just below the lowest count, 1000000000001 is one above 10^12, and the
// twenty-digit number does not even fit in 64 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadArgumentsTest,
    ::testing::Values(
        BadArguments{kSampleGames, {"--game", "keno", "--count", "5"}, "unknown game 'keno'"},
        BadArguments{kSampleGames, {"--count", "5"}, "--game is missing"},
        BadArguments{kSampleGames, {"--game", "lotto"}, "--count is missing"},
        BadArguments{kSampleGames, {"--game", "lotto", "--count"}, "needs a value"},
        BadArguments{kSampleGames, {"--game", "lotto", "--count", "-3"}, "not '-3'"},
        BadArguments{kSampleGames, {"--game", "lotto", "--count", "0"}, "not '0'"},
        BadArguments{kSampleGames, {"--game", "lotto", "--count", "ten"}, "not 'ten'"},
        BadArguments{kSampleGames, {"--game", "lotto", "--count", "1000000000001"}, "10^12"},
        BadArguments{kSampleGames,
                     {"--game", "lotto", "--count", "5", "--seed", "1"},
                     "unknown option '--seed'"},
        BadArguments{kSampleGames,
                     {"--game", "lotto", "--count", "5", "extra"},
                     "unexpected argument 'extra'"},
        BadArguments{kRngStream, {"--count", "0"}, "not '0'"},
        BadArguments{kRngStream, {"--count", "-1"}, "not '-1'"},
        BadArguments{kRngStream, {"--count", "1e3"}, "not '1e3'"},
        BadArguments{kRngStream, {"--count", "99999999999999999999"}, "10^12"},
        BadArguments{kRngStream, {"--reseed-every", "0"}, "--reseed-every"},
        BadArguments{kRngStream, {"--reseed-every"}, "needs a value"},
        BadArguments{kRngStream, {"--verbose"}, "unknown option '--verbose'"}),
    [](const auto& instance) {
      const bool sample = instance.param.tool == kSampleGames;
      // The index makes the names unique, as GoogleTest requires. It runs over the whole list, so
      // after ten sample cases, 0 to 9, the first stream case is RngStream10.
      return std::string(sample ? "SampleGames" : "RngStream") + std::to_string(instance.index);
    });

TEST_P(BadArgumentsTest, OneLineThenUsageOnStandardErrorAndStatus2) {
  const BadArguments& c = GetParam();
  std::vector<std::string> argv{c.tool};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const ProcessResult run = RunProcess(argv);
  EXPECT_EQ(run.exit_status, 2);
  EXPECT_EQ(run.out, "");
  const std::string first_line = run.err.substr(0, run.err.find('\n'));
  EXPECT_NE(first_line.find(c.complaint), std::string::npos) << run.err;
  // The usage text must start right after the first newline: a complaint of 30 characters has its
  // newline at 30 and "usage: " at 31.
  EXPECT_EQ(run.err.compare(first_line.size() + 1, 7, "usage: "), 0) << run.err;
}

}  // namespace
}  // namespace drawmate
