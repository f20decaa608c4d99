// The count each request of the how-many scroll bar gives, on the design's bar
// and on one whose steps differ, so that a step taken for a page shows.
#include "ui/core/scroll_request.h"

#include <gtest/gtest.h>

#include <string>

namespace drawmate {
namespace {

// From 1 to 20, a step of 2 and a page of 5.
constexpr ScrollDesign kUnevenBar{1, 20, 1, 2, 5};

struct RequestCase {
  const char* name;
  ScrollDesign bar;
  ScrollRequest request;
  int from;
  int to;
};

class NextCountTest : public testing::TestWithParam<RequestCase> {};

TEST_P(NextCountTest, GivesTheCountTheRequestMovesTo) {
  const RequestCase& c = GetParam();
  EXPECT_EQ(NextCount(c.request, c.from, c.bar), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, NextCountTest,
    testing::Values(
        // The design's bar: every step is one, and neither end is passed.
        RequestCase{"RightArrow", kHowManyScroll, ScrollRequest::kLineRight, 7, 8},
        RequestCase{"LeftArrow", kHowManyScroll, ScrollRequest::kLineLeft, 7, 6},
        RequestCase{"TrackRight", kHowManyScroll, ScrollRequest::kPageRight, 7, 8},
        RequestCase{"TrackLeft", kHowManyScroll, ScrollRequest::kPageLeft, 7, 6},
        RequestCase{"LeftArrowAtTheFewest", kHowManyScroll, ScrollRequest::kLineLeft, 1, 1},
        RequestCase{"RightArrowAtTheMost", kHowManyScroll, ScrollRequest::kLineRight, 20, 20},
        RequestCase{"TrackLeftAtTheFewest", kHowManyScroll, ScrollRequest::kPageLeft, 1, 1},
        RequestCase{"TrackRightAtTheMost", kHowManyScroll, ScrollRequest::kPageRight, 20, 20},
        RequestCase{"ToTheFewest", kHowManyScroll, ScrollRequest::kToMin, 13, 1},
        RequestCase{"ToTheMost", kHowManyScroll, ScrollRequest::kToMax, 13, 20},
        RequestCase{"ToTheFewestAtTheFewest", kHowManyScroll, ScrollRequest::kToMin, 1, 1},
        RequestCase{"ToTheMostAtTheMost", kHowManyScroll, ScrollRequest::kToMax, 20, 20},
        // Steps of their own: an arrow moves a step, the track a page, and a
        // move that would pass an end stops at it.
        RequestCase{"UnevenRightArrow", kUnevenBar, ScrollRequest::kLineRight, 10, 12},
        RequestCase{"UnevenLeftArrow", kUnevenBar, ScrollRequest::kLineLeft, 10, 8},
        RequestCase{"UnevenTrackRight", kUnevenBar, ScrollRequest::kPageRight, 10, 15},
        RequestCase{"UnevenTrackLeft", kUnevenBar, ScrollRequest::kPageLeft, 10, 5},
        RequestCase{"UnevenRightArrowPastTheMost", kUnevenBar, ScrollRequest::kLineRight, 19, 20},
        RequestCase{"UnevenLeftArrowPastTheFewest", kUnevenBar, ScrollRequest::kLineLeft, 2, 1},
        RequestCase{"UnevenTrackRightPastTheMost", kUnevenBar, ScrollRequest::kPageRight, 17, 20},
        RequestCase{"UnevenTrackLeftPastTheFewest", kUnevenBar, ScrollRequest::kPageLeft, 4, 1}),
    [](const testing::TestParamInfo<RequestCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace drawmate
