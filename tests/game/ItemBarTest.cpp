/*
 * Checks the bar of found items through a probe stage: what is in it, in which order, and when it
 * rises and falls. Items come in by hold() or by a flag on the probe and leave by a drag, which
 * the probe accepts or refuses. The scene serves drops and flags as frames pass, so the number of
 * frames between two actions is part of what is tested.
 */
#include <gmock/gmock.h>

#include "game/ProbeTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class ItemBarTest : public ProbeTest {
 protected:
  ItemBarTest() { startProbe("KASA"); }

  // Leaves the item in the hand, so the caller decides how the drag ends.
  void pickUp(int item, runtime::Point to) {
    press(scene().slotOfItem(item)->stageBounds().centre());
    frames(2);
    move(to);
    frames(2);
  }
};

TEST_F(ItemBarTest, AFoundItemHoldsTheStageUntilItsPopupHasClosed) {
  probe().getItemNo = 3;
  frames(1);
  const int loops = probe().loops, clock = frameOf("_clockMC");
  seconds(2);
  EXPECT_EQ(probe().loops, loops);
  EXPECT_EQ(frameOf("_clockMC"), clock);

  run("idle; wait 10");
  EXPECT_THAT(probe().heard, ElementsAre("got 3"));
  EXPECT_GT(frameOf("_clockMC"), clock);
  EXPECT_TRUE(scene().isBarRaised());
}

TEST_F(ItemBarTest, ASixthItemIsIgnored) {
  hold({1, 2, 3, 4, 5});
  probe().getItemNo = 6;
  frames(2);
  EXPECT_FALSE(scene().isItemPopOpen());
  EXPECT_THAT(scene().itemsInBar(), ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(ItemBarTest, ARefusedItemGoesBackAndAUsedOneLeavesNoGap) {
  hold({4, 2, 7, 1});
  probe().accepts = false;
  pickUp(2, {300, 500});
  release({300, 500});
  frames(2);
  // The drop is judged 50 above the pointer: released at 500, it counts at 450. Hence the drags to
  // 300,450 elsewhere.
  EXPECT_EQ(probe().lastDrop, (runtime::Point{300, 450}));
  EXPECT_THAT(scene().itemsInBar(), ElementsAre(4, 2, 7, 1));

  probe().accepts = true;
  run("drag 2 300,450");
  hold({5});
  EXPECT_THAT(scene().itemsInBar(), ElementsAre(4, 7, 1, 5));
}

TEST_F(ItemBarTest, TheLastItemLowersTheBarUnlessItIsExchanged) {
  hold({1});
  // Dropping item 1 now gives item 2 in return, so the bar is never left empty and stays up.
  probe().exchange = 2;
  run("drag 1 300,450");
  EXPECT_TRUE(scene().isBarRaised());
  run("drag 2 300,450; wait 10");
  EXPECT_THAT(probe().heard, ElementsAre("drop 1", "got 2", "drop 2"));
  EXPECT_FALSE(isShown("_footerMC"));
}

TEST_F(ItemBarTest, ItemsGivenWhileTheBarFallsAreKept) {
  hold({1});
  run("drag 1 300,450");
  // The bar has to be still on its way down here, or the items would come to a lowered bar and
  // prove nothing.
  ASSERT_TRUE(isShown("_footerMC"));
  hold({2, 3});
  probe().footerCheckFlg = STAGE_BASE::FOOTER_DOWN;
  seconds(1);
  EXPECT_THAT(scene().itemsInBar(), ElementsAre(2, 3));
}

TEST_F(ItemBarTest, AnItemDraggedOffTheWindowGoesBack) {
  hold({1, 2});
  pickUp(1, {300, 500});
  ASSERT_THAT(scene().itemsInBar(), ElementsAre(2));
  world().pointerLeave();
  frames(2);
  // Item 1 returns to its old place ahead of 2, not to the end.
  EXPECT_THAT(scene().itemsInBar(), ElementsAre(1, 2));
  EXPECT_THAT(probe().heard, IsEmpty());
}

TEST_F(ItemBarTest, PickingAnotherItemBeforeTheDropIsServedLosesNeither) {
  hold({1, 2});
  probe().accepts = false;
  pickUp(1, {300, 500});
  release({300, 500});
  // No frame passes after the release, so the first drop is still waiting when the second item is
  // picked up.
  pickUp(2, {300, 500});
  release({300, 500});
  frames(2);
  EXPECT_THAT(scene().itemsInBar(), ElementsAre(1, 2));
}

TEST_F(ItemBarTest, CombiningUsesUpItsPartsEvenOneInTheHand) {
  hold({1, 2, 3});
  pickUp(1, {300, 500});
  // The first number is the item made, the others are its parts: 1 and 2 go, 3 moves up and 6
  // joins at the end.
  probe().GOSEI_ARR = {6, 1, 2};
  frames(1);
  EXPECT_THAT(scene().itemsInBar(), ElementsAre(3, 6));
  EXPECT_TRUE(scene().isItemPopOpen());
}
