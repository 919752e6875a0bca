/*
 * Feeds a pacer made-up clock values and checks that it gives out ticks at the asked rate without
 * making up for a pause or a stall.
 */
#include "desktop/FramePacer.h"

#include <gtest/gtest.h>

namespace {

TEST(FramePacer, KeepsTheRateWhenDrawingIsSlow) {
  for (const int msPerLoop : {1, 16, 50, 100}) {
    FramePacer pacer;
    int ticks = 0;
    // 10.02 seconds at 24 a second make 240.48, hence 241 give or take one.
    for (int now = 0; now <= 10'020; now += msPerLoop) ticks += pacer.takeDue(now, 24);
    EXPECT_NEAR(ticks, 241, 1) << msPerLoop;
  }
}

TEST(FramePacer, DoesNotRushThroughAPauseOrAStall) {
  FramePacer pacer;
  pacer.takeDue(0, 24);
  EXPECT_EQ(pacer.takeDue(500, 0), 0);
  EXPECT_FALSE(pacer.nextDueMs());
  EXPECT_EQ(pacer.takeDue(60'000, 24), 1);

  EXPECT_LE(pacer.takeDue(70'000, 24), FramePacer::MOST_TICKS_AT_ONCE);
  EXPECT_EQ(pacer.takeDue(70'001, 24), 0);
}

}  // namespace
