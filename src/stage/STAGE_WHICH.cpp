/*
 * Runs a timed quiz with four slots, one showing the real character and three showing fakes, and
 * gives a point for tapping the real one. setRandWaku deals the faces, tapped marks every slot and
 * begins a one-second wait, and runPlay then clears the marks and deals again.
 */
#include <array>

#include "common/MyUtil.h"
#include "lib/SoundMaster.h"
#include "stage/BonusStage.h"

namespace {

/// Picking the real one from among three impostors.
class STAGE_WHICH : public BonusStage {
 public:
  STAGE_WHICH() : BonusStage("WHICH", Kind::Timed, {"SE_UDE_MOVE", "SE_PINPON", "SE_BUBOO"}) { clearMarks(); }

 private:
  static constexpr int STEP_HANTEI_ANIM = 5;
  static constexpr int WAKU_MAX = 4, CHARACTER_MAX = 4, FACE_MAX = 4;
  static constexpr int LEVEL_UP_SECONDS = 19;

  // The icons and frames are looked up inside overlay, so overlay must stay declared before them.
  struct Slot {
    int no;
    Clip &opening, &answer, &overlay;
    Clip& seikaiIconMC = overlay.clip("_seikaiIconMC");
    Clip& hazureIconMC = overlay.clip("_hazureIconMC");
    Clip& seikaiWakuMC = overlay.clip("_seikaiWakuMC");
    Clip& hazureWakuMC = overlay.clip("_hazureWakuMC");
  };

  std::array<Slot, WAKU_MAX> slots{slot(1), slot(2), slot(3), slot(4)};
  int activeCharNo = 0, activeCorrectNo = 0;
  bool isLevelUp = false;

  Slot slot(int no) {
    const std::string n = std::to_string(no);
    return {no, idling("_waku" + n + "OpMC"), hidden(button("_hitArea" + n + "MC", no)), picture("_waku" + n + "MC")};
  }

  bool runOpening() override { return finished(slots.front().opening); }

  void beginPlay() override {
    for (const Slot& each : slots) {
      dismiss({each.opening});
      each.answer.show();
    }
    setRandWaku();
  }

  void runPlay() override {
    // countLoop is called first, so time runs on while the marks are shown. Once it returns false
    // no new faces are dealt, and the marks stay until continuePlay clears them.
    if (!countLoop() || animStat != STEP_HANTEI_ANIM || !waited(1)) return;
    clearMarks();
    setRandWaku();
    changeAnimStat(STEP_TAIKI);
  }

  // Once set, the flag stays set, and from the next deal each slot has a character of its own.
  void secondPassed() override { isLevelUp |= keikaCnt >= LEVEL_UP_SECONDS * fps(); }

  void continuePlay() override {
    clearMarks();
    startCountDown();
  }

  // Draws until the number changes. A last of 0, as before the first deal, excludes nothing; max
  // must be at least 2, or the loop might never end.
  static int drawOtherThan(int last, int max) {
    int drawn = last;
    while (drawn == last) drawn = MyUtil::xGetRandom(1, max);
    return drawn;
  }

  // An answer clip holds each character in turn: the real one, then the three fakes.
  void setRandWaku() {
    activeCharNo = drawOtherThan(activeCharNo, CHARACTER_MAX);
    activeCorrectNo = drawOtherThan(activeCorrectNo, WAKU_MAX);
    for (const Slot& each : slots) {
      // Adding FACE_MAX keeps the remainder from going negative. With slot 3 correct, slots 1 to 4
      // get variants 3, 4, 1 and 2, and variant 1 is the real one. Variant 3 of character 2 is
      // frame 7.
      const int variant = (each.no - activeCorrectNo + FACE_MAX) % FACE_MAX + 1;
      const int character = isLevelUp ? each.no : activeCharNo;
      mcStop(each.answer, variant + FACE_MAX * (character - 1));
    }
  }

  void tapped(int slotNo) override {
    const bool right = slotNo == activeCorrectNo;
    for (const Slot& each : slots) {
      const bool real = each.no == activeCorrectNo;
      Clip& icon = real ? each.seikaiIconMC : each.hazureIconMC;
      icon.show();
      // A right answer animates only the real slot's icon, a wrong one all four.
      if (real || !right) icon.play();
      each.overlay.show();
      if (each.no == slotNo) (right ? each.seikaiWakuMC : each.hazureWakuMC).show();
    }
    if (right) addPoint(1);
    sound().playSE(right ? "SE_PINPON" : "SE_BUBOO");
    beginWait(STEP_HANTEI_ANIM);
  }

  void clearMarks() {
    for (const Slot& each : slots) {
      rewind({each.seikaiIconMC, each.hazureIconMC, each.seikaiWakuMC, each.hazureWakuMC});
      each.overlay.hide();
    }
  }
};

const runtime::ClipClass<STAGE_WHICH> registered("STAGE_WHICH");

}  // namespace
