/*
 * Runs a puzzle on a train in which taps clear passengers and luggage away and a tambourine can be
 * dropped on the sleeping man or on the hero. Taps and drops update mobStep and nimotuStep, and
 * the man's waking sets isRemanOut. The start button chooses an ending from the luggage count and
 * that flag, while a drop on the hero begins its own ending at once. runStep then follows the
 * clips of the ending, and in all but the noise ending followStation turns the labels of a station
 * clip into scenery, door and view changes.
 */
#include <array>
#include <string>

#include "mc/ItemMC.h"
#include "stage/STAGE_BASE.h"

namespace {

/// The packed train. The hero has to get off at the next station, and a man sleeps across the door.
class STAGE_TRAIN : public STAGE_BASE {
 public:
  STAGE_TRAIN() : STAGE_BASE("TRAIN", ITEM_NO_TAMBOURINE) {}

 private:
  enum Item { ITEM_NO_TAMBOURINE = 1 };
  enum Tap { TAP_TAMBOURINE = 1, TAP_LUGGAGE_LEFT, TAP_LUGGAGE_CENTRAL, TAP_LUGGAGE_RIGHT, TAP_PASSENGER = 10 };
  enum Ending { BAD_END_COLD = 1, BAD_END_TANA, BAD_END_NOISE };
  enum Step {
    STEP_TAIKI = 1,
    STEP_MOB_MOVE,
    STEP_REMAN_WAKE_UP,
    STEP_NOISE_BAD = 100,
    STEP_COLD_BAD = 200,
    STEP_TANA_BAD = 300,
    STEP_CLEAR = 400
  };
  static constexpr int WAY_OPEN_FRAME = 12, DRIFT = 4, COLD_SECONDS = 16, CLEAR_PAUSE_SECONDS = 3;

  // Pairs a clip with the area that is tapped to move it. Both are references, so a Movable owns
  // neither.
  struct Movable {
    Clip& art;
    Clip& area;
  };

  Clip& shNormalMC = picture("_shNormalMC");
  Clip& shColdMC = waiting("_shColdMC");
  Clip& shTanaMC = waiting("_shTanaMC");
  Clip& shTambourineMC = waiting("_shTambourineMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& mobNormalMC = picture("_mobNormalMC");
  Clip& mobNoiseMC = waiting("_mobNoiseMC");
  Clip& mobClearMC = waiting("_mobClearMC");
  Clip& mobGyugyuMC = waiting("_mobGyugyuMC");
  Clip& rymanNormalMC = picture("_rymanNormalMC");
  Clip& rymanOkiruMC = waiting("_rymanOkiruMC");
  Clip& ekiinTanaMC = waiting("_ekiinTanaMC");
  Clip& friendsClearMC = waiting("_friendsClearMC");
  Clip& tambourineMC = picture("_tambourineMC");
  Clip& tambourineAnimMC = waiting("_tambourineAnimMC");
  Clip& stationStopMC = waiting("_stationStopMC");
  Clip& stationTsukaMC = waiting("_stationTsukaMC");
  Clip& sotoLoopMC = picture("_sotoLoopMC");
  Clip& kumoLoopMC = picture("_kumoLoopMC");
  Clip& tobiraMC = picture("_tobiraMC");
  Clip& dummyRightBtn = picture("_dummyRightBtn");
  Clip& tamborineHitAreaMC = tapArea("_tamborineHitAreaMC", TAP_TAMBOURINE);
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  Clip& rymanSwipeHitAreaMC = dropZone("_rymanSwipeHitAreaMC");
  // The row is cleared in this order, as shiftPassenger goes through it by index. The rack below
  // must keep the order of its tap codes, because tapped turns a code into an index.
  const std::array<Movable, 4> frontRow{passenger("1"), passenger("2"), passenger("3"), passenger("4")};
  const std::array<Movable, 3> rack{luggage("Left", TAP_LUGGAGE_LEFT), luggage("Central", TAP_LUGGAGE_CENTRAL),
                                    luggage("Right", TAP_LUGGAGE_RIGHT)};

  // mobStep is the 1-based number of the passenger whose turn it is, and it stops at 4. nimotuStep
  // counts the pieces of luggage moved.
  int mobStep = 1, nimotuStep = 0;
  bool isRemanOut = false, isGensoku = false, isKasoku = false;

  Movable passenger(const std::string& no) {
    return {standing("_mobTemae" + no + "MC"), hidden(tapArea("_mob" + no + "HitAreaMC", TAP_PASSENGER))};
  }

  Movable luggage(const std::string& place, Tap code) {
    return {standing("_nimotu" + place + "MC"), tapArea("_nimotu" + place + "HitAreaMC", code)};
  }

  void _start() override {
    for (const char* bystanders : {"_mobCentralMC", "_mobTemaeSideMC"}) picture(bystanders);
    // Only the first passenger can be tapped at the start. Each tap then uncovers the area of the
    // next.
    frontRow.front().area.show();
    setStartBtnBmp("TRAIN_START_BTN");
    soundControler("SE_TRAIN_RUN");
    moveBtnVisible(false);
  }

  void runStep() override {
    switch (animStat) {
      case STEP_MOB_MOVE:
        // The way counts as open once the last passenger's clip reaches frame 12; the rest of the
        // clip may still be playing.
        if (frontRow.back().art.currentFrame() < WAY_OPEN_FRAME) break;
        dummyRightBtn.hide();
        backToIdle();
        break;
      case STEP_REMAN_WAKE_UP:
        // The flag turns true only when the waking clip has finished. Until then the step is not
        // idle, so the start button is refused.
        isRemanOut = finished(rymanOkiruMC);
        if (isRemanOut) backToIdle();
        break;
      case STEP_NOISE_BAD:
        if (finished(shTambourineMC)) gotoResult("BAD3");
        break;
      case STEP_COLD_BAD:
        hear({shColdMC, mobGyugyuMC});
        // This ending closes by time, after 16 seconds, and not on a label.
        waited(COLD_SECONDS) ? gotoResult("BAD1") : followStation(stationTsukaMC);
        break;
      case STEP_TANA_BAD:
        hear(mobGyugyuMC);
        if (shTanaMC.currentLabel() == "CAMERA_MOVE") moveTileRight();
        reached(shTanaMC, "GOTO_RESULT") ? gotoResult("BAD2") : followStation(stationStopMC);
        break;
      case STEP_CLEAR:
        if (reached(shClearMC, "CAMERA_MOVE")) meetFriends();
        followStation(stationStopMC);
        if (outlasted(shClearMC, CLEAR_PAUSE_SECONDS)) gotoResult("CLEAR1");
        break;
    }
  }

  void tapped(int code) override {
    if (code == TAP_PASSENGER) return shiftPassenger();
    if (code == TAP_TAMBOURINE) {
      mcStop(tambourineMC, 2);
      return pickUp(ITEM_NO_TAMBOURINE, {tamborineHitAreaMC});
    }
    // Codes 2, 3 and 4 become indices 0, 1 and 2. The other codes must have returned above, since
    // at() throws for an index outside the rack.
    shift(rack.at(code - TAP_LUGGAGE_LEFT), "SE_BASA");
    ++nimotuStep;
  }

  bool dropped(const ItemMC& item) override {
    // The hero's zone is tested first, so a drop that touches both zones brings the noise ending.
    if (overlaps(item, shSwipeHitAreaMC)) {
      playTambourine();
    } else if (overlaps(item, rymanSwipeHitAreaMC)) {
      wakeWorker();
    } else {
      return false;
    }
    return true;
  }

  bool goToStartGame() override {
    if (!isIdle() || tileMoveFlg > 0) return false;
    soundControler("SE_TRAIN_RUN_STOP");
    soundControler("SE_TRAIN_STOP");
    // mobStep stays within 1 to 4, so the index is valid even after the whole row has moved.
    dismiss({shNormalMC, frontRow.at(mobStep - 1).area});
    // The woken man outranks the luggage: with him out and all three pieces moved, the ending is
    // still the clear one. While he sleeps, three pieces give BAD_END_TANA and two or fewer give
    // BAD_END_COLD.
    if (isRemanOut) {
      replace(mobNormalMC, mobClearMC);
      start({shClearMC, stationStopMC});
      friendsClearMC.show();
      beginEnding(CLEAR_END, 4, STEP_CLEAR);
    } else if (nimotuStep >= std::ssize(rack)) {
      start({shTanaMC, ekiinTanaMC, stationStopMC});
      beginEnding(BAD_END_TANA, 2, STEP_TANA_BAD);
    } else {
      start({shColdMC, stationTsukaMC});
      beginEnding(BAD_END_COLD, 1, STEP_COLD_BAD);
    }
    return true;
  }

  void moveTileEnd() override {
    // Outside the idle step the move buttons are put away whenever a view move ends, so the player
    // does not steer during an ending.
    if (!isIdle()) moveBtnVisible(false);
  }

  void shift(const Movable& thing, const std::string& cue) {
    thing.area.hide();
    start({thing.art});
    soundControler(cue);
  }

  void shiftPassenger() {
    shift(frontRow.at(mobStep - 1), "SE_MANPUKU");
    // The index is taken before the increment: with mobStep at 1, at(1) is the second passenger,
    // and mobStep becomes 2. After the fourth there is no next one, and STEP_MOB_MOVE waits for
    // the way to open.
    if (mobStep < std::ssize(frontRow)) return frontRow.at(mobStep++).area.show();
    leaveIdle(STEP_MOB_MOVE);
  }

  void playTambourine() {
    park(shSwipeHitAreaMC);
    replace(shNormalMC, shTambourineMC);
    replace(mobNormalMC, mobNoiseMC);
    startBtnVisible(false);
    beginEnding(BAD_END_NOISE, 3, STEP_NOISE_BAD);
  }

  void wakeWorker() {
    park(rymanSwipeHitAreaMC);
    replace(rymanNormalMC, rymanOkiruMC);
    start({tambourineAnimMC});
    soundControler("SE_TAMBOURINE_LONG");
    leaveIdle(STEP_REMAN_WAKE_UP);
  }

  void meetFriends() {
    moveTileRight();
    start({friendsClearMC});
  }

  /// The station's labels drive the scenery, the door, the crowd and the view.
  void followStation(const Clip& station) {
    const std::string& cue = hear(station);
    if (cue == "SOTO_GENSOKU") isGensoku = true;
    if (cue == "SOTO_STOP") isGensoku = false;
    if (cue == "SE_TRAIN_DOOR") mcStop(tobiraMC, 2);
    // In the clear ending mobClearMC has already replaced mobNormalMC, so the swap to the other
    // crowd is left out.
    if (cue == "MOB_START" && animStat != STEP_CLEAR) replace(mobNormalMC, mobGyugyuMC);
    if (cue == "CAMERA_RIGHT") moveTileRight();
    if (cue == "CAMERA_LEFT") moveTileLeft();
    if (cue == "SOTO_START") pullOut();
    if (cue == "SOTO_PLAY") isKasoku = false;
    for (Clip* scenery : {&sotoLoopMC, &kumoLoopMC}) {
      if (cue == "SOTO_GENSOKU") scenery->stop();
      if (cue == "SOTO_PLAY") {
        // isKasoku was cleared above, so the drift below leaves this 0 alone unless braking is
        // still on. One flag adds 4 per call, both add 8.
        scenery->setX(0);
        scenery->play();
      }
      // Braking and pulling out each drift the view; where they overlap, they add up.
      scenery->setX(scenery->x() + DRIFT * (int{isGensoku} + int{isKasoku}));
    }
  }

  void pullOut() {
    isKasoku = true;
    mobGyugyuMC.stopAll();
    soundControler("SE_TRAIN_RUN_BIG");
  }
};

const runtime::ClipClass<STAGE_TRAIN> registered("STAGE_TRAIN");

}  // namespace
