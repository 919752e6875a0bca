#pragma once

#include "platform/Signal.h"

namespace platform {

/// The application's life as the system sees it. The signals are raised between frames.
struct LifeCycle {
  /// The application has come back to the foreground, or has left it.
  Signal<> activate, deactivate;
  /// The last thing the game hears. A deactivate comes before it.
  Signal<> exiting;

  // What the game asks of the system. A host honours what means something on its machine.
  bool keepAwake = false;
  /// Sound mixes with that of other applications and obeys the silent switch.
  bool ambientAudio = false;
  /// The host ends the application as soon as the running frame or event is over.
  bool exitRequested = false;
};

}  // namespace platform
