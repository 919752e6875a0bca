#pragma once

#include <optional>
#include <vector>

#include "MenuScene.h"
#include "lib/PageSlide.h"

class FooterMC;
class SharePop;
class StickerHintPop;
class StickerListMC;
class StickerPop;

/// The album: every sticker of the game, owned or not, sixteen to a page.
class StickerScene : public MenuScene {
 public:
  StickerScene();
  void _start() override;

 private:
  enum class Tap { None, Left, Right, Back };

  void play_loop() override;
  void showCounts(int stickerMax);
  void createPages(int stickerMax);
  void paintPagesAhead();
  void followViewer();
  void stepSlide();
  void openSticker(int no);
  void serveTaps();
  bool slideTo(int target, double distanceFromLeft);
  int listMax() const { return static_cast<int>(PAGE_ARR.size()); }
  StickerListMC& page(int no) const { return *PAGE_ARR.at(no - 1); }

  FooterMC& _footerMC;
  StickerPop& _stickerPop;
  StickerHintPop& _stickerHintPop;
  SharePop& _sharePop;
  std::vector<std::shared_ptr<StickerListMC>> PAGE_ARR;
  int pageNo = 1;
  std::optional<PageSlide> slide;
  Tap pageMoveFlg = Tap::None;
  int pageJumpFlg = 0;  ///< The page asked for by a dot or by the viewer.
};
