/*
 * Browses a list of stickers with two cards. browse() puts the wanted sticker on the second card,
 * one slide's length to the side, and stepSlide() moves both until that card is in the middle. The
 * centre card then takes over the sticker and returns to 0, which frees the second card for the
 * next step. The list has to be set before _open(), which looks up the sticker's place in it.
 */
#include "pop/StickerPop.h"

#include <algorithm>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "mc/StickerPopWakuMC.h"
#include "system/MyClickManager.h"

namespace {

const runtime::ClipClass<StickerPop> registered("StickerPop");

constexpr double SLIDE_DISTANCE = 690;
constexpr double SLIDE_SEC = 0.3;

}  // namespace

StickerPop::StickerPop()
    : BasePop("StickerPop"),
      _wakuCenterMC(child<StickerPopWakuMC>("_dialogMC._wakuCenterMC")),
      _wakuNextMC(child<StickerPopWakuMC>("_dialogMC._wakuNextMC")) {
  main.myClickManager->addEventListener(clip("_closeHitAreaMC"), storing(OUTSIDE));
  addButton(_leftBtn, LEFT);
  addButton(_rightBtn, RIGHT);
  addButton(clip("_dialogMC._shareBtn"), SHARE);
}

void StickerPop::setStickerArr() {
  STICKER_NO_ARR.clear();
  for (int no = 1; no <= main._tables->getStickerMax(); ++no) {
    if (main.pro->getStickerStat(no) >= Tables::STICKER_STEP_KAIHO) STICKER_NO_ARR.push_back(no);
  }
}

void StickerPop::_open(int no) {
  openCommon();
  main.soundMaster->playSE("SE_BUTTON");
  slideFramesLeft = 0;
  _wakuNextMC.animEnd();
  _wakuCenterMC.setSticker(no);
  _wakuCenterMC.setX(0);
  stickerIndex = static_cast<int>(std::ranges::find(STICKER_NO_ARR, no) - STICKER_NO_ARR.begin());
  setArrows();
}

void StickerPop::setArrows() {
  _leftBtn.setVisible(stickerIndex > 0);
  _rightBtn.setVisible(stickerIndex + 1 < std::ssize(STICKER_NO_ARR));
}

void StickerPop::_loop() {
  // Taken before the checks, so a tap made during a slide or the dialog's animation is dropped and
  // not acted on later.
  const int tap = takeButton();
  if (stat == 0 || isPlaying()) return;
  if (slideFramesLeft > 0) return stepSlide();
  if (tap == OUTSIDE) closeCommon();
  if (tap == LEFT) browse(-1);
  if (tap == RIGHT) browse(1);
  if (tap == SHARE) openShareFlg = _wakuCenterMC.getStickerNo();
}

void StickerPop::browse(int direction) {
  const int index = stickerIndex + direction;
  if (index < 0 || index >= std::ssize(STICKER_NO_ARR)) return;
  stickerIndex = index;
  moveNo = STICKER_NO_ARR[index];
  _wakuNextMC.setSticker(moveNo);
  _wakuNextMC.setX(direction * SLIDE_DISTANCE);
  // At 30 fps a slide lasts 9 frames. Browsing right puts the next card at 690, so both cards move
  // by -690 / 9, about -76.7, per frame; browsing left turns both signs round.
  slideFramesLeft = static_cast<int>(main.fps * SLIDE_SEC);
  moveSpeedX = -_wakuNextMC.x() / slideFramesLeft;
  setArrows();
}

void StickerPop::stepSlide() {
  for (StickerPopWakuMC* card : {&_wakuCenterMC, &_wakuNextMC}) card->setX(card->x() + moveSpeedX);
  if (--slideFramesLeft > 0) return;
  _wakuCenterMC.setSticker(_wakuNextMC.getStickerNo());
  _wakuCenterMC.setX(0);
  _wakuNextMC.animEnd();
}
