/*
 * Runs a timed bonus round in which a tap sends a hand to one of eleven slots, and what that slot
 * holds when the hand grasps decides the points. A wave puts one star, sometimes with burrs beside
 * it, into distinct slots, and the next wave comes once the star's slot is empty. activeHandNo and
 * activeStarNo index the clip arrays, whose element 0 stays null, so beginPlay must deal a wave
 * before runPlay reads them. Grasping a burr moves play into a shock step, during which no hand is
 * judged.
 */
#include <algorithm>
#include <array>
#include <utility>

#include "Main.h"
#include "common/MyUtil.h"
#include "lib/SoundMaster.h"
#include "mc/BonusStarMC.h"
#include "stage/BonusStage.h"
#include "system/MyClickManager.h"

namespace {

/// The hero is tall enough to pick the stars, but chestnut burrs twinkle among them.
class STAGE_HOSHI : public BonusStage {
 public:
  STAGE_HOSHI() : BonusStage("HOSHI", Kind::Timed, {"SE_NEEDLE", "SE_GOOD", "SE_UDE_MOVE"}) {
    for (int n = 1; n <= HOSHI_MAX; ++n) {
      HAND_NORMAL_ARR[n] = &waiting("_shHand" + std::to_string(n) + "MC");
      HOSHI_VEC[n] = &child<BonusStarMC>("_star" + std::to_string(n) + "MC");
      HOSHI_VEC[n]->setChildTapsEnabled(false);
      pushAnimMC(*HOSHI_VEC[n]);
      // The handler copies n, so each slot keeps its own number after the loop has moved on.
      main.myClickManager->addEventListenerDown(
          *HOSHI_VEC[n], [this, n](const auto&) { buttonFlg = n; }, lifetime());
    }
  }

 private:
  using Held = BonusStarMC::Kind;
  static constexpr int STEP_IGAGURI_DELAY = 5;
  static constexpr int HOSHI_MAX = 11, CENTRAL_SLOT = 6, HASSEI_RATE = 3, RAINBOW_RATE = 10;
  static constexpr int STAR_POINT = 5, RAINBOW_POINT = 15, BURR_POINT = -20;
  static constexpr double SHOCK_SECONDS = 1.5;

  Clip& shOpMC = idling("_shOpMC");
  Clip& shFaceMC = hidden(picture("_shFaceMC"));
  Clip& kuriAnimMC = standing("_kuriAnimMC");
  // Both by slot number, from 1.
  std::array<BonusStarMC*, HOSHI_MAX + 1> HOSHI_VEC{};
  std::array<Clip*, HOSHI_MAX + 1> HAND_NORMAL_ARR{};
  std::vector<int> HOSHI_ARR;  ///< The slots of the wave; the first holds its star.
  int activeStarNo = 0, activeHandNo = 0, graspingNo = 0, starNum = 0;

  bool runOpening() override { return finished(shOpMC); }

  void beginPlay() override { setRandStar(); }

  void continuePlay() override {
    // Zero means that no hand has been sent yet, and shockHand() would then go through a null
    // entry.
    if (activeHandNo > 0 && shockHand().visible()) endShock();
    startCountDown();
  }

  void runPlay() override {
    for (const int n : HOSHI_ARR) HOSHI_VEC[n]->playLoop();
    if (animStat == STEP_IGAGURI_DELAY) return runShock();
    if (HOSHI_VEC[activeStarNo]->getStat() == Held::Empty) setRandStar();
    // Only a change counts as a grasp: with hand 4, graspingNo goes from 0 to 4 on the first
    // HANTEI frame and the slot is judged, while 4 to 4 on the next frame does nothing.
    const int grasping = activeHandNo > 0 && hand().currentLabel() == "HANTEI" ? activeHandNo : 0;
    // The first frame after a pause finds the hand where it was, and must not judge it again.
    if (std::exchange(graspingNo, grasping) != grasping && grasping > 0) judge(*HOSHI_VEC[grasping]);
    countLoop();
  }

  void tapped(int slot) override {
    changeHand(slot);
    sound().playSE("SE_BUTTON");
  }

  void setRandStar() {
    for (const int n : HOSHI_ARR) HOSHI_VEC[n]->_end();
    HOSHI_ARR.clear();
    const size_t size = MyUtil::xGetRandom(1, HASSEI_RATE);
    while (HOSHI_ARR.size() < size) {
      const int n = MyUtil::xGetRandom(1, HOSHI_MAX);
      // activeStarNo still names the previous wave's star here, so neither a star nor a burr comes
      // straight back to that slot.
      if (n != activeStarNo && std::ranges::count(HOSHI_ARR, n) == 0) HOSHI_ARR.push_back(n);
    }
    activeStarNo = HOSHI_ARR.front();
    // Runs 1 to 9 and then 0, so the tenth wave brings the rainbow star.
    starNum = (starNum + 1) % RAINBOW_RATE;
    const Held star = starNum == 0 ? Held::Rainbow : Held::Star;
    for (const int n : HOSHI_ARR) HOSHI_VEC[n]->_start(n == activeStarNo ? star : Held::Burr);
  }

  void changeHand(int slot) {
    // hand() looks up activeHandNo, so the old hand must be hidden before the new slot is stored.
    activeHandNo > 0 ? hand().hide() : replace(shOpMC, shFaceMC);
    activeHandNo = slot;
    start({hand()});
    shFaceMC.gotoAndStop(slot <= CENTRAL_SLOT ? "LEFT_NORMAL" : "RIGHT_NORMAL");
  }

  void judge(BonusStarMC& slot) {
    if (slot.getStat() == Held::Empty) return;
    dropTap();
    if (slot.getStat() == Held::Burr) return beginShock(slot);
    slot.getAnimStart();
    // The kind is read after getAnimStart, so a rainbow earns its 15 points only if that call
    // leaves the kind in place.
    addPoint(slot.getStat() == Held::Rainbow ? RAINBOW_POINT : STAR_POINT);
    sound().playSE("SE_GOOD");
  }

  void beginShock(BonusStarMC& slot) {
    kuriAnimMC.playAll();
    for (Clip& normal : normalHands()) hidden(normal).gotoAndStop("FUKKI");
    hand().gotoAndStop("FUKKI");
    start({shockHand()});
    shFaceMC.gotoAndStop(side() + "_TEAR");
    slot.minusAnimStart();
    addPoint(BURR_POINT);
    beginWait(STEP_IGAGURI_DELAY);
    sound().playSE("SE_NEEDLE");
  }

  void runShock() {
    // Called ahead of the countLoop test, so the wait is polled on each frame of the shock.
    const bool over = waited(SHOCK_SECONDS);
    if (!countLoop() || !over) return;
    endShock();
    changeAnimStat(STEP_TAIKI);
  }

  void endShock() {
    hand().playAll();
    dismiss({shockHand()});
    for (Clip& normal : normalHands()) normal.show();
    shFaceMC.gotoAndStop(side() + "_NORMAL");
  }

  Clip& hand() const { return *HAND_NORMAL_ARR[activeHandNo]; }

  Clip& shockHand() const { return hand().clip("_shockHandMC"); }

  std::vector<std::reference_wrapper<Clip>> normalHands() const {
    if (activeHandNo == CENTRAL_SLOT) return {hand().clip("_normalHand1MC"), hand().clip("_normalHand2MC")};
    return {hand().clip("_normalHandMC")};
  }

  // Forms the first half of a face label: slot 5 gives LEFT, 6 CENTRAL and 7 RIGHT.
  std::string side() const {
    return activeHandNo == CENTRAL_SLOT ? "CENTRAL" : activeHandNo < CENTRAL_SLOT ? "LEFT" : "RIGHT";
  }
};

const runtime::ClipClass<STAGE_HOSHI> registered("STAGE_HOSHI");

}  // namespace
