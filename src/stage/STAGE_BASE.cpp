/*
 * Drives a stage frame by frame as a step machine on animStat and turns what happens into requests
 * for the scene. _loop takes the pending tap, gives the frame to a running fade or to the stage's
 * own runStep, and hands the tap on only if it is still live. Stages declare their clips through
 * helpers that also register the ones a pause must hold. A request field such as footerCheckFlg
 * holds one value, so the last write before the scene reads it wins. gotoResult ends the work by
 * setting endTag and STEP_END.
 */
#include "stage/STAGE_BASE.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ButtonManager.h"
#include "Main.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/ItemMC.h"
#include "runtime/Bitmap.h"
#include "runtime/Box.h"
#include "runtime/Runtime.h"

using runtime::Clip;

namespace {

constexpr runtime::Rect ALL_TILES{-640, -640, 3200, 5400};
// The last offset is zero, so a whole cycle ends at rest; stepShake relies on this, as it forgets
// shakeRest without moving the stage back.
constexpr std::array<runtime::Point, 5> SHAKE_OFFSETS{{{0.45, -8.5}, {4, 3}, {1, -7}, {0.5, -3.5}, {0, 0}}};

void call(const std::function<void()>& hook) {
  if (hook) hook();
}

}  // namespace

// Also null when the registered class makes a clip that is not a STAGE_BASE, as the cast then
// fails.
std::shared_ptr<STAGE_BASE> STAGE_BASE::create(const std::string& tag) {
  const auto found = runtime::clipClasses().find("STAGE_" + tag);
  return found == runtime::clipClasses().end() ? nullptr : std::dynamic_pointer_cast<STAGE_BASE>(found->second());
}

// Items are numbered from 1, so the list has one slot more than itemCount.
STAGE_BASE::STAGE_BASE(const std::string& tag, int itemCount, int stepTaiki)
    : Clip("STAGE_" + tag), main(*Main::getInstance()), idleStep(stepTaiki), ITEM_GET_ARR(itemCount + 1) {
  // A dragged item must not roll off where the scenery has its taps off.
  addChildAt(std::make_shared<runtime::Box>(ALL_TILES, runtime::Color::rgb(0, 0)), 0);
  if (find("_fadeMC")) fadeMC = &hidden(clip("_fadeMC"));
}

void STAGE_BASE::setHeaderMC(Clip& header) {
  headerMC = header;
  soundBtn = header.clip("_soundBtn");
  menuBtn = header.clip("_menuBtn");
}

void STAGE_BASE::setHeaderFooter(Clip& header, Clip& footer) {
  headerMC = header;
  footerMC = footer;
}

void STAGE_BASE::setUpDownBtn(Clip& up, Clip& down) {
  upButton = up;
  downButton = down;
}

void STAGE_BASE::setStartBtn(Clip& button) {
  startBtn = button;
  // The name is read only here, so setStartBtnBmp has to come earlier; without a name the button
  // keeps its own face.
  if (startBtnFace.empty()) return;
  const auto face = std::make_shared<runtime::Bitmap>(main.bitmapDataMaster->getOtherBmpTag(startBtnFace));
  face->centre();
  button.removeChild(button.childAt(0));
  button.addChildAt(face, 0);
}

void STAGE_BASE::_loop() {
  mcMove();
  // The tap is taken out even in a frame that cannot use it, so a press during a fade or a busy
  // step is dropped, not acted on later. Code 0 means no tap.
  frameTap = std::exchange(buttonFlg, 0);
  if (animStat == STEP_END) return;
  if (animStat == STEP_FADE_IN || animStat == STEP_FADE_DELAY || animStat == STEP_FADE_OUT) return runFade();
  const bool wasIdle = animStat == idleStep;
  tapLive = false;
  runStep();
  tapLive |= wasIdle && animStat == idleStep;
  if (tapLive && frameTap != 0 && animStat != STEP_END && (tileMoveFlg == 0 || tapsDuringScroll)) tapped(frameTap);
}

bool STAGE_BASE::hitCheck(const ItemMC& item) { return animStat == idleStep && dropped(item); }

void STAGE_BASE::mcAllStop() { setPaused(true); }

void STAGE_BASE::mcMove() { setPaused(false); }

void STAGE_BASE::setPaused(bool value) {
  // _loop comes through here every frame; without this test it would resume the sounds and clips
  // each time.
  if (std::exchange(allStopFlg, value) == value) return;
  value ? sound().chudanSEAll() : sound().rePlaySEAll();
  for (const auto& registered : ANIM_MC_ARR) {
    if (registered) registered->setAllPaused(value);
  }
}

void STAGE_BASE::onActivate() {
  // setPaused would do nothing here, as the flag is already set, so the effects are held directly.
  if (allStopFlg) sound().chudanSEAll();
}

void STAGE_BASE::_remove() {
  main.buttonManager->removeEventListenerAll(*this);
  stopAll();
  ANIM_MC_ARR.clear();
  removeChildren();
}

std::string STAGE_BASE::soundOf(const std::string& label) {
  if (label.starts_with("STOP_SE_")) return label.substr(label.find('_') + 1);
  if (!label.starts_with("SE_")) return "";
  // The catalogue is asked before a suffix is cut: SE_GOOD_2 stays whole if it is itself an
  // effect, and otherwise gives SE_GOOD. After a leading STOP_ the rest is returned as it stands,
  // so STOP_SE_X_2 gives SE_X_2.
  if (SoundMaster::inCatalogue(label)) return label;
  const std::string name = label.substr(0, label.rfind('_')), suffix = label.substr(name.size() + 1);
  return suffix == "STOP" || suffix.find_first_not_of("0123456789") == std::string::npos ? name : "";
}

void STAGE_BASE::soundControler(const std::string& label) {
  const std::string name = soundOf(label);
  if (name.empty()) return;
  // An effect whose catalogue name itself ends in _STOP comes back unchanged, so it is played, not
  // stopped.
  const bool stops = name != label && (label.starts_with("STOP_") || label.ends_with("_STOP"));
  stops ? sound().stopSE(name) : sound().playSE(name);
}

Clip& STAGE_BASE::idling(std::string_view path) {
  Clip& found = standing(path);
  found.playAll();
  return found;
}

Clip& STAGE_BASE::standing(std::string_view path) {
  Clip& found = picture(path);
  pushAnimMC(found);
  found.stopAll();
  // The playhead stands, but people go on breathing and blinking.
  found.play();
  found.stop();
  return found;
}

Clip& STAGE_BASE::waiting(std::string_view path) {
  Clip& found = standing(path);
  dismiss({found});
  return found;
}

Clip& STAGE_BASE::picture(std::string_view path) {
  Clip& found = scene->clip(path);
  Tutility::toEnabled(found, false);
  return found;
}

Clip& STAGE_BASE::holder(std::string_view path) {
  Clip& found = scene->clip(path);
  pushAnimMC(found);
  return found;
}

Clip& STAGE_BASE::zoom(std::string_view path) {
  Clip& found = holder(path);
  found.gotoAndStop("POP_OPEN");
  // It opens all at once over the whole screen, as often as it is opened.
  runtime::Runtime::current().paintAhead(found, true);
  return hidden(found);
}

// The click only notes the code, and the next _loop acts on it. Of two clicks between frames the
// later wins.
Clip& STAGE_BASE::tapArea(std::string_view path, int code) {
  Clip& found = scene->clip(path);
  main.myClickManager->addEventListener(
      found, [this, code](const auto&) { buttonFlg = code; }, lifetime());
  return found;
}

Clip& STAGE_BASE::button(std::string_view path, int code, const std::string& sound) {
  Clip& found = scene->clip(path);
  main.buttonManager->addEventListenerDownUp(
      found, [this, code](const auto&) { buttonFlg = code; }, ButtonManager::PRESS_SCALE, ButtonManager::NO_KEY,
      lifetime());
  main.buttonManager->changeSoundEfect(found, sound);
  return found;
}

Clip& STAGE_BASE::dropZone(std::string_view path) { return hidden(picture(path)); }

Clip& STAGE_BASE::hidden(Clip& clip) {
  clip.hide();
  return clip;
}

// The path is looked up from the stage itself, not from the current scene, so calls do not nest.
// Members are initialised in the order of their declaration, so moving a declaration across a call
// changes where its path is looked up.
Clip& STAGE_BASE::within(std::string_view path) { return *(scene = path.empty() ? this : &clip(path)); }

void STAGE_BASE::pushAnimMC(Clip& clip) { ANIM_MC_ARR.emplace_back(clip); }

void STAGE_BASE::start(Clips clips) {
  for (Clip& each : clips) {
    each.show();
    each.playAll();
  }
}

void STAGE_BASE::dismiss(Clips clips) {
  for (Clip& each : clips) {
    each.hide();
    each.stopAll();
  }
}

void STAGE_BASE::rewind(Clips clips) {
  for (Clip& each : clips) each.gotoAndStop(1);
  dismiss(clips);
}

void STAGE_BASE::replace(Clip& gone, Clip& next) {
  dismiss({gone});
  start({next});
}

void STAGE_BASE::reveal(Clips clips) {
  for (Clip& each : clips) each.show();
}

void STAGE_BASE::conceal(Clips clips) {
  for (Clip& each : clips) each.hide();
}

void STAGE_BASE::showStill(Clip& clip) {
  start({clip});
  clip.stop();
}

void STAGE_BASE::zoomIn(Clip& view, const std::string& cue) {
  view.show();
  view.gotoAndPlay("POP_OPEN");
  soundControler(cue);
}

void STAGE_BASE::zoomOut(Clip& view, const std::string& cue) {
  // Without this a second press would start the closing again from POP_CLOSE.
  if (view.isPlaying()) return;
  view.gotoAndPlay("POP_CLOSE");
  soundControler(cue);
}

// A clip standing on a cue frame sounds at each call. reached and finished hear the clip
// themselves, so hearing it again in the same frame would give the cue twice.
const std::string& STAGE_BASE::hear(const Clip& clip) {
  if (!clip.currentLabel().empty()) soundControler(clip.currentLabel());
  return clip.currentLabel();
}

void STAGE_BASE::hear(Clips clips) {
  for (const Clip& each : clips) hear(each);
}

// To be asked every frame: a clip that runs past the label between two calls goes unnoticed.
bool STAGE_BASE::reached(const Clip& clip, std::string_view label) {
  hear(clip);
  // Asking for the frame makes a missing label an error instead of a wait without end.
  return clip.currentFrame() == clip.frameOf(label) || clip.currentLabel() == label;
}

bool STAGE_BASE::finished(Clip& clip) {
  hear(clip);
  if (clip.atLastFrame()) clip.stop();
  return clip.atLastFrame();
}

int STAGE_BASE::fps() const { return main.fps; }

void STAGE_BASE::changeAnimStat(int step) { oldAnimStat = std::exchange(animStat, step); }

// changeAnimStat leaves delayCnt as it is, so a step that counts frames from 0 is entered through
// here.
void STAGE_BASE::beginWait(int step) {
  delayCnt = 0;
  changeAnimStat(step);
}

void STAGE_BASE::leaveIdle(int step) {
  moveBtnVisible(false);
  changeAnimStat(step);
}

void STAGE_BASE::backToIdle() {
  moveBtnVisible(true);
  changeAnimStat(idleStep);
}

void STAGE_BASE::takeOver(int step) {
  endFooterDown();
  changeAnimStat(step);
}

void STAGE_BASE::handBack() {
  checkFooterUp();
  backToIdle();
}

void STAGE_BASE::getItem(int itemNo) {
  // Throws for a number above itemCount, before anything is requested. getItemNo holds a single
  // item, so a second getItem before the scene reads it replaces the first, while getNoPopItem
  // queues.
  ITEM_GET_ARR.at(itemNo) = true;
  getItemNo = itemNo;
}

void STAGE_BASE::getNoPopItem(int itemNo) {
  ITEM_GET_ARR.at(itemNo) = true;
  getNoPopItemNoArr.push_back(itemNo);
}

bool STAGE_BASE::getHaveItem(int itemNo) const { return itemNo < std::ssize(ITEM_GET_ARR) && ITEM_GET_ARR[itemNo]; }

void STAGE_BASE::pickUp(int itemNo, Clips gone) {
  dismiss(gone);
  getItem(itemNo);
}

bool STAGE_BASE::lands(const ItemMC& item, const Clip& zone) { return zone.hitTestPoint(item.position()); }

bool STAGE_BASE::landsOnShape(const ItemMC& item, const Clip& zone) { return zone.hitTestShape(item.position()); }

bool STAGE_BASE::overlaps(const ItemMC& item, const Clip& zone) { return zone.hitTestObject(item); }

void STAGE_BASE::awardSticker(int localNo) { main.pro->setStickerStatGameScene(localNo); }

void STAGE_BASE::beginEnding(int ending, int stickerNo, int step) {
  badEndNo = ending;
  awardSticker(stickerNo);
  endFooterDown();
  beginWait(step);
}

void STAGE_BASE::gotoResult(const std::string& tag) {
  endTag = tag;
  changeAnimStat(STEP_END);
}

// A badEndNo of 100 gives CLEAR1, and one of 3 gives BAD3.
void STAGE_BASE::gotoEndingResult() { gotoResult(badEndNo == CLEAR_END ? "CLEAR1" : "BAD" + std::to_string(badEndNo)); }

void STAGE_BASE::fadeStart(Fade how) {
  // Without a cover the step stays as it was, and neither the callbacks nor nextStep take effect.
  if (!fadeMC) return;
  fade = std::move(how);
  // What the fade uncovers is seen all at once.
  if (fade.tableau) runtime::Runtime::current().paintAhead(*fade.tableau);
  fadeMC->setAlpha(0);
  fadeMC->show();
  changeAnimStat(STEP_FADE_IN);
}

// The steps of a fade are assigned directly, so that oldAnimStat keeps naming the step that began it.
void STAGE_BASE::runFade() {
  const auto playTableau = [this](Fade::Play moment) {
    if (fade.tableau && fade.play == moment) fade.tableau->playAll();
  };
  if (animStat == STEP_FADE_IN) {
    call(fade.whileCovering);
    fadeMC->setAlpha(std::min(1.0, fadeMC->alpha() + fade.inStep));
    // The hold is counted only while the cover is full. At 30 frames a second, with a hold of 1
    // second and delayCnt already at 10, it lasts 20 frames.
    if (fadeMC->alpha() < 1 || !waited(fade.holdSeconds)) return;
    delayCnt = 0;
    // This stops the tableau as well, so it has to come before the tableau is played.
    stopAll();
    if (fade.tableau) fade.tableau->show();
    playTableau(Fade::Play::AtCovered);
    // No delay step will follow, so a tableau that waits for its end is played now.
    if (fade.delayFrames == 0) playTableau(Fade::Play::AtDelayEnd);
    animStat = fade.delayFrames > 0 ? STEP_FADE_DELAY : STEP_FADE_OUT;
    // Called after the step is set, so that a step chosen by the callback stands.
    call(fade.onCovered);
  } else if (animStat == STEP_FADE_DELAY) {
    if (!waitedFrames(fade.delayFrames)) return;
    playTableau(Fade::Play::AtDelayEnd);
    animStat = STEP_FADE_OUT;
    call(fade.onDelayEnd);
  } else {
    call(fade.whileLifting);
    fadeMC->setAlpha(fadeMC->alpha() - fade.outStep);
    if (fadeMC->alpha() > 0) return;
    fadeMC->setAlpha(1);
    fadeMC->hide();
    playTableau(Fade::Play::AtLifted);
    beginWait(fade.nextStep);
    // fade is emptied before onLifted runs, so the callback can begin another fade without having
    // its settings wiped.
    call(std::exchange(fade, {}).onLifted);
  }
}

void STAGE_BASE::endFooterDown() {
  footerCheckFlg = FOOTER_DOWN;
  moveBtnVisible(false);
}

void STAGE_BASE::moveBtnVisible(bool visible, int number) {
  moveBtnCheckFlg = number == HIDE_ARROWS_AND_START ? HIDE_ARROWS_AND_START : visible ? SHOW_ARROWS : HIDE_ARROWS;
}

// The first name given wins; later calls change nothing.
void STAGE_BASE::setStartBtnBmp(const std::string& imageName) {
  if (startBtnFace.empty()) startBtnFace = imageName;
}

void STAGE_BASE::startBtnVisible(bool visible) {
  if (startBtn) startBtn->setVisible(visible);
}

void STAGE_BASE::startShakeScreen() {
  // During a shake position() is a displaced one, and taking it as the rest would leave the stage
  // shifted.
  if (shakeRest) return;
  shakeRest = position();
  shakeSteps = 0;
}

void STAGE_BASE::stepShake(int cycles) {
  if (!shakeRest) return;
  // Offsets are added to the rest, not to the last position, so they do not pile up. With one
  // cycle the fifth call lands on the zero offset and ends the shake; with nine, the 45th does.
  setPosition(*shakeRest + SHAKE_OFFSETS[shakeSteps++ % SHAKE_OFFSETS.size()]);
  if (shakeSteps >= cycles * std::ssize(SHAKE_OFFSETS)) shakeRest.reset();
}

SoundMaster& STAGE_BASE::sound() const { return *main.soundMaster; }

void STAGE_BASE::changeMusic(const std::string& track, int fadeMs) {
  bgmChangeFlg = 1;
  sound().playFadeBGM(track, fadeMs);
}

void STAGE_BASE::silenceMusic(int fadeMs) {
  // Silence counts as music of the stage's own, so it raises the same flag as changeMusic.
  bgmChangeFlg = 1;
  sound().stopFadeBGM(fadeMs);
}

bool STAGE_BASE::isRetry() const { return main.pro->getRetryFlg() > 0; }
