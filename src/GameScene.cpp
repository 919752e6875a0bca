/*
 * Runs one play of a stage, from the cut-in to the result screen. _start() builds the stage and
 * its helpers, and play_loop() then does one frame: cut-in, system ads and popups can each end it
 * early, and otherwise the stage runs and its requests are served. Buttons do not act by
 * themselves but leave a code in btnFlg for the loop. Popups and the stage likewise leave requests
 * in fields, which are read and cleared together. _remove() stops the play and _delete() frees it.
 */
#include "GameScene.h"

#include <utility>

#include "ButtonManager.h"
#include "Main.h"
#include "Tables.h"
#include "common/MyUtil.h"
#include "game/CutIn.h"
#include "game/ItemBar.h"
#include "game/Ripples.h"
#include "game/StageMusic.h"
#include "game/Tiles.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "pop/CameraPop.h"
#include "pop/ContinuePop.h"
#include "pop/HintPop.h"
#include "pop/ItemGetPop.h"
#include "pop/MenuPop.h"
#include "pop/ResultPop.h"
#include "pop/SharePop.h"
#include "pop/StageSharePop.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "runtime/art/Library.h"
#include "stage/STAGE_BASE.h"
#include "system/Ad/AdManager.h"
#include "system/SceneController.h"
#include "system/Utils/SysUtil.h"

using runtime::PointerEvent;

namespace {

constexpr double HEADER_TRAVEL = 200;
constexpr int SOUND_ON_FRAME = 1, SOUND_OFF_FRAME = 2;
constexpr int BADBOY_CAMERA_FRAME = 2;
constexpr runtime::Color PHOTO_PAPER = runtime::Color::rgb(0xffffff);
/// Art that comes up in the middle of a play, where reading it would cost a frame.
constexpr const char* LATER_ART[] = {"ResultPop",        "StageClear",    "StageBad",     "StickerPop",
                                     "StickerPopWakuMC", "MenuPop",       "HintPop",      "ItemGetPop",
                                     "CameraPop",        "StageSharePop", "BadMC_DEFAULT"};
constexpr int MOST_ENDINGS_OF_A_KIND = 9;

// This advances the popup by a frame as well as asking it. In a chain of ||, the first popup that
// holds the input therefore keeps the later ones from running in that frame.
template <typename Popup>
bool holdsInput(const std::shared_ptr<Popup>& popup) {
  return popup && popup->_loop();
}

// Only reads the state, unlike holdsInput(), so it may be asked many times in a frame.
template <typename Popup>
bool isOpen(const std::shared_ptr<Popup>& popup) {
  return popup && popup->getIsStat() > 0;
}

// Null pointers are skipped and released ones become null, so popups that were never raised and
// repeated calls do no harm.
template <typename... Popups>
void release(std::shared_ptr<Popups>&... popups) {
  const auto releaseOne = [](auto& popup) {
    if (!popup) return;
    popup->_remove();
    popup->removeFromParent();
    popup.reset();
  };
  (releaseOne(popups), ...);
}

}  // namespace

GameScene::GameScene() : Clip("GameScene"), main(*Main::getInstance()), saHeight(-main.pro->getStdY()) {
  // The loading cover hides the screen now, and the library keeps what it has read.
  for (const char* symbol : LATER_ART) runtime::Runtime::current().library().timeline(symbol);
}

GameScene::~GameScene() = default;

void GameScene::_start() {
  Pro& pro = *main.pro;
  loop.start([this] { play_loop(); });
  pro.stickerArrReset();
  stageSelectNo = pro.getStageSelectNo();
  stageTag = main._tables->getStageTag(stageSelectNo);

  // A retry, the last stage and the tutorial skip the cut-in. Retry and finale music starts here,
  // because the usual music waits for the cut-in's title.
  const bool isRetry = pro.getRetryFlg() > 0, isFinale = stageSelectNo == pro.STAGE_MAX;
  cutIn = std::make_unique<CutIn>(main, clip("_cutInMC"), stageSelectNo);
  if (isRetry || isFinale || pro.getTutorialFlg()) cutIn->skip();
  if (isRetry) StageMusic::playForRetry(*main.soundMaster, stageTag);
  if (isFinale) main.soundMaster->playFadeBGM("BGM_LAST");

  gameMC = STAGE_BASE::create(stageTag);
  // An unknown tag leaves gameMC null, and the scene goes back to the selection. _chudan(),
  // _active() and _remove() check for that null.
  if (!gameMC) {
    main.sceneController->toScene(SceneClass::SelectScene);
    return;
  }
  // Index 0 puts the stage beneath the scene's own clips.
  addChildAt(gameMC, 0);
  ripples = std::make_unique<Ripples>(main, clip("_tapAreaMC"), *gameMC);
  gameMC->_start();
  if (cutIn->isPlaying()) {
    gameMC->mcAllStop();
    // The stage stands still behind the cut-in, and is seen all at once as it lifts.
    runtime::Runtime::current().paintBehindCover(*gameMC);
  }
  queueEndingArt();

  startHeader();
  itemBar = std::make_unique<ItemBar>(main, *this, *gameMC, stageTag, saHeight);
  gameMC->setHeaderFooter(headerMC, clip("_footerMC"));
  startPointerTracking();
  // The tiles must exist before startTileButtons(), which asks them whether the stage has a start
  // button.
  tiles = std::make_unique<Tiles>(main, *this, *gameMC, stageSelectNo);
  startTileButtons();

  if (pro.getTutorialFlg()) {
    main.soundMaster->stopBGM();
    headerMC.hide();
    cameraBtn.hide();
  } else {
    main.adManager->showFooter();
  }
  // Only now, because the stage has read them in its own start.
  pro.setRetryFlg(0);
  pro.setSceneChangeTimingFlg("");
  tiles->moveBtnVisibleCheck();
  tiles->moveBtnCheck();
  SysUtil::sendStageStartEvent(stageSelectNo, pro.isCleared(stageSelectNo));
}

// For the tag "PHOTO" this probes ClearMC_PHOTO_1 to ClearMC_PHOTO_9 and then the BadMC_ names,
// and queues those the library exports, so gaps in the numbering are fine. The jobs run in later
// frames, hence the name is captured by copy.
void GameScene::queueEndingArt() {
  runtime::Library& library = runtime::Runtime::current().library();
  for (const std::string kind : {"ClearMC_", "BadMC_"}) {
    for (int number = 1; number <= MOST_ENDINGS_OF_A_KIND; ++number) {
      const std::string name = kind + stageTag + "_" + std::to_string(number);
      if (library.exports(name)) endingArt.emplace_back([&library, name] { library.timeline(name); });
    }
  }
  Tables& tables = *main._tables;
  for (int sticker = 1; sticker <= tables.getStickerMax(); ++sticker) {
    if (tables.getStickerStageNo(sticker) == stageSelectNo) {
      endingArt.emplace_back([this, sticker] { main.bitmapDataMaster->getStickerBmp(sticker); });
    }
  }
}

// Runs at most `most` jobs from the front and stops when none are left. play_loop() asks for one a
// frame, and endPlay() for all that remain.
void GameScene::readEndingArt(size_t most) {
  for (; most > 0 && !endingArt.empty(); --most) {
    endingArt.front()();
    endingArt.pop_front();
  }
}

void GameScene::startHeader() {
  Tables& tables = *main._tables;
  const bool isBonus = tables.getStageIsBonus(stageSelectNo) > 0;
  const std::string number = MyUtil::Han2Zen(
      std::to_string(isBonus ? Tables::getDispBonusStageNo(stageSelectNo) : Tables::getDispStageNo(stageSelectNo)));
  runtime::TextField& episode = headerMC.text("_wasuTxt");
  runtime::TextField& title = headerMC.text("_titleTxt");
  episode.setText(isBonus ? "ボーナス★ステージ" + number : "第" + number + "話");
  title.setText(tables.getStageName(stageSelectNo));
  episode.setTapsEnabled(false);
  title.setTapsEnabled(false);

  // With saHeight 75 and the header designed at y = 0, it is shown at -75 and hidden at -275. It
  // starts hidden and slides in.
  headerShownPos = {headerMC.x(), headerMC.y() - saHeight};
  headerHiddenPos = {headerShownPos.x, headerShownPos.y - HEADER_TRAVEL};
  headerMC.setPosition(headerHiddenPos);
  gameMC->setHeaderMC(headerMC);
  headerMove.moveSet(headerMC, headerHiddenPos, headerShownPos);
  // Taps stay off while the header slides; headerLoop() turns them on when the move reports its
  // end.
  Tutility::toEnabled(headerMC, false);

  addButton(soundBtn, Button::Sound);
  soundBtn.gotoAndStop(main.soundNg() ? SOUND_OFF_FRAME : SOUND_ON_FRAME);
  // Silent, because openMenu() plays the sound itself and may refuse to open.
  addButton(menuBtn, Button::Menu, true);
  cameraBtn.setY(cameraBtn.y() - saHeight);
  addButton(cameraBtn, Button::Camera, true);
  gameMC->setCameraMC(cameraBtn);
  // Hidden after the button is registered and given to the stage, so both still hold for a stage
  // that shows it again.
  if (stageTag == "PHOTO" || isBonus) cameraBtn.hide();
  if (stageTag == "BADBOY") cameraBtn.gotoAndStop(BADBOY_CAMERA_FRAME);
  if (stageTag == "DARUMA") gameMC->setAddToButtonEvent();
}

void GameScene::startTileButtons() {
  addButton(clip("_rightBtn"), Button::Right);
  addButton(clip("_leftBtn"), Button::Left);
  addButton(clip("_downBtn"), Button::Down);
  addButton(clip("_upBtn"), Button::Up);
  if (!tiles->hasStartButton()) return;
  addButton(startBtn, Button::Start, true);
  gameMC->setStartBtn(startBtn);
}

void GameScene::startPointerTracking() {
  MyClickManager& taps = *main.myClickManager;
  // The bar's lifetime is the owner of these handlers, since they use itemBar without a null check
  // and it is reset in _delete().
  const platform::Watch bar = itemBar->lifetime;
  taps.addEventListenerDownUp(
      *this, [this](const PointerEvent& event) { itemBar->onDown(event.stage); },
      [this](const PointerEvent&) { itemBar->onUp(); }, bar);
  taps.addEventListenerMove(
      *this, [this](const PointerEvent& event) { itemBar->onMove(event.stage); }, bar);
  taps.addEventListenerOut(
      *this, [this](const PointerEvent&) { itemBar->onRollOff(); }, bar);
}

// The handler only notes the code, so the action runs at a fixed place in the frame. There is one
// slot: of two taps between frames, the later one wins.
void GameScene::addButton(runtime::Clip& button, Button code, bool silent) {
  main.buttonManager->addEventListenerDownUp(
      button, [this, code](const PointerEvent&) { btnFlg = code; }, ButtonManager::PRESS_SCALE, ButtonManager::NO_KEY,
      lifetime());
  if (silent) main.buttonManager->changeSoundEfect(button, "");
}

void GameScene::play_loop() {
  // Runs before the early returns, so the queue also shrinks during the cut-in, under ads and
  // behind popups.
  readEndingArt(1);
  if (cutIn->isPlaying()) return cutInLoop();

  const AdManager& ads = *main.adManager;
  if (ads._is_disp_interAdMC() || ads._is_disp_jishaWall() || ads._is_disp_jishaZengamen()) return pauseForSystem();
  systemStopFlg = false;

  // A tap left during the cut-in or an ad is still here when play goes on, since those frames
  // return above. Once taken, a code is dropped if a popup holds this frame.
  Button code = std::exchange(btnFlg, Button::None);
  // The camera is served ahead of popupLoop(), so it can open while another popup would hold the
  // frame, though not over the result.
  if (code == Button::Camera && !isResultOpen()) {
    openCamera();
    code = Button::None;
  }
  ripples->tapEffectLoop();
  headerLoop();
  tiles->tileMove();
  if (popupLoop()) return;

  gameMC->_loop();
  // The stage's scroll request is taken even when a tap wins, so it does not linger into the next
  // frame.
  const Button scroll = takeScrollRequest();
  if (code == Button::None) code = scroll;
  // Comes before the buttons, so that openMenu() sees an ending or a popup that arose in this same
  // frame.
  serveStageRequests();
  itemBar->loop();
  serveButton(code);
  main.pro->_loop();
}

void GameScene::cutInLoop() {
  switch (cutIn->loop()) {
    case CutIn::Event::TitleShown:
      StageMusic::playAfterCutIn(*main.soundMaster, stageTag);
      break;
    case CutIn::Event::Ended:
      runtime::Runtime::current().stopPaintingAhead(*gameMC);
      // Wakes the stage's clips at once; what it requests here is served in the next frame.
      gameMC->_loop();
      break;
    case CutIn::Event::None:
      break;
  }
}

// The flag makes the stop happen once per pause and not on each frame of it. play_loop() clears it
// on the first frame without an ad.
void GameScene::pauseForSystem() {
  if (!std::exchange(systemStopFlg, true)) gameMC->mcAllStop();
}

void GameScene::headerLoop() {
  if (headerMove.play_loop()) Tutility::toEnabled(headerMC, true);
}

// True means that the rest of the frame is skipped and the stage stands by. The order is the
// priority: camera and hints come first, as they can lie over the menu or the result. The sticker
// share popup runs without holding the frame.
bool GameScene::popupLoop() {
  if (holdsInput(cameraPop) || holdsInput(hintPop)) return true;
  if (sharePop) sharePop->_loop();
  if (holdsInput(stageSharePop) || holdsInput(continuePop)) return true;
  if (resultPop) {
    resultLoop();
    return true;
  }
  return menuLoop() || holdsInput(itemGetPop);
}

void GameScene::resultLoop() {
  resultPop->_loop();
  // endPlay() sets the count to 1. At 30 frames a second it passes 30 on the 30th call, so the
  // result opens after one second.
  if (endDelayFlg > 0 && ++endDelayFlg > main.fps) {
    endDelayFlg = 0;
    resultPop->_open();
    Tutility::toEnabled(cameraBtn, false);
  }
  // Once it has landed the screen covers the stage, which plays on and can be photographed but need not be drawn.
  if (resultPop->atLastFrame()) gameMC->hide();
  // Taken and zeroed at once, so a request is served a single time. A sticker's number is added to
  // the base code: OPEN_STICKER_SHARE + 12 shares sticker 12.
  const int request = std::exchange(resultPop->openFlg, 0);
  if (request == ResultPop::OPEN_HINTS) openHints();
  if (request == ResultPop::OPEN_STAGE_SHARE) openStageShare();
  if (request > ResultPop::OPEN_STICKER_SHARE) openStickerShare(request - ResultPop::OPEN_STICKER_SHARE);
}

bool GameScene::menuLoop() {
  // The menu's loop runs inside this test, so a request it makes now is served in the same frame.
  if (!holdsInput(menuPop)) return false;
  const int request = std::exchange(menuPop->openFlg, 0);
  if (request == MenuPop::OPEN_HINTS) {
    openHints();
    gameMC->mcAllStop();
  }
  if (request == MenuPop::OPEN_STAGE_SHARE) openStageShare();
  return true;
}

GameScene::Button GameScene::takeScrollRequest() {
  // Reading also clears the request. There is no case for scrolling up, and 0 or an unlisted value
  // means no scroll.
  switch (std::exchange(gameMC->moveTileCheckFlg, 0)) {
    case STAGE_BASE::SCROLL_LEFT:
      return Button::Left;
    case STAGE_BASE::SCROLL_RIGHT:
      return Button::Right;
    case STAGE_BASE::SCROLL_DOWN:
      return Button::Down;
    default:
      return Button::None;
  }
}

// Each field is exchanged for its empty value before it is acted on, so nothing is served twice
// and a callback can leave a new request for the next frame.
void GameScene::serveStageRequests() {
  STAGE_BASE& game = *gameMC;
  // The first number is the item made and the others are used up: {7, 3, 4} removes 3 and 4 from
  // the bar and then gives 7.
  if (const std::vector<int> recipe = std::exchange(game.GOSEI_ARR, {}); !recipe.empty()) {
    for (auto used = recipe.begin() + 1; used != recipe.end(); ++used) itemBar->useUp(*used);
    giveItem(recipe.front(), true);
  }
  if (const int found = std::exchange(game.getItemNo, 0); found > 0) giveItem(found, true);
  for (const int found : std::exchange(game.getNoPopItemNoArr, {})) giveItem(found, false);
  if (std::exchange(game.bonusContinueFlg, 0) > 0) offerContinue();
  tiles->moveBtnCheck();
  const int footer = std::exchange(game.footerCheckFlg, 0);
  if (footer == STAGE_BASE::FOOTER_UP) itemBar->startFooterUp();
  if (footer == STAGE_BASE::FOOTER_DOWN) itemBar->startFooterDown();
  // The ending comes last, so items found in the final frame are still given.
  if (!game.endTag.empty()) endPlay(std::exchange(game.endTag, {}));
}

void GameScene::serveButton(Button code) {
  switch (code) {
    case Button::Sound:
      return toggleSound();
    case Button::Menu:
      return openMenu();
    case Button::Right:
      return tiles->scrollSideways(+1);
    case Button::Left:
      return tiles->scrollSideways(-1);
    case Button::Down:
      return tiles->scrollVertically(+1);
    case Button::Up:
      return tiles->scrollVertically(-1);
    case Button::Start:
      return tiles->pressStart();
    case Button::None:
    // play_loop() has already served the camera and cleared its code.
    case Button::Camera:
      return;
  }
}

// Closed popups are kept and reused, so callers set their callbacks again on each opening. Adding
// a child that is already there is how it gets back on top.
template <typename Popup>
Popup& GameScene::raise(std::shared_ptr<Popup>& popup) {
  if (!popup) popup = std::make_shared<Popup>();
  addChild(popup);
  return *popup;
}

void GameScene::giveItem(int itemNo, bool withPopup) {
  // An item the bar does not accept raises no popup, and neither does one from the stage's
  // no-popup list.
  if (!itemBar->give(itemNo) || !withPopup) return;
  raise(itemGetPop).setCallBackFunction([this](int shown) { gameMC->callBackItemGet(shown); });
  gameMC->mcAllStop();
  itemGetPop->_open(stageTag, itemNo);
}

void GameScene::offerContinue() {
  raise(continuePop).setCallBackFunction([this] { gameMC->callBackContinuePop(); });
  continuePop->_open();
  gameMC->mcAllStop();
}

void GameScene::endPlay(const std::string& tag) {
  // Whatever is still queued is read now, in one go, because the result screen is about to need
  // it.
  readEndingArt(endingArt.size());
  gameEndTag = tag;
  main.pro->setEndFlg(tag);
  // The last stage has no result screen and leaves for the selection at once. resultPop stays
  // null, so the count set below is never advanced.
  if (stageSelectNo == main.pro->STAGE_MAX) {
    main.pro->setSceneChangeTimingFlg("stage");
    main.sceneController->toScene(SceneClass::SelectScene);
  } else {
    raise(resultPop)._set(tag);
    // It opens a second later, with most of its pictures at once.
    runtime::Runtime::current().paintAhead(*resultPop);
  }
  endDelayFlg = 1;
  // An open menu would otherwise stay up over the ending.
  if (isOpen(menuPop)) menuPop->kyoseiClose();
  headerMove.moveSet(headerMC, headerShownPos, headerHiddenPos);
  main.soundMaster->stopSEAll();
  for (runtime::Clip* button : {&menuBtn, &soundBtn, &cameraBtn}) Tutility::toEnabled(*button, false);
}

void GameScene::toggleSound() {
  SoundMaster& sound = *main.soundMaster;
  sound.playSE("SE_BUTTON");
  // soundNg() of 0 means that sound is on, so the tap mutes: the flag is set, both volumes go off
  // and the button shows frame 2.
  const bool mute = main.soundNg() == 0;
  main.setSoundNg(mute);
  if (mute) {
    sound.volOffBGM();
    sound.volOffSE();
  } else {
    sound.volOnBGM();
    sound.volOnSE();
  }
  soundBtn.gotoAndStop(mute ? SOUND_OFF_FRAME : SOUND_ON_FRAME);
}

void GameScene::openMenu() {
  // Over a popup that opened in this frame, the menu could take the taps while that popup holds the frame.
  if (!gameEndTag.empty() || isOpen(continuePop) || isOpen(itemGetPop)) return;
  raise(menuPop);
  gameMC->mcAllStop();
  main.soundMaster->stopSE("SE_BUTTON");
  main.soundMaster->playSE("SE_BUTTON");
  menuPop->_open();
}

void GameScene::openHints() {
  raise(hintPop)._open();
  // Hints can be opened from the menu too, where there is no result screen to tell about the
  // closing.
  if (resultPop) hintPop->setCallBackFunction([this] { resultPop->closeCallBack(); });
}

void GameScene::openCamera() {
  raise(cameraPop).setCallBackFunction([this](int tile) { gameMC->cameraCallBackFunction(tile); });
  cameraPop->setOpenEndCallBackFunction([this] { gameMC->openEndCameraProces(); });

  // The start button is kept out of the picture and then put back as it was, so one that was
  // already hidden stays hidden.
  const bool startWasVisible = startBtn.visible();
  startBtn.hide();
  // The stage's start and end calls must enclose the snapshot. Its clips are stopped only
  // afterwards, when the picture has been taken.
  gameMC->startCameraProces();
  runtime::ImagePtr picture = snapshot();
  startBtn.setVisible(startWasVisible);
  gameMC->endCameraProces();
  gameMC->mcAllStop();
  main.soundMaster->playSE("SE_CAMERA");
  cameraPop->_open(std::move(picture), tileNo());
}

void GameScene::openStageShare() {
  raise(stageSharePop)._open(snapshot());
  main.soundMaster->playSE("SE_BUTTON");
}

void GameScene::openStickerShare(int stickerNo) {
  raise(sharePop)._open();
  sharePop->delateCallBackFunction();
  sharePop->setSticker(stickerNo);
}

runtime::ImagePtr GameScene::snapshot() const {
  // The rectangle starts at the corner of the current tile, so a scrolled stage is pictured where
  // the player is looking.
  const runtime::Point corner = tiles->tileCorner();
  runtime::Runtime& runtime = runtime::Runtime::current();
  return runtime.snapshot(*gameMC, {corner.x, corner.y, Main::stageWidth, Main::stageHeight}, runtime.screenDensity(),
                          PHOTO_PAPER);
}

// Leaves the stage and helpers in place for _delete(), and only silences and stops them. `leaving`
// keeps a later _active() from starting the loop again.
void GameScene::_remove() {
  leaving = true;
  loop.stop();
  main.myClickManager->removeEventListenerAll(*this);
  main.adManager->closeAllAdsAndJisha();

  Pro& pro = *main.pro;
  StageMusic::Leaving way{.tag = stageTag,
                          .nextTag = {},
                          .timing = pro.getSceneChangeTimingFlg(),
                          .retry = pro.getRetryFlg() > 0,
                          .bgmChanged = gameMC && gameMC->bgmChangeFlg > 0};
  // Must be read before the flag is cleared below. The next tag stays empty unless the player goes
  // straight on to another stage.
  if (pro.getNextFlg() > 0) way.nextTag = main._tables->getStageTag(pro.getStageSelectNo());
  pro.setNextFlg(0);
  if (StageMusic::fadesOut(way)) main.soundMaster->stopFadeBGM(StageMusic::FADE_OUT_MS);
  stopAll();
}

// The helpers were built with references to the stage, so they go before it. Tap handlers are
// unregistered first, as they reach into the helpers.
void GameScene::_delete() {
  loop.stop();
  stopAll();
  main.buttonManager->removeEventListenerAll(*this);
  ripples.reset();
  cutIn.reset();
  tiles.reset();
  itemBar.reset();
  release(gameMC, itemGetPop, resultPop, cameraPop, hintPop, sharePop, stageSharePop, continuePop, menuPop);
  removeChildren();
}

void GameScene::_chudan() {
  loop.stop();
  // Marks the pause as well, so an ad found on return does not stop the clips a second time.
  if (gameMC) pauseForSystem();
}

void GameScene::_active() {
  // Nothing to resume without a stage, or once _remove() has begun the departure.
  if (!gameMC || leaving) return;
  loop.start([this] { play_loop(); });
  gameMC->onActivate();
}

// The helpers exist only between _start() and _delete(), so this and the queries below test for
// null and answer with a neutral value.
bool GameScene::isCutInPlaying() const { return cutIn && cutIn->isPlaying(); }

int GameScene::tileNo() const { return tiles ? tiles->tileNo() : 0; }

bool GameScene::isSliding() const { return tiles && tiles->isSliding(); }

std::vector<int> GameScene::itemsInBar() const { return itemBar ? itemBar->items() : std::vector<int>(); }

const ItemMC* GameScene::slotOfItem(int itemNo) const { return itemBar ? itemBar->slotOf(itemNo) : nullptr; }

bool GameScene::isBarRaised() const { return itemBar && itemBar->isUp(); }

bool GameScene::isItemPopOpen() const { return isOpen(itemGetPop); }

// The popup is made a second before it opens, so its existence alone does not mean that the result
// is showing.
bool GameScene::isResultOpen() const { return resultPop && resultPop->resultStartFlg > 0; }

std::vector<int> GameScene::stickersWon() const { return resultPop ? resultPop->stickers() : std::vector<int>(); }
