#include "base/narrow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace drawmate {
namespace {

TEST(NarrowTest, KeepsEveryValueThatFits) {
  EXPECT_EQ(Narrow<std::int16_t>(32767), 32767);
  EXPECT_EQ(Narrow<std::int16_t>(-32768), -32768);
  EXPECT_EQ(Narrow<std::int16_t>(std::size_t{20}), 20);
  EXPECT_EQ(Narrow<std::size_t>(std::int16_t{49}), 49u);
  static_assert(Narrow<std::int16_t>(std::int64_t{-1}) == -1);
}

// A build whose runtime cannot start a child to watch it die (WebAssembly under
// node) checks the same stops in tests/web/stops_test.cpp.
#if GTEST_HAS_DEATH_TEST
TEST(NarrowDeathTest, StopsOnAValueThatDoesNotFit) {
  EXPECT_DEATH(Narrow<std::int16_t>(32768), "");
  EXPECT_DEATH(Narrow<std::int16_t>(std::numeric_limits<std::size_t>::max()), "");
  EXPECT_DEATH(Narrow<std::size_t>(-1), "");
}
#endif

}  // namespace
}  // namespace drawmate
