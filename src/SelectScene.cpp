/*
 * Shows the stages as a row of sliding pages and runs them through a state machine, one step per
 * frame. A page goes from its clear stamps to its unlock animations and then to the idle state,
 * where requests are served. Button handlers just store a request in a flag; play_loop() and
 * idle() take it and reset it. A slide runs inside the idle state, and its end sends the new page
 * back to the first step.
 */
#include "SelectScene.h"

#include <cstdlib>
#include <utility>

#include "Main.h"
#include "Tables.h"
#include "lib/OwnMusic.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "mc/FooterMC.h"
#include "mc/PageBnsMC.h"
#include "mc/PageLstMC.h"
#include "mc/PageNormalMC.h"
#include "pop/EndingPop.h"
#include "pop/ReviewPop.h"
#include "pop/YelmoraPop.h"
#include "runtime/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/SceneController.h"

namespace {

// Read during static initialisation, before any Main is constructed.
const int PAGE_MAX = Pro::getPageMax();
constexpr int PAGE_PATERN = 4;
constexpr int ROWS_PER_PAGE_PAIR = 6;
constexpr double NEXT_PAGE_X = 960;
constexpr double SLIDES_PER_SEC = 3;

// The last page is tested first, so it gets its own type whether its number is odd or even. Other
// even pages are bonus pages, and odd ones cycle through four patterns: pages 1, 3, 5, 7 give 1,
// 2, 3, 4, and page 9 gives 1 again.
std::shared_ptr<PageBaseMC> createPage(int no) {
  if (no == PAGE_MAX) return std::make_shared<PageLstMC>();
  if (no % 2 == 0) return std::make_shared<PageBnsMC>();
  return std::make_shared<PageNormalMC>(no / 2 % PAGE_PATERN + 1);
}

}  // namespace

SelectScene::SelectScene() : MenuScene("SelectScene"), _footerMC(child<FooterMC>("_footerMC")) {}

void SelectScene::_start() {
  startLoop();
  addButtons();
  Clip& marker = clip("_pageMC1");
  defaultPage = marker.position();
  // The marker serves just to tell where a page rests; its position is copied before it goes.
  removeChild(marker);
  createPages();
  // Added again after the pages, so that they lie in front of them.
  for (Clip* front : std::initializer_list<Clip*>{&_endingBtn, &_headerMC, &_footerMC}) addChild(*front);
  // Moves header and footer apart by half of the standard offset each: a getStdY() of -100 gives
  // 50, so the header goes up by 50 and the footer down by 50.
  const int saHeight = -main.pro->getStdY() / 2;
  _headerMC.setY(_headerMC.y() - saHeight);
  _footerMC.setY(_footerMC.y() + saHeight);
  showSoundState();
  showLastPlayed();
  paintPagesAhead();
  // Its art is read here, under the cover, rather than in the frame that its button opens it in. Its pictures are not
  // painted ahead: pixels painted at its full size would be stretched from, or drawn, in frames of its opening and
  // closing where it is otherwise painted or stretched from pixels of its own sizes, and would show.
  yelmoraPop = std::make_shared<YelmoraPop>();

  if (selectedStageHasOwnMusic()) {
    main.soundMaster->playFadeBGM("BGM_MAIN");
  } else {
    main.soundMaster->playBGM("BGM_MAIN");
  }
  main.adManager->showFooter();
  main.adManager->setHouchiOn(true);
  main.adManager->setChudanFukkiOn(true);
  // The arrows stay hidden and the footer disabled until enterIdle() finds nothing left to
  // animate.
  setFooterLive(false);
}

void SelectScene::_remove() {
  MenuScene::_remove();
  // The fade is for entering a stage that brings its own music; leaving for the album keeps the
  // menu music going.
  if (gameMoveFlg && selectedStageHasOwnMusic()) main.soundMaster->stopFadeBGM(OWN_MUSIC_FADE_MS);
}

void SelectScene::addButtons() {
  addButton(_footerMC._leftBtn, pageMoveFlg, -1);
  addButton(_footerMC._rightBtn, pageMoveFlg, 1);
  addButton(_headerMC.clip("_seriesBtn"), btnFlg, Button::Series);
  addButton(_headerMC.clip("_soundBtn"), btnFlg, Button::Sound);
  addButton(_headerMC.clip("_stickerBtn"), btnFlg, Button::Sticker);
  addButton(_endingBtn, btnFlg, Button::Ending);
  // stepSlide() is what reveals this button, after a slide has ended on the last page.
  _endingBtn.hide();
  _footerMC.setPageDot(PAGE_MAX, [this](int no) { pageJumpFlg = no; });
}

// Reading the stages' pictures takes a moment on the first visit, which is best spent under the cover.
void SelectScene::createPages() {
  for (int no = 1; no <= PAGE_MAX; ++no) {
    PageBaseMC& created = *PAGE_ARR.emplace_back(createPage(no));
    addChild(PAGE_ARR.back());
    created.setName("_page" + std::to_string(no));
    created.setWaku(no);
    created.setX(PageSlide::PARKED_X);
    created.hide();
  }
}

void SelectScene::showLastPlayed() {
  const int row = std::clamp(main.pro->getLastStageNo(), 1, main._tables->getStageNum());
  const bool bonus = main._tables->getStageIsBonus(row) > 0;
  // Six rows fill a pair of pages, five on the normal page and the bonus row on the next. Row 8
  // gives 7 / 6 * 2 + 1 = page 3 and frame 8 % 6 = 2; row 12, if a bonus stage, gives page 4 and
  // frame 1.
  pageNo = (row - 1) / ROWS_PER_PAGE_PAIR * 2 + (bonus ? 2 : 1);
  page(pageNo).wakuSelectAnim(bonus ? 1 : row % ROWS_PER_PAGE_PAIR);
  _footerMC.dotAnimEnd(1);
  _footerMC.dotAnimStart(pageNo);
  page(pageNo).setPosition(defaultPage);
  page(pageNo).show();
  page(pageNo).animEnd();
}

// A page that slides in would otherwise paint its pictures while it moves, which is slower than the frames allow:
// the pages next to the shown one are painted ahead.
void SelectScene::paintPagesAhead() {
  runtime::Runtime& world = runtime::Runtime::current();
  for (int no = 1; no <= PAGE_MAX; ++no) {
    std::abs(no - pageNo) == 1 ? world.paintAhead(page(no)) : world.stopPaintingAhead(page(no));
  }
}

void SelectScene::setFooterLive(bool live) {
  Tutility::toEnabled(_footerMC, live);
  if (live) {
    _footerMC.showArrowsOf(pageNo);
  } else {
    _footerMC._leftBtn.hide();
    _footerMC._rightBtn.hide();
  }
}

void SelectScene::play_loop() {
  // Taken in every frame, whatever the step, so a header button pressed during stamps or a slide
  // is dropped instead of acting later. Page requests are not taken here and wait for idle().
  const Button button = std::exchange(btnFlg, Button::None);
  if (yelmoraPop) yelmoraPop->_loop();
  if (endingPop) endingPop->_loop();
  // While the review popup reports true, the steps below stand still.
  if (reviewPop && reviewPop->_loop()) return;

  PageBaseMC& shown = page(pageNo);
  switch (stepStat) {
    case STEP_CLEAR_CHECK:
      // At 24 frames per second the pause ends with the 12th call.
      if (!pauseIsOver()) break;
      stepStat = shown.clearTaikiCheck() ? STEP_CLEAR_TAIKI : STEP_KAIHO_CHECK;
      if (stepStat == STEP_CLEAR_TAIKI) stepDelay = 0;
      break;
    case STEP_CLEAR_TAIKI:
      shown._loop();
      // The order matters: the pause starts counting once the stamps have finished.
      if (!shown.selectSceneClearTaikiFlg() && pauseIsOver()) stepStat = STEP_KAIHO_CHECK;
      break;
    case STEP_KAIHO_CHECK:
      if (!shown.kaihoTaikiCheck()) return enterIdle();
      stepStat = STEP_KAIHO_TAIKI;
      setFooterLive(false);
      break;
    case STEP_KAIHO_TAIKI:
      shown._loop();
      if (!shown.selectSceneKaihoTaikiFlg()) enterIdle();
      break;
    case STEP_ALL_CLEAR:
      return slide ? stepSlide() : idle(button);
  }
}

// The count starts again only with stamps, so a page that slides in does not wait.
bool SelectScene::pauseIsOver() { return ++stepDelay >= main.fps / 2; }

void SelectScene::enterIdle() {
  stepStat = STEP_ALL_CLEAR;
  Tutility::toEnabled(page(pageNo), true);
  page(pageNo).animEnd();
  setFooterLive(true);
  if (main.adManager->sinsaCheck() && main.pro->getReviewTiming()) open(reviewPop);
}

void SelectScene::stepSlide() {
  page(moveFlgOld)._loop();
  if (!slide->step()) return;
  slide.reset();
  paintPagesAhead();
  // The page that came into view may have stamps or unlocks of its own, so it goes through all the
  // steps before taking input.
  stepStat = STEP_CLEAR_CHECK;
  const bool finaleLocked = main.pro->checkStageStat(main._tables->getStageNum()) == Tables::STEP_MIKAIHO;
  _endingBtn.setVisible(pageNo == PAGE_MAX && finaleLocked);
}

void SelectScene::idle(Button button) {
  stageNameCheck();
  servePageRequests();
  // If a request has just started a slide, pageNo already names the incoming page, and that is the
  // page run here.
  page(pageNo)._loop();
  // A tapped stage wins over a header button of the same frame, which is then lost. gameMoveFlg
  // tells _remove() that the scene is being left for a game.
  if (const int row = std::exchange(page(pageNo).touchNo, 0); row > 0) {
    main.pro->setStageSelectNo(row);
    gameMoveFlg = true;
    main.sceneController->toScene(SceneClass::GameScene);
  } else {
    serve(button);
  }
  main.pro->_loop();
}

void SelectScene::stageNameCheck() {
  for (const auto& selecting : PAGE_ARR) {
    // The first page with a released touch clears the selection frames on the other pages; a flag
    // on a further page waits for the next frame.
    if (!std::exchange(selecting->touchUpFlg, false)) continue;
    for (const auto& other : PAGE_ARR) {
      if (other != selecting) other->wakuAllStop();
    }
    return;
  }
}

void SelectScene::servePageRequests() {
  const int arrow = std::exchange(pageMoveFlg, 0);
  const int dot = std::exchange(pageJumpFlg, 0);
  // An arrow wins over a dot. Without an arrow the target equals pageNo and is refused, so the dot
  // is tried; a dot of 0 is refused as below 1.
  if (!slideTo(pageNo + arrow, true)) slideTo(dot, false);
}

bool SelectScene::slideTo(int target, bool byArrow) {
  if (target == pageNo || target < 1 || target > PAGE_MAX) return false;
  const double fromX = target > pageNo ? NEXT_PAGE_X : -defaultPage.x;
  // pageNo changes at once, not at the end of the slide, and moveFlgOld keeps the outgoing page
  // for stepSlide().
  moveFlgOld = std::exchange(pageNo, target);
  PageBaseMC& outgoing = page(moveFlgOld);
  PageBaseMC& incoming = page(pageNo);
  _endingBtn.hide();
  _footerMC.turnPage(moveFlgOld, pageNo);
  Tutility::toEnabled(outgoing, false);
  // The incoming page stays disabled through its slide and its animations, until enterIdle()
  // enables it.
  Tutility::toEnabled(incoming, false);
  // At 24 frames per second the last argument is 24 / 3 = 8.
  slide.emplace(outgoing, incoming, fromX, main.fps / SLIDES_PER_SEC);
  incoming.animEnd();
  outgoing.wakuAnimSet(byArrow);
  return true;
}

void SelectScene::serve(Button button) {
  if (button == Button::Series) open(yelmoraPop);
  if (button == Button::Sound) changeSound();
  if (button == Button::Sticker) main.sceneController->toScene(SceneClass::StickerScene);
  if (button == Button::Ending) open(endingPop);
}

void SelectScene::changeSound() {
  SoundMaster& sound = *main.soundMaster;
  main.setSoundNg(1 - main.soundNg());
  if (main.soundNg()) {
    sound.volOffBGM();
    sound.volOffSE();
  } else {
    sound.volOnBGM();
    sound.volOnSE();
  }
  showSoundState();
}

// Frame 1 shows sound on and frame 2 shows it off.
void SelectScene::showSoundState() { _headerMC.clip("_soundBtn").gotoAndStop(main.soundNg() + 1); }

bool SelectScene::selectedStageHasOwnMusic() const {
  return hasOwnMusic(main._tables->getStageTag(main.pro->getStageSelectNo()));
}

// Builds a popup at its first opening and keeps it for the next ones, which is why play_loop()
// tests the pointers before use.
template <typename Pop>
void SelectScene::open(std::shared_ptr<Pop>& pop) {
  if (!pop) pop = std::make_shared<Pop>();
  addChild(pop);
  pop->_open();
}
