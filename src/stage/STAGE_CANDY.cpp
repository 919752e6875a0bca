/*
 * Runs a timed bonus stage in which a tap on either of two buttons cuts a slice from a candy stick
 * and scores one point. runOpening returns true once the knife's opening clip has finished, and
 * runPlay only counts the loop, because the scoring happens in the button handler. The score then
 * picks the stick's frame and the moments the pile grows.
 */
#include <algorithm>
#include <array>

#include "ButtonManager.h"
#include "Main.h"
#include "lib/SoundMaster.h"
#include "mc/BonusCandyMC.h"
#include "stage/BonusStage.h"

namespace {

/// Slicing a candy stick as long as the hero, with his face running through it: a point for each tap.
class STAGE_CANDY : public BonusStage {
 public:
  STAGE_CANDY() : BonusStage("CANDY", Kind::Timed, {"SE_UDE_MOVE", "SE_OMOI_OKU", "SE_CUT_KNIFE"}) {
    addCutButton("_cutLeftBtn");
    addCutButton("_cutRightBtn");
  }

 private:
  static constexpr int CANDY_LESS_MAX = 200;
  // Matched by equality with the score, which works because each cut adds one point; the 35th cut
  // asks for pile frame 1 and the 201st for frame 4.
  static constexpr std::array PILE_GROWS_AT{35, 85, 135, 201};

  Clip& candyOpMC = idling("_candyOpMC");
  Clip& knifeOpMC = idling("_knifeOpMC");
  Clip& shadowOpMC = idling("_shadowOpMC");
  Clip& candyLessMC = hidden(picture("_candyLessMC"));
  Clip& knifeMC = hidden(picture("_knifeMC"));
  Clip& candyFallMC = picture("_candyFallMC");
  Clip& candyStackMC = hidden(picture("_candyStackMC"));
  int faceStep = 1, stockStep = 0;

  // A cut acts in its handler, so that none is lost when several fall in one frame.
  void addCutButton(std::string_view path) {
    Clip& cutBtn = playButton(clip(path));
    main.buttonManager->addEventListenerDownUp(
        cutBtn, [this](const auto&) { onCut(); }, ButtonManager::PRESS_SCALE, ButtonManager::NO_KEY, lifetime());
    main.buttonManager->changeSoundEfect(cutBtn, "");
  }

  bool runOpening() override {
    const bool over = finished(knifeOpMC);
    hear(candyOpMC);
    if (!over) return false;
    dismiss({candyOpMC, knifeOpMC});
    shadowOpMC.stop();
    reveal({candyLessMC, knifeMC});
    return true;
  }

  void runPlay() override { countLoop(); }

  void onCut() {
    // A tap in any other step neither scores nor sounds.
    if (animStat != STEP_TAIKI) return;
    knifeMC.gotoAndPlay("CUT_START");
    // Dropped before the stick's label is read, so the cut that reaches a CHANGE_FACE frame still
    // sheds the old face and the next slice carries the new one.
    dropSlice();
    addPoint(1);
    if (std::ranges::count(PILE_GROWS_AT, point) > 0) {
      candyStackMC.show();
      mcStop(candyStackMC, ++stockStep);
    }
    if (point <= CANDY_LESS_MAX) {
      mcStop(candyLessMC, point);
      if (candyLessMC.currentLabel().find("CHANGE_FACE") != std::string::npos) ++faceStep;
    }
    sound().playSE("SE_CUT_KNIFE");
  }

  void dropSlice() {
    const auto slice = std::make_shared<BonusCandyMC>();
    candyFallMC.addChildAt(slice, 0);
    slice->changeFace(faceStep);
    slice->gotoAndPlay("FALL_START");
  }
};

const runtime::ClipClass<STAGE_CANDY> registered("STAGE_CANDY");

}  // namespace
