#pragma once

#include "platform/AudioOut.h"
#include "platform/Clipboard.h"
#include "platform/Clock.h"
#include "platform/DeviceFacts.h"
#include "platform/Extensions.h"
#include "platform/Http.h"
#include "platform/LifeCycle.h"
#include "platform/LogSink.h"
#include "platform/Manifest.h"
#include "platform/Paths.h"
#include "platform/RandomSource.h"
#include "platform/Settings.h"
#include "platform/UrlOpener.h"
#include "platform/WebView.h"
#include "platform/services/Services.h"

namespace platform {

/// Everything the game needs of the machine. Pointer and typed text do not pass through here: the host hands them
/// to the runtime, and offers the keyboard while an editable field has the focus.
class Platform {
 public:
  Platform(const Platform&) = delete;
  virtual ~Platform();
  /// The platform that was made last and still exists. It must outlive the game. Throws if there is none.
  static Platform& current();
  static bool exists();

  virtual Clock& clock() = 0;
  virtual RandomSource& random() = 0;
  virtual Clipboard& clipboard() = 0;
  virtual Http& http() = 0;
  virtual UrlOpener& urlOpener() = 0;
  virtual LogSink& log() = 0;
  virtual AudioOut& audio() = 0;
  virtual Extensions& extensions() = 0;
  virtual WebViews& webViews() = 0;
  /// Bytes that can still be written in the storage folder; 0 if that cannot be found out.
  virtual long long freeSpace() = 0;

  /// For the host, between frames: delivers what has arrived, and feeds the sound output.
  virtual void poll();

  Settings settings;
  Paths paths;
  DeviceFacts device = DeviceFacts::desktop();
  Manifest manifest = Manifest::ofThisBuild();
  LifeCycle lifeCycle;
  Services services;

 protected:
  Platform();
};

}  // namespace platform
