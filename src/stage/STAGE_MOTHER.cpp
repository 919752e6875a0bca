/*
 * Runs a three-floor puzzle that ends when one of three pupils is picked. The clear needs two
 * things to be true at that moment: the mother has appeared, set by way of the good notice, and
 * the curtain is open, which requires three parents to walk off from right to left. The good
 * notice comes out of a locker that takes two taps. Longer actions leave the idle step through
 * beginAction and come back with backToIdle when runStep sees their clip finish. The bad notice
 * leads to a peek at the wrong floor, which earns a sticker and lets play go on.
 */
#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The open class. The hero's mother, taller than the school, is looking in at the wrong floor.
class STAGE_MOTHER : public STAGE_BASE {
 public:
  STAGE_MOTHER() : STAGE_BASE("MOTHER", ITEM_NO_GOOD_NOTICE) {}

 private:
  enum Item { ITEM_NO_BAD_NOTICE = 1, ITEM_NO_GOOD_NOTICE };
  enum Tap {
    TAP_BAD_NOTICE = 1,
    TAP_GOOD_NOTICE,
    TAP_HANDLE,
    TAP_CARTAIN,
    TAP_MEGANE = 10,
    TAP_HEROIN,
    TAP_SH,
    TAP_MOB_RIGHT,
    TAP_MOB_CENTRAL,
    TAP_MOB_LEFT
  };
  // Both wrong pupils count as one ending, but each has its own sticker, step and result tag.
  enum Ending { BAD_END_OTHER_STUDENT = 1, BAD_END_NO_MOTHER };
  enum Sticker { STICKER_MEGANE = 1, STICKER_HEROIN, STICKER_NO_MOTHER, STICKER_NOZOKI, STICKER_CLEAR };
  // Numbered from the top down, so the difference between two floors is the number of downward
  // scrolls: from TOP_FLOOR to GROUND_FLOOR it is 2.
  enum Tile { TOP_FLOOR = 1, MIDDLE_FLOOR, GROUND_FLOOR };
  enum Step {
    STEP_TAIKI = 1,
    STEP_GETABAKO_MOVE = 3,
    STEP_CARTAIN_MOVE,
    STEP_MOTHER_NOTICE,
    STEP_MOTHER_NOZOKI,
    STEP_MOTHER_APPEAR,
    STEP_MEGANE_BAD = 100,
    STEP_HEROIN_BAD = 200,
    STEP_NO_MOTHER = 300,
    STEP_CLEAR = 400
  };
  // Frame 1 is the parents' resting pose, so their movements are played from frame 2. The locker
  // has its own frame 2, the empty one.
  static constexpr int FIRST_MOVING_FRAME = 2, EMPTY_LOCKER_FRAME = 2;

  Clip& motherNormalMC = idling("_motherNormalMC");
  Clip& motherNoticeMC = waiting("_motherNoticeMC");
  Clip& motherNozokiMC = waiting("_motherNozokiMC");
  Clip& motherAppearMC = waiting("_motherAppearMC");
  Clip& motherClearMC = waiting("_motherClearMC");
  Clip& motherBodyMC = standing("_motherBodyMC");
  Clip& motherSwipeHitAreaMC = dropZone("_motherSwipeHitAreaMC");

  // Each pupil has a normal clip and one clip per outcome. A pick hides all three normal clips and
  // starts the set that belongs to it.
  Clip& shNormalMC = picture("_shNormalMC");
  Clip& shLoseMeganeMC = waiting("_shLoseMeganeMC");
  Clip& shLoseHeroinMC = waiting("_shLoseHeroinMC");
  Clip& shNoMotherMC = waiting("_shNoMotherMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& meganeNormalMC = picture("_meganeNormalMC");
  Clip& meganeHappyoMC = waiting("_meganeHappyoMC");
  Clip& meganeLoseShMC = waiting("_meganeLoseShMC");
  Clip& meganeLoseHeroinMC = waiting("_meganeLoseHeroinMC");
  Clip& heroinNormalMC = picture("_heroinNormalMC");
  Clip& heroinHappyoMC = waiting("_heroinHappyoMC");
  Clip& heroinLoseShMC = waiting("_heroinLoseShMC");
  Clip& heroinLoseMeganeMC = waiting("_heroinLoseMeganeMC");
  Clip& deskShNormalMC = picture("_deskShNormalMC");
  Clip& deskShNoMotherMC = waiting("_deskShNoMotherMC");
  Clip& deskShClearMC = waiting("_deskShClearMC");
  Clip& deskMeganeNormalMC = picture("_deskMeganeNormalMC");
  Clip& deskMeganeHappyoMC = waiting("_deskMeganeHappyoMC");
  Clip& deskHeroinNormalMC = picture("_deskHeroinNormalMC");
  Clip& deskHeroinHappyoMC = waiting("_deskHeroinHappyoMC");
  Clip& parentMeganeNormalMC = picture("_parentMeganeNormalMC");
  Clip& parentMeganeHapphoMC = waiting("_parentMeganeHapphoMC");
  Clip& parentHeroinNormalMC = picture("_parentHeroinNormalMC");
  Clip& parentHeroinHapphoMC = waiting("_parentHeroinHapphoMC");
  Clip& teacherHandMeganeMC = waiting("_teacherHandMeganeMC");
  Clip& teacherHandHeroinMC = waiting("_teacherHandHeroinMC");
  Clip& teacherHandShMC = waiting("_teacherHandShMC");
  Clip& fukidashiMeganeMC = waiting("_fukidashiMeganeMC");
  Clip& fukidashiHeroinMC = waiting("_fukidashiHeroinMC");
  Clip& fukidashiShMC = waiting("_fukidashiShMC");
  Clip& meganeHitAreaMC = tapArea("_meganeHitAreaMC", TAP_MEGANE);
  Clip& heroinHitAreaMC = tapArea("_heroinHitAreaMC", TAP_HEROIN);
  Clip& shHitAreaMC = tapArea("_shHitAreaMC", TAP_SH);

  // The central and left parents have two clips each: a bump for a blocked way, visible from the
  // start, and a walk that stays hidden until the way is free. The right one has nobody in front
  // and needs no bump.
  Clip& mobParentRightMC = standing("_mobParentRightMC");
  Clip& mobParentCentralCrashMC = picture("_mobParentCentralCrashMC");
  Clip& mobParentCentralMC = hidden(picture("_mobParentCentralMC"));
  Clip& mobParentLeftCrashMC = picture("_mobParentLeftCrashMC");
  Clip& mobParentLeftMC = hidden(picture("_mobParentLeftMC"));
  Clip& cartainRightMC = standing("_cartainRightMC");
  Clip& cartainLeftMC = standing("_cartainLeftMC");
  Clip& mobRightHitAreaMC = tapArea("_mobRightHitAreaMC", TAP_MOB_RIGHT);
  Clip& mobCentralHitAreaMC = tapArea("_mobCentralHitAreaMC", TAP_MOB_CENTRAL);
  Clip& mobLeftHitAreaMC = tapArea("_mobLeftHitAreaMC", TAP_MOB_LEFT);
  Clip& cartainHitAreaMC = tapArea("_cartainHitAreaMC", TAP_CARTAIN);

  Clip& getabakoLeftMC = picture("_getabakoLeftMC");
  Clip& getabakoRightMC = picture("_getabakoRightMC");
  Clip& getabakoRightMoveMC = waiting("_getabakoRightMoveMC");
  Clip& noticeMC = picture("_noticeMC");
  Clip& noticeBadHitAreaMC = tapArea("_noticeBadHitAreaMC", TAP_BAD_NOTICE);
  Clip& noticeGoodHitAreaMC = hidden(tapArea("_noticeGoodHitAreaMC", TAP_GOOD_NOTICE));
  Clip& handleHitAreaMC = tapArea("_handleHitAreaMC", TAP_HANDLE);

  // isMother and isCartainOpen are set when the animation has finished, not on the tap or drop,
  // and pickHero reads both. handleFlg tells the first tap on the locker from the second.
  bool isMother = false, isCartainOpen = false, handleFlg = false;
  int moveCnt = 0;

  void _start() override {
    // These clips must stand still at first. A bump clip left playing would make moveParent refuse
    // taps, and a walk clip left playing would count as a parent already out of the way.
    for (Clip* parent : {&mobParentCentralCrashMC, &mobParentCentralMC, &mobParentLeftCrashMC, &mobParentLeftMC}) {
      parent->stop();
    }
  }

  void runStep() override {
    switch (animStat) {
      case STEP_GETABAKO_MOVE:
        // The good notice cannot be tapped until the locker has finished moving.
        if (!finished(getabakoRightMoveMC)) break;
        noticeGoodHitAreaMC.show();
        soundControler("SE_GARAGARA_STOP");
        return backToIdle();
      case STEP_CARTAIN_MOVE:
        if (!finished(cartainRightMC)) break;
        isCartainOpen = true;
        soundControler("SE_CURTAIN_STOP");
        return backToIdle();
      case STEP_MOTHER_NOTICE:
        // badEndNo, set in dropped, tells the notices apart: CLEAR_END means the good one and one
        // floor down, anything else means two floors down.
        if (finished(motherNoticeMC)) badEndNo == CLEAR_END ? goToMiddleFloor() : goToGroundFloor();
        break;
      case STEP_MOTHER_NOZOKI:
        if (!finished(motherNozokiMC)) break;
        dismiss({motherNozokiMC});
        // Puts the mother back as she was, so that the other notice can still be tried.
        motherNormalMC.show();
        return backToIdle();
      case STEP_MOTHER_APPEAR:
        if (!finished(motherAppearMC)) break;
        isMother = true;
        return backToIdle();
      case STEP_MEGANE_BAD:
        // The chosen pupil's clip is heard for its cues, while the hero's clip decides when the
        // result comes.
        hear(meganeHappyoMC);
        if (finished(shLoseMeganeMC)) gotoResult("BAD1");
        break;
      case STEP_HEROIN_BAD:
        hear(heroinHappyoMC);
        if (finished(shLoseHeroinMC)) gotoResult("BAD2");
        break;
      case STEP_NO_MOTHER:
        if (finished(shNoMotherMC)) gotoResult("BAD3");
        break;
      case STEP_CLEAR:
        if (finished(shClearMC)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    switch (code) {
      case TAP_BAD_NOTICE:
        mcStop(getabakoLeftMC, EMPTY_LOCKER_FRAME);
        return pickUp(ITEM_NO_BAD_NOTICE, {noticeBadHitAreaMC});
      case TAP_GOOD_NOTICE:
        return pickUp(ITEM_NO_GOOD_NOTICE, {noticeGoodHitAreaMC, noticeMC});
      case TAP_HANDLE:
        return handleFlg ? turnLever() : openLocker();
      // While the left parent is in the way the tap does nothing and the area stays, so the
      // curtain can be tried again.
      case TAP_CARTAIN:
        if (checkMobLeftMoved()) openCurtain();
        break;
      case TAP_MEGANE:
        return pickMegane();
      case TAP_HEROIN:
        return pickHeroin();
      case TAP_SH:
        return pickHero();
      case TAP_MOB_RIGHT:
        // The right parent does not set off while the central one is still bumping into him.
        if (mobParentCentralCrashMC.isPlaying()) break;
        mobRightHitAreaMC.hide();
        return mobParentRightMC.gotoAndPlay(FIRST_MOVING_FRAME);
      case TAP_MOB_CENTRAL:
        return moveParent(checkMobRightMoved(), mobCentralHitAreaMC, mobParentCentralCrashMC, mobParentCentralMC);
      case TAP_MOB_LEFT:
        return moveParent(checkMobCentralMoved(), mobLeftHitAreaMC, mobParentLeftCrashMC, mobParentLeftMC);
    }
  }

  bool dropped(const ItemMC& item) override {
    if (!lands(item, motherSwipeHitAreaMC)) return false;
    // The good notice closes the zone for good. The bad one leaves it open, and its sticker is
    // given without any ending.
    if (item.itemNo() == ITEM_NO_GOOD_NOTICE) {
      park(motherSwipeHitAreaMC);
      // Serves as a mark for STEP_MOTHER_NOTICE, not as the final ending; a later pick hands its
      // own ending number to beginEnding.
      badEndNo = CLEAR_END;
    } else {
      awardSticker(STICKER_NOZOKI);
    }
    motherNormalMC.hide();
    start({motherNoticeMC});
    beginAction("SE_MEKURI", STEP_MOTHER_NOTICE);
    return true;
  }

  void moveTileEnd() override {
    // The repeating sound starts on arrival at the top floor and stops on the middle one.
    if (tileNowNo == TOP_FLOOR) soundControler("SE_KARIKARI_REPEAT");
    if (tileNowNo == MIDDLE_FLOOR) soundControler("SE_KARIKARI_REPEAT_STOP");
    // Keeps the scroll buttons away while the mother is peeking in; backToIdle follows when that
    // clip ends.
    if (tileNowNo == GROUND_FLOOR && motherNozokiMC.isPlaying()) moveBtnVisible(false);
  }

  // The way is free once the parent ahead is far enough along, not when he has finished. The right
  // one must be past a quarter of his clip: with 40 frames, 10 * 4 is not above 40, so frame 11 is
  // the first to pass. The other two must be past half, frame 21 of 40.
  bool checkMobRightMoved() const { return mobParentRightMC.currentFrame() * 4 > mobParentRightMC.totalFrames(); }
  bool checkMobCentralMoved() const { return mobParentCentralMC.currentFrame() * 2 > mobParentCentralMC.totalFrames(); }
  bool checkMobLeftMoved() const { return mobParentLeftMC.currentFrame() * 2 > mobParentLeftMC.totalFrames(); }

  void beginAction(const std::string& cue, Step step) {
    soundControler(cue);
    leaveIdle(step);
  }

  // Shows the moving locker at rest in place of the still one. It is not started until the second
  // tap reaches turnLever.
  void openLocker() {
    handleFlg = true;
    getabakoRightMC.hide();
    getabakoRightMoveMC.show();
    soundControler("SE_LOCKER_OPEN");
  }

  void turnLever() {
    handleHitAreaMC.hide();
    start({getabakoRightMoveMC});
    beginAction("SE_GARAGARA", STEP_GETABAKO_MOVE);
  }

  /// A parent leaves if the way is free, and otherwise bumps into the next one.
  void moveParent(bool wayIsFree, Clip& hitArea, Clip& bump, Clip& walk) {
    // One bump at a time: a tap during either bump is dropped, so a clip is not restarted halfway.
    if (mobParentCentralCrashMC.isPlaying() || mobParentLeftCrashMC.isPlaying()) return;
    // The area is kept after a bump, so the same parent can be tapped again when the way has
    // cleared.
    if (!wayIsFree) return bump.gotoAndPlay(FIRST_MOVING_FRAME);
    dismiss({hitArea, bump});
    walk.show();
    walk.gotoAndPlay(FIRST_MOVING_FRAME);
  }

  void openCurtain() {
    cartainHitAreaMC.hide();
    start({cartainRightMC, cartainLeftMC});
    beginAction("SE_CURTAIN", STEP_CARTAIN_MOVE);
  }

  void goToMiddleFloor() {
    moveTileDown();
    motherBodyMC.hide();
    start({motherAppearMC});
    changeAnimStat(STEP_MOTHER_APPEAR);
  }

  /// Asks for one scroll on each of two frames running.
  void goToGroundFloor() {
    moveTileDown();
    // The first call returns with the step unchanged, so the next pass comes back here and asks
    // again. With a distance of 2, the second call makes moveCnt 2 and goes on.
    if (++moveCnt < GROUND_FLOOR - TOP_FLOOR) return;
    moveCnt = 0;
    // The same clip plays again if the good notice is dropped later, so it is put back to its
    // beginning.
    rewind({motherNoticeMC});
    start({motherNozokiMC});
    // Sent from here because moveTileEnd sends it just for a stop on the middle floor, and this
    // scroll heads past it.
    soundControler("SE_KARIKARI_REPEAT_STOP");
    changeAnimStat(STEP_MOTHER_NOZOKI);
  }

  // The part common to all three picks. It removes every pupil's normal clip, so the caller must
  // start a replacement for each of the three.
  void pick(Clip& hitArea, Clip& hand, Clip& balloon) {
    dismiss({hitArea, meganeNormalMC, heroinNormalMC, shNormalMC});
    start({hand});
    // The balloon is played but not shown here, unlike the hand, which is started.
    balloon.playAll();
    soundControler("SE_BASHI");
  }

  void pickMegane() {
    pick(meganeHitAreaMC, teacherHandMeganeMC, fukidashiMeganeMC);
    dismiss({parentMeganeNormalMC, deskMeganeNormalMC});
    start({meganeHappyoMC, heroinLoseMeganeMC, shLoseMeganeMC, parentMeganeHapphoMC, deskMeganeHappyoMC});
    beginEnding(BAD_END_OTHER_STUDENT, STICKER_MEGANE, STEP_MEGANE_BAD);
  }

  void pickHeroin() {
    pick(heroinHitAreaMC, teacherHandHeroinMC, fukidashiHeroinMC);
    dismiss({parentHeroinNormalMC, deskHeroinNormalMC});
    start({heroinHappyoMC, meganeLoseHeroinMC, shLoseHeroinMC, parentHeroinHapphoMC, deskHeroinHappyoMC});
    beginEnding(BAD_END_OTHER_STUDENT, STICKER_HEROIN, STEP_HEROIN_BAD);
  }

  void pickHero() {
    pick(shHitAreaMC, teacherHandShMC, fukidashiShMC);
    start({meganeLoseShMC, heroinLoseShMC});
    deskShNormalMC.hide();
    // Both conditions are needed. With the mother there but the curtain closed, the pick still
    // ends in BAD3.
    if (isMother && isCartainOpen) {
      // motherClearMC takes over from the clip in which she arrived.
      motherAppearMC.hide();
      start({shClearMC, deskShClearMC, motherClearMC});
      beginEnding(CLEAR_END, STICKER_CLEAR, STEP_CLEAR);
    } else {
      start({shNoMotherMC, deskShNoMotherMC});
      beginEnding(BAD_END_NO_MOTHER, STICKER_NO_MOTHER, STEP_NO_MOTHER);
    }
  }
};

// Constructing this object ties the name to the class; nothing else here uses it.
const runtime::ClipClass<STAGE_MOTHER> registered("STAGE_MOTHER");

}  // namespace
