/*
 * Shows the stickers as sliding pages, with popups for viewing, hints and sharing. Each frame runs
 * the popups first, then turns the viewer's wishes into requests, and then either advances a slide
 * or serves one tap. Buttons, dots and the viewer only set request flags, so a page request made
 * during a slide waits until it has ended. PAGE_ARR must be filled before the footer gets its
 * dots, because listMax() is its size.
 */
#include "StickerScene.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/Tutility.h"
#include "mc/FooterMC.h"
#include "mc/StickerListMC.h"
#include "pop/SharePop.h"
#include "pop/StickerHintPop.h"
#include "pop/StickerPop.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "system/Ad/AdManager.h"
#include "system/SceneController.h"

namespace {

constexpr runtime::Point PAGE_REST{320, 560};
// A dot or the viewer going back to a lower page uses the shorter distance; arrows and moves to a
// higher page use the longer one.
constexpr double PAGE_DISTANCE = 760, JUMP_BACK_DISTANCE = 640;
constexpr double SLIDES_PER_SEC = 2;

// Sticker numbers start at 1. With 16 to a page, 16 gives 15 / 16 + 1 = page 1 and 17 gives page
// 2. The lower bound turns 0 into page 1, so even an empty album has a page.
int pageOf(int stickerNo) { return std::max(stickerNo - 1, 0) / StickerListMC::ONE_LIST_STICKER_MAX + 1; }

}  // namespace

StickerScene::StickerScene()
    : MenuScene("StickerScene"),
      _footerMC(child<FooterMC>("_footerMC")),
      _stickerPop(child<StickerPop>("_stickerPop")),
      _stickerHintPop(child<StickerHintPop>("_stickerHintPop")),
      _sharePop(child<SharePop>("_sharePop")) {}

void StickerScene::_start() {
  startLoop();
  _stickerPop.setStickerArr();
  addButton(_footerMC._leftBtn, pageMoveFlg, Tap::Left);
  addButton(_footerMC._rightBtn, pageMoveFlg, Tap::Right);
  addButton(clip("_backBtn"), pageMoveFlg, Tap::Back);
  const int stickerMax = main.pro->getStickerMAX();
  showCounts(stickerMax);
  createPages(stickerMax);
  _footerMC.setStickerPageDot(listMax(), [this](int no) { pageJumpFlg = no; });
  _footerMC.showArrowsOf(pageNo);
  // Added again after the pages, so that the footer and popups lie in front of them.
  for (Clip* front : std::initializer_list<Clip*>{&_footerMC, &_stickerPop, &_stickerHintPop, &_sharePop}) {
    addChild(*front);
  }
  main.adManager->showFooter();
}

void StickerScene::showCounts(int stickerMax) {
  const int owned = main.pro->getStickerGetMAX();
  text("_compMC._perTxt").setText(std::to_string(owned));
  text("_compMC._nokoriTxt").setText("残り " + std::to_string(stickerMax - owned) + "枚");
}

void StickerScene::createPages(int stickerMax) {
  for (int no = 1; no <= pageOf(stickerMax); ++no) {
    StickerListMC& created = *PAGE_ARR.emplace_back(add<StickerListMC>());
    created.setName("_page" + std::to_string(no));
    created.setFirstStat(no, stickerMax);
    created.setPosition(no == pageNo ? PAGE_REST.x : PageSlide::PARKED_X, PAGE_REST.y);
    created.setVisible(no == pageNo);
  }
  // back() is valid here because pageOf() returns at least 1.
  PAGE_ARR.back()->listEnd();
  paintPagesAhead();
}

// A page that slides in would otherwise paint its pictures while it moves: the pages next to the shown one are painted
// ahead.
void StickerScene::paintPagesAhead() {
  runtime::Runtime& world = runtime::Runtime::current();
  for (int no = 1; no <= listMax(); ++no) {
    std::abs(no - pageNo) == 1 ? world.paintAhead(page(no)) : world.stopPaintingAhead(page(no));
  }
}

void StickerScene::play_loop() {
  _stickerPop._loop();
  _stickerHintPop._loop();
  _sharePop._loop();
  // Runs before the slide check, so the viewer's flags are taken even while a page moves.
  followViewer();
  if (slide) return stepSlide();
  if (const int no = std::exchange(page(pageNo).stickerPopCallFlg, 0); no > 0) return openSticker(no);
  serveTaps();
}

void StickerScene::followViewer() {
  if (const int no = std::exchange(_stickerPop.openShareFlg, 0); no > 0) {
    _sharePop._open();
    _sharePop.setSticker(no);
  }
  // With page 1 shown, moving the viewer to sticker 17 asks for page 2; a sticker on the shown
  // page asks for nothing.
  if (const int no = std::exchange(_stickerPop.moveNo, 0); no > 0 && pageOf(no) != pageNo) {
    pageJumpFlg = pageOf(no);
    // The viewer itself stays solid, so that taps do not fall through to the album's buttons.
    _stickerPop.setChildTapsEnabled(false);
  }
}

void StickerScene::stepSlide() {
  if (!slide->step()) return;
  slide.reset();
  paintPagesAhead();
  // slideTo() disabled the two moving pages and followViewer() the taps inside the viewer; both
  // are released here, once the slide is over.
  for (const auto& each : PAGE_ARR) Tutility::toEnabled(*each, true);
  _stickerPop.setChildTapsEnabled(true);
}

void StickerScene::openSticker(int no) {
  // A sticker below the unlocked step opens its hint instead of its picture.
  if (main.pro->getStickerStat(no) >= Tables::STICKER_STEP_KAIHO) {
    _stickerPop._open(no);
  } else {
    _stickerHintPop._open(no);
  }
}

void StickerScene::serveTaps() {
  // Both requests are taken together. Back wins over the rest, and an arrow that starts a slide
  // discards the jump. An arrow beyond the first or last page falls through to the jump, where 0
  // is refused.
  const Tap tap = std::exchange(pageMoveFlg, Tap::None);
  const int jump = std::exchange(pageJumpFlg, 0);
  if (tap == Tap::Back) return main.sceneController->toScene(SceneClass::SelectScene);
  if (tap != Tap::None && slideTo(pageNo + (tap == Tap::Left ? -1 : 1), PAGE_DISTANCE)) return;
  slideTo(jump, JUMP_BACK_DISTANCE);
}

bool StickerScene::slideTo(int target, double distanceFromLeft) {
  if (target == pageNo || target < 1 || target > listMax()) return false;
  // The resting x is 320, so a higher page comes in from 1080, a lower one from -440 by arrow or
  // from -320 by jump.
  const double fromX = PAGE_REST.x + (target > pageNo ? PAGE_DISTANCE : -distanceFromLeft);
  slide.emplace(page(pageNo), page(target), fromX, main.fps / SLIDES_PER_SEC);
  Tutility::toEnabled(page(pageNo), false);
  Tutility::toEnabled(page(target), false);
  // The exchange hands the old page number to the footer while pageNo takes the new one. It comes
  // after the calls above, which still need pageNo to mean the outgoing page.
  _footerMC.turnPage(std::exchange(pageNo, target), target);
  return true;
}
