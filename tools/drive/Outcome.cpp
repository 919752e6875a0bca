/*
 * Turns frame-by-frame looks at the game into the result of the latest stage play. observe()
 * starts over on a new game scene, then updates until an end tag appears. summary() reads what was
 * kept.
 */
#include "drive/Outcome.h"

#include "Main.h"
#include "Tables.h"
#include "drive/Play.h"
#include "lib/Pro.h"
#include "system/SceneController.h"

namespace drive {

void Outcome::observe(Main& main) {
  const auto& scenes = *main.sceneController;
  if (auto* now = scenes.currentScene(); now && now != scene.get() && scenes.currentClass() == SceneClass::GameScene) {
    *this = {};
    scene = *now;
    row = main.pro->getStageSelectNo();
    heldBefore = stickersHeld(main);
  }
  if (!scene || !endTag.empty()) return;

  endTag = Play::endTagOf(*scene);
  won = stickersHeld(main);
  // Only stickers gained in this play stay: with 1 held before and 1 and 4 now, won is 4. Tag and
  // stickers freeze in the same call.
  std::erase_if(won, [&](int sticker) { return heldBefore.contains(sticker); });
}

std::set<int> Outcome::stickersHeld(Main& main) const {
  std::set<int> held;
  for (int local = 1; local <= main._tables->getStickerNum(row); ++local) {
    if (main.pro->getStickerStatLocal(row, local) == Tables::STICKER_STEP_KAIHO) held.insert(local);
  }
  return held;
}

std::string Outcome::summary() const {
  std::string stickers;
  for (const int sticker : won) stickers += (stickers.empty() ? "" : ",") + std::to_string(sticker);
  return "ending=" + (endTag.empty() ? "-" : endTag) + " stickers=" + (stickers.empty() ? "-" : stickers);
}

}  // namespace drive
