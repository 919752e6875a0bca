/*
 * Names the scenes; sceneName() indexes its table by enumerator value, so both lists must keep the
 * same order.
 */
#pragma once

enum class SceneClass { TitleScene, SelectScene, GameScene, StickerScene };

constexpr const char* sceneName(SceneClass scene) {
  constexpr const char* NAMES[] = {"TitleScene", "SelectScene", "GameScene", "StickerScene"};
  return NAMES[static_cast<int>(scene)];
}
