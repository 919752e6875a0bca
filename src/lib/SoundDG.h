#pragma once

/// A static front to Main's SoundMaster.
class SoundDG {
 public:
  /// Switches the volume of every track and effect on.
  static void regist();
};
