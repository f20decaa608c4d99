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

TEST(NarrowDeathTest, StopsOnAValueThatDoesNotFit) {
#if !GTEST_HAS_DEATH_TEST
  GTEST_SKIP() << "this build's runtime cannot start a child to watch it die";
#else
  EXPECT_DEATH(Narrow<std::int16_t>(32768), "");
  EXPECT_DEATH(Narrow<std::int16_t>(std::numeric_limits<std::size_t>::max()), "");
  EXPECT_DEATH(Narrow<std::size_t>(-1), "");
#endif
}

}  // namespace
}  // namespace drawmate
