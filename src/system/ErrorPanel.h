#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/Timer.h"

namespace runtime {
class Container;
}

/// Covers the game for the rest of the run with a failure that it cannot mend. It needs no art, and no main object.
class ErrorPanel {
 public:
  ErrorPanel() = default;
  ErrorPanel(const ErrorPanel&) = delete;
  ~ErrorPanel();

  /// Replaces what was shown before. Without a label there is no button.
  void show(const std::string& message, const std::string& label = {}, const std::function<void()>& onTap = {});

 private:
  void cover();

  std::shared_ptr<runtime::Container> mc;
  runtime::FrameLoop keepOnTop;
};
