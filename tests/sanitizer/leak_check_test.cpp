// The leak check can see the program's own leaks: an object leaked from inside a
// Qt signal is reported under the options and suppressions the sanitizer tests
// run with, though every frame above the handler belongs to the toolkit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/run_process.h"

using drawmate::testing::RunProcess;

TEST(LeakCheckTest, LeakFromInsideAQtSignalIsReported) {
  const char* options = std::getenv("LSAN_OPTIONS");
  ASSERT_TRUE(options && std::string(options).find("suppressions=") != std::string::npos)
      << "run through the asan test preset, which sets the suppressions under test";

  const auto run = RunProcess({DRAWMATE_LEAK_IN_SIGNAL}, {"QT_QPA_PLATFORM=offscreen"});
  EXPECT_NE(run.exit_status, 0);
  // The object and its private parts point at each other, so the report may call
  // every piece an indirect leak; what matters is that the handler is named.
  const auto report = run.err.find("ERROR: LeakSanitizer: detected memory leaks");
  ASSERT_NE(report, std::string::npos) << run.err;
  EXPECT_NE(run.err.find("in MakeAnObjectAndForgetIt()", report), std::string::npos) << run.err;
}
