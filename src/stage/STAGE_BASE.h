#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Clip.h"

class ItemMC;
class Main;
class SoundMaster;

/// What all stages share, and all that the game scene knows of one (see docs/adding-a-stage.md).
///
/// A stage never calls the scene. It raises requests in the public fields, which the scene reads and clears after
/// each `_loop`.
class STAGE_BASE : public runtime::Clip {
 public:
  /// Null if no stage has the tag.
  static std::shared_ptr<STAGE_BASE> create(const std::string& tag);

  enum FooterRequest { FOOTER_UP = 1, FOOTER_DOWN };
  enum ArrowRequest { HIDE_ARROWS = 1, HIDE_ARROWS_AND_START, SHOW_ARROWS };
  enum ScrollRequest { SCROLL_LEFT = 1, SCROLL_RIGHT, SCROLL_DOWN };

  std::string endTag;                  ///< "CLEAR1" or "BAD<n>": the play is over.
  int getItemNo = 0;                   ///< An item found, to be shown in its popup.
  std::vector<int> getNoPopItemNoArr;  ///< Items found without a popup.
  std::vector<int> GOSEI_ARR;          ///< A combined item, then the items used up for it.
  int footerCheckFlg = 0;              ///< A FooterRequest.
  int moveBtnCheckFlg = 0;             ///< An ArrowRequest.
  int moveTileCheckFlg = 0;            ///< A ScrollRequest.
  int bonusContinueFlg = 0;            ///< 1 to offer a bonus game's continue.
  int bgmChangeFlg = 0;                ///< 1 while the stage plays music of its own. Not cleared by the scene.

  // Set-up, in the scene's order. The header and the buttons are not there yet during `_start`.
  virtual void _start() {}
  void setHeaderMC(Clip& header);
  void setCameraMC(Clip& button) { cameraBtn = button; }
  virtual void setAddToButtonEvent() {}
  void setHeaderFooter(Clip& header, Clip& footer);
  virtual void swapStartBtn() {}
  void setTileNo(int tile) { tileNowNo = tile; }
  void setUpDownBtn(Clip& up, Clip& down);
  void setStartBtn(Clip& button);

  /// One frame: resumes the clips, takes the tap code, runs the step and then, if taps are live, the tap.
  virtual void _loop();
  /// An item was dropped; true if the stage used it.
  virtual bool hitCheck(const ItemMC& item);
  /// The start button was pressed; true if the run has begun.
  virtual bool goToStartGame() { return false; }
  void changeTileMoveFlg(int flag) { tileMoveFlg = flag; }
  virtual void moveTileEnd() {}
  virtual void tutorialTouch() {}
  virtual void callBackItemGet(int /*itemNo*/) {}
  virtual void callBackContinuePop() {}
  virtual void cameraCallBackFunction(int /*tile*/) {}
  virtual void startCameraProces() {}
  virtual void endCameraProces() {}
  virtual void openEndCameraProces() {}
  /// Holds the registered clips and the sound effects until the next `_loop`.
  void mcAllStop();
  void onActivate();
  virtual void _remove();

  int itemCount() const { return static_cast<int>(ITEM_GET_ARR.size()) - 1; }
  /// Whether the stage waits for the player.
  virtual bool isIdle() const { return animStat == idleStep; }

 protected:
  using Clips = std::initializer_list<std::reference_wrapper<Clip>>;
  static constexpr int STEP_END = 0, STEP_FADE_IN = 10000, STEP_FADE_OUT = 10001, STEP_FADE_DELAY = 10002;
  static constexpr int CLEAR_END = 100;
  static constexpr double PARKED_X = 2000;

  /// The stage's art is the symbol "STAGE_<tag>". It begins in step 1, which is its idle step unless it names another.
  explicit STAGE_BASE(const std::string& tag, int itemCount = 0, int stepTaiki = 1);

  // What a stage supplies.
  /// The frame's work in `animStat`. Not called in STEP_END or during a fade.
  virtual void runStep() {}
  /// Called in a frame that began and still is in the idle step, or in which runStep called keepTap().
  virtual void tapped(int /*code*/) {}
  /// Called in the idle step only; true if the item is used up.
  virtual bool dropped(const ItemMC& /*item*/) { return false; }
  /// "SE_X" and "SE_X_2" play the effect SE_X; "SE_X_STOP" and "STOP_SE_X" stop it. Other labels do nothing.
  virtual void soundControler(const std::string& label);
  /// The effect that such a label plays or stops; empty for any other label.
  static std::string soundOf(const std::string& label);

  // Setting clips up, for member initialisers. Each gives the child at `path` under `scene`.
  /// Shown and playing, with everything in it; taps off; held while the stage is paused.
  Clip& idling(std::string_view path);
  /// Shown and stopped; taps off; held while the stage is paused.
  Clip& standing(std::string_view path);
  /// Hidden and stopped until `start`; taps off; held while the stage is paused.
  Clip& waiting(std::string_view path);
  /// As the art has it, with taps off. It plays on under a popup.
  Clip& picture(std::string_view path);
  /// As the art has it, taps on, as for a zoom that holds tap areas; held while the stage is paused.
  Clip& holder(std::string_view path);
  /// A holder that is hidden until `zoomIn`. It has the labels POP_OPEN and POP_CLOSE.
  Clip& zoom(std::string_view path);
  /// A click on it gives `tapped(code)`. It is off while hidden.
  Clip& tapArea(std::string_view path, int code);
  /// The same for a press-and-shrink button with a sound.
  Clip& button(std::string_view path, int code, const std::string& sound = "SE_BUTTON");
  /// Hidden, with taps off; drops are tested against it all the same.
  Clip& dropZone(std::string_view path);
  /// For wrapping one of the above.
  static Clip& hidden(Clip& clip);
  /// Makes the child at `path` the `scene` of the declarations that follow; "" is the stage itself again.
  Clip& within(std::string_view path);
  void pushAnimMC(Clip& clip);

  // Acting.
  /// Shows the clips and plays them, with everything in them, from where they stand.
  static void start(Clips clips);
  /// Hides and stops the clips.
  static void dismiss(Clips clips);
  /// Hides the clips and stops them on frame 1, so that they can be started again.
  static void rewind(Clips clips);
  /// Dismisses one clip and starts the other.
  static void replace(Clip& gone, Clip& next);
  /// Shows or hides the clips, playing or not as they were.
  static void reveal(Clips clips);
  static void conceal(Clips clips);
  /// Shows the clip with its playhead standing; the people in it breathe.
  static void showStill(Clip& clip);
  void zoomIn(Clip& view, const std::string& cue = "SE_BUTTON");
  /// Does nothing while the zoom is moving.
  void zoomOut(Clip& view, const std::string& cue = "SE_BUTTON");
  static void mcStop(Clip& clip, int frame) { clip.gotoAndStop(frame); }
  static void skipToEnd(Clip& clip) { clip.gotoAndStop(clip.totalFrames()); }
  static void park(Clip& zone) { zone.setX(PARKED_X); }

  // Waiting, in runStep.
  /// Plays the sound cue of the clip's current frame, and gives its label.
  const std::string& hear(const Clip& clip);
  void hear(Clips clips);
  /// Hears the clip; true on the frame with the label.
  bool reached(const Clip& clip, std::string_view label);
  /// Hears the clip; true on its last frame, where it is stopped.
  bool finished(Clip& clip);
  /// Counts a frame in `delayCnt`; true once that many have been counted.
  bool waitedFrames(double frames) { return ++delayCnt >= frames; }
  bool waited(double seconds) { return waitedFrames(fps() * seconds); }
  /// Counts a frame; true once the clip's length and that many seconds have been counted.
  bool outlasted(const Clip& clip, double seconds) { return waitedFrames(fps() * seconds + clip.totalFrames()); }
  int fps() const;
  /// Lets this frame's tap act although the step is not the idle one.
  void keepTap() { tapLive = true; }
  void dropTap() { frameTap = 0; }
  void changeAnimStat(int step);
  /// Changes the step and starts `delayCnt` from 0.
  void beginWait(int step);
  /// Hides the arrows and changes the step.
  void leaveIdle(int step);
  /// Shows the arrows again and returns to the idle step.
  void backToIdle();
  /// The same pair for an action that also lowers the item bar.
  void takeOver(int step);
  void handBack();

  // Items.
  void getItem(int itemNo);
  void getNoPopItem(int itemNo);
  /// Whether the item was found at any time in this play.
  bool getHaveItem(int itemNo) const;
  /// Hides what showed the item and its tap area, and gets it.
  void pickUp(int itemNo, Clips gone);
  /// The drop tests: the item's point in the zone's bounds, its point in the drawn shape, or the bounds overlapping.
  static bool lands(const ItemMC& item, const Clip& zone);
  static bool landsOnShape(const ItemMC& item, const Clip& zone);
  static bool overlaps(const ItemMC& item, const Clip& zone);

  // Endings.
  /// Queues the stage's sticker of that number; it is owned when the play ends.
  void awardSticker(int localNo);
  /// Notes the ending in `badEndNo`, queues its sticker, lowers the bar, hides the arrows and begins `step`.
  void beginEnding(int ending, int stickerNo, int step);
  void gotoResult(const std::string& tag);
  /// For a stage whose endings are numbered like its results: goes to that of `badEndNo`.
  void gotoEndingResult();

  /// A change of scene under `_fadeMC`: the cover comes in, holds, waits in STEP_FADE_DELAY and lifts. At the end of
  /// the hold every clip of the stage stops and the tableau is shown.
  struct Fade {
    enum class Play { AtCovered, AtDelayEnd, AtLifted };
    Clip* tableau = nullptr;
    int nextStep = STEP_END;
    Play play = Play::AtDelayEnd;
    double inStep = 0.05, outStep = 0.05, holdSeconds = 1;
    int delayFrames = 1;  ///< 0 skips the delay step.
    std::function<void()> whileCovering, onCovered, onDelayEnd, whileLifting, onLifted;
  };
  /// The hold counts on from whatever `delayCnt` holds. Does nothing in a stage without `_fadeMC`.
  void fadeStart(Fade how);

  // The scene's furniture.
  void checkFooterUp() { footerCheckFlg = FOOTER_UP; }
  void endFooterDown();
  /// `number` 2 hides the start button too, whatever `visible` says.
  void moveBtnVisible(bool visible, int number = 0);
  void moveTileLeft() { moveTileCheckFlg = SCROLL_LEFT; }
  void moveTileRight() { moveTileCheckFlg = SCROLL_RIGHT; }
  void moveTileDown() { moveTileCheckFlg = SCROLL_DOWN; }
  void setStartBtnBmp(const std::string& imageName);
  void startBtnVisible(bool visible);

  /// A shake moves the stage one step for each call of a loop: five steps, or nine times five for the second.
  void startShakeScreen();
  void shakeAnimLoop() { stepShake(1); }
  void shakeAnimLoopFew() { stepShake(9); }

  SoundMaster& sound() const;
  /// Fades a track of the stage's own in, and notes that for the scene.
  void changeMusic(const std::string& track, int fadeMs = 1000);
  /// Fades the music out, and notes that likewise.
  void silenceMusic(int fadeMs = 1000);
  /// Only during `_start`.
  bool isRetry() const;
  void mcMove();

  Main& main;
  int animStat = 1, oldAnimStat = 0;
  int buttonFlg = 0, delayCnt = 0, badEndNo = 0;
  int tileNowNo = 1;    ///< During a scroll, already the tile it goes to.
  int tileMoveFlg = 0;  ///< 1 during a scroll.
  bool tapsDuringScroll = false;
  Clip* fadeMC = nullptr;
  runtime::Ref<Clip> headerMC, footerMC, soundBtn, menuBtn, cameraBtn, upButton, downButton;

 private:
  void runFade();
  void setPaused(bool value);
  void stepShake(int cycles);

  const int idleStep;
  Clip* scene = this;
  int frameTap = 0;
  bool tapLive = false, allStopFlg = false;
  std::vector<bool> ITEM_GET_ARR;
  std::vector<runtime::Ref<Clip>> ANIM_MC_ARR;
  Fade fade;
  runtime::Ref<Clip> startBtn;
  std::string startBtnFace;
  std::optional<runtime::Point> shakeRest;
  int shakeSteps = 0;
};
