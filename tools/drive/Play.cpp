/*
 * Answers questions about the running game scene: whether it is at rest, which items are held, and
 * on which tile something lies. of() checks the scene once and hands out a Play with bare
 * pointers. The other methods follow those without checking again, so a Play must not be kept
 * across frames.
 */
#include "drive/Play.h"

#include <algorithm>
#include <cmath>

#include "GameScene.h"
#include "Main.h"
#include "Tables.h"
#include "drive/Search.h"
#include "lib/Pro.h"
#include "mc/ItemMC.h"
#include "pop/ItemGetPop.h"
#include "stage/STAGE_BASE.h"
#include "system/SceneController.h"

namespace drive {

using runtime::DisplayObject;

namespace {
constexpr double TILE_WIDTH = 640, TILE_HEIGHT = 1120, STACKED_TILE_PITCH = 1420;
}

std::optional<Play> Play::of(Main& main) {
  auto* game = dynamic_cast<GameScene*>(main.sceneController->currentScene());
  if (!game || !main.sceneController->isStarted() || !game->stage()) return std::nullopt;
  return Play(main, *game);
}

// The cast is to a reference, so a scene of another class throws std::bad_cast.
std::string Play::endTagOf(const runtime::Clip& scene) { return dynamic_cast<const GameScene&>(scene).endTag(); }

runtime::Clip& Play::scene() const { return *game; }
bool Play::inCutIn() const { return game->isCutInPlaying(); }
bool Play::sliding() const { return game->isSliding(); }
bool Play::resultOpen() const { return game->isResultOpen(); }
int Play::tile() const { return game->tileNo(); }
bool Play::stacked() const { return main->_tables->getStageIsUpDownBtn(main->pro->getStageSelectNo()) > 0; }

bool Play::idle() const { return !inCutIn() && !sliding() && !game->isItemPopOpen() && game->stage()->isIdle(); }

// Climbs from the close button to the ItemGetPop around it, so no button means no popup.
DisplayObject* Play::itemPopup() const {
  auto* up = itemPopupButton();
  while (up && !dynamic_cast<ItemGetPop*>(up)) up = up->parent();
  return up;
}

DisplayObject* Play::itemPopupButton() const {
  if (!game->isItemPopOpen()) return nullptr;
  const auto found = findAll(*game, "ItemGetPop._closeBtn");
  return found.empty() ? nullptr : found.front();
}

DisplayObject* Play::slotOf(int item) const {
  const auto* slot = game->isBarRaised() ? game->slotOfItem(item) : nullptr;
  return slot ? &game->clip("_footerMC." + slot->name()) : nullptr;
}

std::vector<int> Play::itemsInBar() const {
  constexpr int MOST_ITEMS = 20;
  std::vector<std::pair<std::string, int>> held;
  for (int item = 1; item <= MOST_ITEMS; ++item) {
    if (const auto* slot = game->slotOfItem(item)) held.emplace_back(slot->name(), item);
  }
  // The pairs sort by slot name first, so the order is that of the names as text, not of the item
  // numbers.
  std::ranges::sort(held);
  std::vector<int> items;
  for (const auto& [slot, item] : held) items.push_back(item);
  return items;
}

bool Play::inStage(const DisplayObject& object) const { return object.isUnder(*game->stage()); }

int Play::tileOf(const DisplayObject& object) const {
  const auto bounds = object.stageBounds();
  if (bounds.empty() || !inStage(object)) return 0;
  const auto middle = game->stage()->globalToLocal(bounds.centre());
  const double gap = STACKED_TILE_PITCH - TILE_HEIGHT;
  // Each line of tiles takes in half of the 300-unit gap above and below it. In a stacked stage a
  // middle at y = 1500 gives floor(1650 / 1420) = 1, so tile 2. floor also sends x = -10 to column
  // -1, which is refused below, where a plain cast would give 0.
  const int column = std::floor(middle.x / TILE_WIDTH), line = std::floor((middle.y + gap / 2) / STACKED_TILE_PITCH);
  const int along = stacked() ? line : column, across = stacked() ? column : line;
  const int tiles = main->_tables->getStageTile(main->pro->getStageSelectNo());
  return across == 0 && along >= 0 && along < tiles ? along + 1 : 0;
}

DisplayObject& Play::arrowTowards(int target) const {
  const bool onwards = target > tile();
  // The current tile itself does not count as onwards, and gets the arrow back.
  return game->clip(stacked() ? (onwards ? "_downBtn" : "_upBtn") : (onwards ? "_rightBtn" : "_leftBtn"));
}

}  // namespace drive
