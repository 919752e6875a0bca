#pragma once

#include <string_view>

#include "runtime/Clip.h"
#include "runtime/Timer.h"
#include "system/IFScene.h"

class Main;

/// What the title, stage select and the album share: a per-frame loop that follows the application's pauses, and the
/// way they end. Their pages and popups are owned by them and go with them.
class MenuScene : public runtime::Clip, public IFScene {
 public:
  void _remove() override;
  void _delete() override;
  void _chudan() override { loop.stop(); }
  void _active() override { startLoop(); }

 protected:
  explicit MenuScene(std::string_view symbol);

  virtual void play_loop() = 0;
  void startLoop();
  /// Makes a press-and-shrink button that stores `code` in `request` for the next frame.
  template <typename Code>
  void addButton(runtime::Clip& button, Code& request, Code code) {
    addButton(button, [&request, code] { request = code; });
  }

  Main& main;

 private:
  void addButton(runtime::Clip& button, const std::function<void()>& handler);

  runtime::FrameLoop loop;
};
