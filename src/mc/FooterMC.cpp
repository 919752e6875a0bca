/*
 * Builds a row of page dots between the two arrows and marks the current page by showing its
 * number and playing its animation. PAGE_DOT_ARR keeps the dots in page order, so page n is entry
 * n - 1. One of the two dot builders has to run once before pages are turned; a second run would
 * add another set of dots.
 */
#include "mc/FooterMC.h"

#include "ButtonManager.h"
#include "Main.h"
#include "common/MyUtil.h"
#include "mc/PageDotMC.h"
#include "runtime/TextField.h"

namespace {

const runtime::ClipClass<FooterMC> registered("FooterMC");

constexpr double DOT_Y = -158;

}  // namespace

void FooterMC::setPageDot(int max, const DotHandler& handler) {
  for (int no = 1; no <= max; ++no) {
    PageDotMC& dot = addDot(no, std::to_string(no), handler);
    if (no % 2 == 0) dot._dotMC.gotoAndStop(PageDotMC::BONUS_FACE);
  }
  addChild(_leftBtn);
  addChild(_rightBtn);
  spreadDots();
}

void FooterMC::setStickerPageDot(int max, const DotHandler& handler) {
  for (int no = 1; no <= max; ++no) addDot(no, MyUtil::Han2Zen(std::to_string(no)), handler);
  spreadDots();
}

PageDotMC& FooterMC::addDot(int no, const std::string& number, const DotHandler& handler) {
  PageDotMC& dot = *PAGE_DOT_ARR.emplace_back(add<PageDotMC>());
  dot.setName("_pageMC" + std::to_string(no));
  dot._suziMC.text("suziTxt").setText(number);
  // Page 1 is taken as the first page shown, so its number alone is visible at the start.
  dot._suziMC.setVisible(no == 1);
  dot.gotoAndStop("ANIM_END");
  dot.show();
  dot.setY(DOT_Y);
  // The listener outlives this call, so it holds its own copies of the handler and the number.
  Main::getInstance()->buttonManager->addEventListenerDownUp(
      dot, [handler, no](const auto&) { handler(no); }, ButtonManager::PRESS_SCALE);
  return dot;
}

void FooterMC::spreadDots() {
  const double left = _leftBtn.x() + _leftBtn.width() / 2;
  const double right = _rightBtn.x() - _rightBtn.width() / 2;
  const double count = static_cast<double>(PAGE_DOT_ARR.size());
  const double dotWidth = PAGE_DOT_ARR.front()->width();
  // The free width is shared equally, ends included. Between 100 and 700, four dots 50 wide leave
  // gaps of (600 - 200) / 5 = 80, so their centres are at 205, 335, 465 and 595. At least one dot
  // must exist.
  const double gap = (right - left - count * dotWidth) / (count + 1);
  double dotX = left + gap + dotWidth / 2;
  for (const auto& dot : PAGE_DOT_ARR) {
    dot->setX(dotX);
    dotX += dotWidth + gap;
  }
}

void FooterMC::dotAnimStart(int n) {
  // A page outside 1 to the number of dots makes at() throw.
  PageDotMC& dot = *PAGE_DOT_ARR.at(n - 1);
  dot._suziMC.show();
  dot.gotoAndPlay("ANIM_START");
}

void FooterMC::dotAnimEnd(int n) {
  PageDotMC& dot = *PAGE_DOT_ARR.at(n - 1);
  dot._suziMC.hide();
  dot.gotoAndStop("ANIM_END");
}

void FooterMC::showArrowsOf(int page) {
  _leftBtn.setVisible(page > 1);
  _rightBtn.setVisible(page < std::ssize(PAGE_DOT_ARR));
}

void FooterMC::turnPage(int from, int to) {
  dotAnimEnd(from);
  dotAnimStart(to);
  showArrowsOf(to);
}
