#pragma once

#include <functional>
#include <vector>

#include "runtime/Clip.h"

class PageDotMC;

/// The page arrows and page dots of stage select and the album. The owner registers the arrows and moves the pages.
class FooterMC : public runtime::Clip {
 public:
  /// Gets the page number of a dot that was tapped.
  using DotHandler = std::function<void(int)>;

  FooterMC() : Clip("FooterMC") {}

  /// Builds the dots of stage select, where every second one marks a bonus page.
  void setPageDot(int max, const DotHandler& handler);
  void setStickerPageDot(int max, const DotHandler& handler);
  void dotAnimStart(int n);
  void dotAnimEnd(int n);
  /// Shows the arrows that lead somewhere from the page.
  void showArrowsOf(int page);
  /// Moves the mark to another dot, and shows that page's arrows.
  void turnPage(int from, int to);

  Clip& _leftBtn = clip("_leftBtn");
  Clip& _rightBtn = clip("_rightBtn");

 private:
  PageDotMC& addDot(int no, const std::string& number, const DotHandler& handler);
  void spreadDots();

  std::vector<std::shared_ptr<PageDotMC>> PAGE_DOT_ARR;
};
