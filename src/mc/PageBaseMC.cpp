/*
 * Runs a page of stage frames, where one tap selects a stage and another tap on the same stage
 * confirms it. Pointer handlers just record what happened; _loop acts on it later, while no stamp
 * or unlock animation is running and the page has not slid away. setWaku has to fill the frames
 * before the checks, because a slot's state is looked up by its frame's stage number.
 */
#include "mc/PageBaseMC.h"

#include <utility>

#include "ButtonManager.h"
#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "mc/WakuBaseMC.h"

PageBaseMC::PageBaseMC(std::string_view symbol, std::initializer_list<const char*> frameNames)
    : Clip(symbol), main(*Main::getInstance()) {
  for (const char* frameName : frameNames) WAKU_ARR.emplace_back(&child<WakuBaseMC>(frameName))->animStop();
  const auto press = [this](const runtime::PointerEvent& event) {
    touchFlg = Touch::Pressed;
    touchPos = event.stage;
    freshPress = true;
  };
  main.myClickManager->addEventListenerDownUp(*this, press, [this](const auto&) { touchFlg = Touch::Released; });
  main.myClickManager->addEventListenerOut(*this, [this](const auto&) { touchFlg = Touch::Left; });
}

std::vector<int> PageBaseMC::slotsInUse() const {
  std::vector<int> slots;
  for (int slot = 1; slot <= std::ssize(WAKU_ARR); ++slot) {
    if (waku(slot).getUseFlg()) slots.push_back(slot);
  }
  return slots;
}

int PageBaseMC::stateOf(int slot) const { return main.pro->checkStageStat(waku(slot).getStageNo()); }

bool PageBaseMC::canSelect(int slot) const { return stateOf(slot) != Tables::STEP_MIKAIHO; }

void PageBaseMC::wakuAnimSet(bool byArrow) {
  slidAway = byArrow;
  for (int slot : slotsInUse()) waku(slot).newMarkAnimStop();
}

void PageBaseMC::animEnd() {
  slidAway = false;
  for (int slot : slotsInUse()) {
    if (stateOf(slot) == Tables::STEP_CLEAR) waku(slot).clearMarkAnimStop();
    if (stateOf(slot) == Tables::STEP_NEW) waku(slot).newMarkAnimPlay();
  }
}

bool PageBaseMC::clearTaikiCheck() {
  freshPress = false;
  for (int slot : slotsInUse()) {
    if (stateOf(slot) != Tables::STEP_CLEAR_TAIKI) continue;
    // If slots 2 and 4 both wait, both stamps start and slot 4 ends up as the polled one. Saving
    // STEP_CLEAR below keeps a later call from starting them again.
    selectSceneClearTaikiNo = slot;
    waku(slot).clearMarkAnimPlay();
    main.pro->changeStageStat(waku(slot).getStageNo(), Tables::STEP_CLEAR);
  }
  return selectSceneClearTaikiFlg();
}

bool PageBaseMC::kaihoTaikiCheck() {
  for (int slot : slotsInUse()) {
    if (stateOf(slot) != Tables::STEP_KAIHO_TAIKI) continue;
    touchUpFlg = true;
    wakuAllStop();
    selectSceneKaihoTaikiNo = slot;
    // The first slot opened gets selected, while the last one is polled: with slots 2 and 3
    // opening, 2 is selected once 3 has finished.
    if (firstKaihoNo == 0) firstKaihoNo = slot;
    waku(slot).kaihoAnimStart();
    addChild(waku(slot));
    main.pro->changeStageStat(waku(slot).getStageNo(), Tables::STEP_NEW);
  }
  return selectSceneKaihoTaikiFlg();
}

void PageBaseMC::_loop() {
  if (selectSceneClearTaikiFlg()) {
    if (waku(selectSceneClearTaikiNo).checkClearMartAnimEnd()) selectSceneClearTaikiNo = 0;
  } else if (selectSceneKaihoTaikiFlg()) {
    stepUnlocks();
  } else if (!slidAway) {
    serveTouch();
  }
  // An impatient tap during an animation must not start a stage afterwards.
  freshPress = false;
}

void PageBaseMC::stepUnlocks() {
  for (int slot : slotsInUse()) waku(slot)._loop();
  if (!waku(selectSceneKaihoTaikiNo).checkKaihoMarkAnimEnd()) return;
  selectSceneKaihoTaikiNo = 0;
  wakuSelectAnim(std::exchange(firstKaihoNo, 0));
}

void PageBaseMC::serveTouch() {
  const Touch touch = std::exchange(touchFlg, Touch::None);
  // A press and release between two calls leave just Released in touchFlg. freshPress then makes
  // touchCheck find the slot first; without it touchKakutei would get slot 0 and drop the tap.
  if (touch == Touch::Pressed || (touch == Touch::Released && freshPress)) touchCheck();
  if (touch == Touch::Released) touchKakutei();
  if (touch == Touch::Left) releasePressed();
}

void PageBaseMC::touchCheck() {
  releasePressed();
  for (int slot : slotsInUse()) {
    if (!waku(slot).getIsTouch() || !waku(slot).isPressedAt(touchPos)) continue;
    touchStock = slot;
    waku(slot).scaleChange(ButtonManager::PRESS_SCALE);
    return;
  }
}

void PageBaseMC::touchKakutei() {
  const int slot = releasePressed();
  if (slot == 0) return;
  // With nothing selected touchOld is 0, so a tap on slot 3 selects it and stores 3. The next tap
  // on slot 3 takes the other branch and hands its stage number to the scene.
  if (slot != touchOld) {
    main.soundMaster->playSE("SE_BUTTON");
    wakuSelectAnim(slot);
  } else {
    main.soundMaster->playSE("SE_STAGE_IN");
    touchOld = 0;
    touchNo = waku(slot).getStageNo();
  }
}

int PageBaseMC::releasePressed() {
  if (touchStock > 0) waku(touchStock).scaleChange();
  return std::exchange(touchStock, 0);
}

void PageBaseMC::wakuAllStop(int slot) {
  touchOld = slot;
  for (int each : slotsInUse()) {
    // Skipping frames that are still unlocking lets kaihoTaikiCheck start several in a row without
    // halting the earlier ones.
    if (waku(each).checkKaihoMarkAnimEnd()) waku(each).animStop();
  }
}

void PageBaseMC::wakuSelectAnim(int slot) {
  touchUpFlg = true;
  if (!canSelect(slot)) return;
  wakuAllStop(slot);
  waku(slot).selectStage();
  addChild(waku(slot));
}
