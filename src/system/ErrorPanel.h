#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/Timer.h"

namespace runtime {
class Container;
}

/// Covers the game with a failure, for the rest of the run unless it is hidden. It needs no art, and no main object.
class ErrorPanel {
 public:
  ErrorPanel() = default;
  ErrorPanel(const ErrorPanel&) = delete;
  ~ErrorPanel();

  /// Replaces what was shown before. Without a label there is no button.
  void show(const std::string& message, const std::string& label = {}, const std::function<void()>& onTap = {});
  /// For a message that the game goes on after.
  void hide();

 private:
  void cover();

  std::shared_ptr<runtime::Container> mc;
  runtime::FrameLoop keepOnTop;
};
