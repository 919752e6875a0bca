// The rows are played so in "Damage.<tag>" (support/Damage.h).
#include "support/Damage.h"

#include "system/SceneClass.h"

TEST_F(DamageTest, TheMenusAreDrawnAsAWhole) {
  start();
  watch();
  playTutorial();
  run("tap _footerMC._pageMC2; wait 30; tap _footerMC._pageMC1; wait 30");
  run("tap _seriesBtn; wait 20; tap YelmoraPop._closeBtn; wait 20; tap _stickerBtn");
  untilScene(SceneClass::StickerScene);
  run("tap _page1._stickerMC1; wait 20; tap 320,80; wait 20; tap _footerMC._pageMC2; wait 30");
  expectSameAsWhole("menus");
  EXPECT_GT(framesCompared(), 20);
}
