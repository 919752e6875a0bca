#pragma once

enum class SceneClass { TitleScene, SelectScene, GameScene, StickerScene };

constexpr const char* sceneName(SceneClass scene) {
  constexpr const char* names[] = {"TitleScene", "SelectScene", "GameScene", "StickerScene"};
  return names[static_cast<int>(scene)];
}
