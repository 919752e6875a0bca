#pragma once

#include <optional>
#include <vector>

#include "MenuScene.h"
#include "lib/PageSlide.h"

class EndingPop;
class FooterMC;
class PageBaseMC;
class ReviewPop;
class YelmoraPop;

/// Stage select, the hub of the game. Each page that comes into view first plays its pending clear stamps and unlock
/// animations; only then does the scene take input.
class SelectScene : public MenuScene {
 public:
  SelectScene();
  void _start() override;
  void _remove() override;

 private:
  enum Step { STEP_CLEAR_CHECK, STEP_CLEAR_TAIKI, STEP_KAIHO_CHECK, STEP_KAIHO_TAIKI, STEP_ALL_CLEAR };
  enum class Button { None, Series, Sound, Sticker, Ending };

  void play_loop() override;
  void addButtons();
  void createPages();
  void showLastPlayed();
  void paintPagesAhead();
  void setFooterLive(bool live);
  bool pauseIsOver();
  void enterIdle();
  void stepSlide();
  void idle(Button button);
  void stageNameCheck();
  void servePageRequests();
  bool slideTo(int target, bool byArrow);
  void serve(Button button);
  void changeSound();
  void showSoundState();
  bool selectedStageHasOwnMusic() const;
  template <typename Pop>
  void open(std::shared_ptr<Pop>& pop);
  PageBaseMC& page(int no) const { return *PAGE_ARR.at(no - 1); }

  Clip& _headerMC = clip("_headerMC");
  Clip& _endingBtn = clip("_endingBtn");
  FooterMC& _footerMC;
  std::vector<std::shared_ptr<PageBaseMC>> PAGE_ARR;
  std::shared_ptr<ReviewPop> reviewPop;
  std::shared_ptr<EndingPop> endingPop;
  std::shared_ptr<YelmoraPop> yelmoraPop;

  Step stepStat = STEP_CLEAR_CHECK;
  int stepDelay = 0;
  int pageNo = 1;
  runtime::Point defaultPage;
  std::optional<PageSlide> slide;
  int moveFlgOld = 0;   ///< The page that slides out.
  int pageMoveFlg = 0;  ///< The pending arrow: -1 or 1.
  int pageJumpFlg = 0;  ///< The page of the pending dot.
  Button btnFlg = Button::None;
  bool gameMoveFlg = false;
};
