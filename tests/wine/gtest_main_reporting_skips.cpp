// The main() of the Windows test programs. Under Wine a program is one ctest
// test, not one per case, so a skipped case would vanish inside a passing test:
// this main ends with kSkippedStatus when cases were skipped and none failed,
// which the test's SKIP_RETURN_CODE turns into a visible skip.
#include <gtest/gtest.h>

namespace {
constexpr int kSkippedStatus = 77;
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (RUN_ALL_TESTS() != 0) return 1;
  return ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? kSkippedStatus : 0;
}
