/*
 * Runs the title screen as a set of steps that _loop advances. The button handlers just store a
 * tap, which the next _loop serves. With the tutorial pending, a start tap leads through a fade
 * and a delay to the game scene; otherwise it goes straight to stage select. Both ways end in
 * STEP_EMD, where _loop does nothing more.
 */
#include "mc/TitleMC.h"

#include <utility>

#include "ButtonManager.h"
#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "pop/LineAtPop.h"
#include "system/Ad/AdManager.h"
#include "system/SceneController.h"
#include "system/Utils/SysUtil.h"

namespace {

const runtime::ClipClass<TitleMC> registered("TitleMC");

constexpr double TUTORIAL_TITLE_Y = 350;
constexpr double TUTORIAL_BACKGROUND_ALPHA = 0.7, TUTORIAL_VEIL_ALPHA = 0.75;
constexpr double FADE_PER_FRAME = 0.05;
constexpr double STAGE_DELAY_SEC = 1.5;
constexpr int TUTORIAL_ROW = 1;

}  // namespace

TitleMC::TitleMC() : Clip("TitleMC"), main(*Main::getInstance()) {
  for (const char* name : {"_tutorialShadowMC", "_tutorialTitleMC", "_shMC", "_titleMC", "_obiMC", "_haikeiMC",
                           "_whiteBackMC", "_stageHaikeiMC", "_startBtn"}) {
    Tutility::toEnabled(clip(name), false);
  }
  const bool pending = main.pro->getTutorialFlg();
  // The art comes in two pairs, and the one not needed is put away: _shMC and _titleMC while the
  // tutorial is pending, the tutorial shadow and title otherwise.
  for (Clip* unused : {pending ? &_shMC : &clip("_tutorialShadowMC"), pending ? &_titleMC : &_tutorialTitleMC}) {
    unused->hide();
    unused->stopAll();
  }
  for (Clip* entering : {&clip("_obiMC"), &clip("_startBtn")}) {
    entering->gotoAndStop(entering->totalFrames());
    entering->show();
  }
  clip("_obiMC").stopAll();
  clip("_whiteBackMC").hide();
  clip("_stageHaikeiMC").hide();

  const auto storing = [this](Tap tap) { return [this, tap](const auto&) { mouseFlg = tap; }; };
  main.myClickManager->addEventListener(clip("_startHitAreaBtn"), storing(Tap::Start));
  for (const auto& [name, tap] : {std::pair{"_priBtn", Tap::Privacy}, {"_lineAtBtn", Tap::Friend}}) {
    Clip& button = clip(name);
    main.buttonManager->addEventListenerDownUp(button, storing(tap), ButtonManager::PRESS_SCALE);
    button.setY(button.y() - main.pro->getStdY());
  }
}

void TitleMC::titleTutorialSet() {
  if (!main.pro->getTutorialFlg()) return;
  _tutorialTitleMC.setY(TUTORIAL_TITLE_Y);
  clip("_stageHaikeiMC").show();
  clip("_haikeiMC").setAlpha(TUTORIAL_BACKGROUND_ALPHA);
  clip("_whiteBackMC").show();
  clip("_whiteBackMC").setAlpha(TUTORIAL_VEIL_ALPHA);
}

void TitleMC::_loop() {
  // The tap is taken in whatever step the screen is, so one stored during the fade or the delay is
  // dropped instead of being served later.
  const Tap tap = std::exchange(mouseFlg, Tap::None);
  switch (animStat) {
    case STEP_EMD:
      return;
    case STEP_KESI_DELAY:
      return fadeOut();
    case STEP_DELAY:
      return waitForStage();
    case STEP_TAIKI:
      // While the tutorial is pending the constructor has hidden and stopped the two clips that
      // holdUnderAds would play again.
      if (!main.pro->getTutorialFlg()) holdUnderAds();
      if (lineAtPop) lineAtPop->_loop();
      return serve(tap);
  }
}

void TitleMC::holdUnderAds() {
  const AdManager& ads = *main.adManager;
  if (ads._is_disp_interAdMC() || ads._is_disp_jishaWall() || ads._is_disp_jishaZengamen()) {
    _shMC.stopAll();
    _titleMC.stopAll();
    // Remembers that the clips were halted here, so that playAll is called once, on the first pass
    // without an advertisement, and not on each one after it.
    shStopFlg = true;
  } else if (std::exchange(shStopFlg, false)) {
    _shMC.playAll();
    _titleMC.playAll();
  }
}

void TitleMC::serve(Tap tap) {
  if (tap == Tap::Start) start();
  if (tap == Tap::Privacy) SysUtil::openPrivacyPolicy();
  if (tap == Tap::Friend) {
    // The popup is made on the first tap and reused after that; until then _loop skips it.
    if (!lineAtPop) lineAtPop = add<LineAtPop>();
    lineAtPop->_open();
  }
}

void TitleMC::start() {
  // Both branches below also leave STEP_TAIKI, the one step that serves taps, so start() cannot
  // run a second time.
  Tutility::toEnabled(*this, false);
  if (main.pro->getTutorialFlg()) {
    animStat = STEP_KESI_DELAY;
    main.soundMaster->playSE("SE_CHAIM_LONG");
  } else {
    animStat = STEP_EMD;
    main.sceneController->toScene(SceneClass::SelectScene);
    main.soundMaster->playSE("SE_START_BTN");
  }
}

void TitleMC::fadeOut() {
  // _stageHaikeiMC is left out, so the first stage's background stays while the rest fades away.
  for (const char* name : {"_tutorialShadowMC", "_tutorialTitleMC", "_obiMC", "_startBtn", "_priBtn", "_lineAtBtn",
                           "_haikeiMC", "_whiteBackMC"}) {
    Clip& part = clip(name);
    part.setAlpha(part.alpha() - FADE_PER_FRAME);
  }
  // From alpha 1 the title needs about 20 passes at 0.05 each. The background and the veil start
  // at 0.7 and 0.75, so they are gone before it.
  if (_tutorialTitleMC.alpha() <= 0) animStat = STEP_DELAY;
}

void TitleMC::waitForStage() {
  // At 60 fps, for example, the limit is 90: 89 calls return here and the 90th changes the scene.
  if (++delayCnt < static_cast<int>(main.fps * STAGE_DELAY_SEC)) return;
  animStat = STEP_EMD;
  main.pro->setStageSelectNo(TUTORIAL_ROW);
  main.sceneController->toScene(SceneClass::GameScene);
}
