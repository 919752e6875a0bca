#pragma once

#include "runtime/Timer.h"

class BaseSharedObject;

/// Tells the maker's host of the installation, at each launch until that works, and then of each day of use.
class MyDB {
 public:
  /// Sends at most one ping and never retries. The outcome shows only in the save keys.
  void _install(BaseSharedObject& so);

 private:
  void endRequest();

  bool install_chu = false;
  platform::Lifetime load;
  runtime::Timer timeout;
};
