/*
 * Offers three instruments: two are dropped on the hero and lead to bad endings, while a tap on
 * the third clears the stage. The recorder is in hand from the start, and the pianica comes out of
 * a case that takes two separate taps. Each ending then follows the labels in the hero's clip,
 * which time the music and, in the bad endings, the result as well.
 */
#include "lib/SoundMaster.h"
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The music lesson. Recorder and pianica are too small for the hero; the long horn over his head is just right.
class STAGE_MUSIC : public STAGE_BASE {
 public:
  STAGE_MUSIC() : STAGE_BASE("MUSIC", ITEM_NO_PIANIKA) {}

 private:
  enum Item { ITEM_NO_FUE = 1, ITEM_NO_PIANIKA };
  enum Tap { TAP_CASE = 1, TAP_HORN = 100 };
  enum Ending { BAD_END_FUE = 1, BAD_END_PIANIKA };
  enum Step { STEP_TAIKI = 1, STEP_RENDA_TAIKI, STEP_FUE = 100, STEP_PIANIKA = 200, STEP_HORN = 300 };
  enum CaseFrame { CASE_CLOSED = 1, CASE_OPEN, CASE_EMPTY };
  static constexpr int HORN_TAKEN = 2;

  Clip& shTaikiMC = picture("_shTaikiMC");
  Clip& shFueMC = waiting("_shFueMC");
  Clip& shPianikaMC = waiting("_shPianikaMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& mobFueFaleMC = standing("_mobFueFaleMC");
  Clip& mobFueClearMC = waiting("_mobFueClearMC");
  Clip& mobPianikaFaleMC = standing("_mobPianikaFaleMC");
  Clip& mobPianikaClearMC = waiting("_mobPianikaClearMC");
  Clip& pianikaMC = picture("_pianikaMC");
  Clip& pianikaHitAreaMC = tapArea("_pianikaHitAreaMC", TAP_CASE);
  Clip& hornMC = tapArea("_hornMC", TAP_HORN);
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");

  // The recorder is handed over at once, so a bad ending is within reach before anything is
  // tapped.
  void _start() override { getNoPopItem(ITEM_NO_FUE); }

  void runStep() override {
    switch (animStat) {
      case STEP_RENDA_TAIKI:
        // A double tap only opens the case.
        if (waited(0.4)) changeAnimStat(STEP_TAIKI);
        break;
      case STEP_FUE:
        return playBadly(shFueMC, "BAD1");
      case STEP_PIANIKA:
        return playBadly(shPianikaMC, "BAD2");
      case STEP_HORN:
        return playHorn();
    }
  }

  void tapped(int code) override {
    if (code == TAP_HORN) return reachForHorn();
    // The case's current frame is its only state: closed, the tap opens it and starts a short
    // wait; open, the tap empties it and removes the area.
    if (pianikaMC.currentFrame() == CASE_CLOSED) {
      mcStop(pianikaMC, CASE_OPEN);
      soundControler("SE_FUTA");
      beginWait(STEP_RENDA_TAIKI);
    } else {
      mcStop(pianikaMC, CASE_EMPTY);
      pickUp(ITEM_NO_PIANIKA, {pianikaHitAreaMC});
    }
  }

  bool dropped(const ItemMC& item) override {
    if (!lands(item, shSwipeHitAreaMC)) return false;
    const bool recorder = item.itemNo() == ITEM_NO_FUE;
    park(shSwipeHitAreaMC);
    replace(shTaikiMC, recorder ? shFueMC : shPianikaMC);
    start({mobFueFaleMC, mobPianikaFaleMC});
    soundControler("SE_PAKA");
    sound().stopFadeBGM();
    // The stickers run 1 and 2 here and 3 for the clear.
    recorder ? beginEnding(BAD_END_FUE, 1, STEP_FUE) : beginEnding(BAD_END_PIANIKA, 2, STEP_PIANIKA);
    return true;
  }

  // Shared by both wrong instruments, which use the same music and differ in clip and tag. The
  // result comes at its own label, without waiting for the clip's end.
  void playBadly(const Clip& hero, const char* tag) {
    const std::string& label = hear(hero);
    if (label == "MUSIC_START") changeMusic("BGM_PIANIKA");
    if (label == "MUSIC_STOP") sound().stopFadeBGM();
    if (label == "RESULT_START") gotoResult(tag);
  }

  void reachForHorn() {
    // Comes before the replacements, so it cannot affect the clips they start.
    stopAll();
    replace(mobFueFaleMC, mobFueClearMC);
    replace(mobPianikaFaleMC, mobPianikaClearMC);
    replace(shTaikiMC, shClearMC);
    soundControler("SE_CHAR_TAP");
    beginEnding(CLEAR_END, 3, STEP_HORN);
  }

  void playHorn() {
    const std::string& label = hear(shClearMC);
    // The horn on the wall stays as it is until the hero's clip reaches this label, so it does not
    // vanish before he takes it.
    if (label == "GET_HORN") {
      mcStop(hornMC, HORN_TAKEN);
      sound().stopFadeBGM();
      soundControler("SE_PAKA");
    }
    if (label == "MUSIC_START") changeMusic("BGM_HORN");
    // Unlike the bad endings, the clear has no result label; it goes on one second after the clip
    // ends.
    if (outlasted(shClearMC, 1)) gotoResult("CLEAR1");
  }
};

const runtime::ClipClass<STAGE_MUSIC> registered("STAGE_MUSIC");

}  // namespace
