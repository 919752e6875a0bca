/*
 * Stops the ad clip on frame 2 for the HOUCHI type and on frame 1 for every other type.
 */
#pragma once

#include "system/BaseInterAdMC.h"

class InterAdMC : public BaseInterAdMC {
 public:
  InterAdMC() : BaseInterAdMC("InterAdMC") {}

 private:
  static constexpr int USUAL_LAYOUT = 1, IDLE_LAYOUT = 2;

  void changeDispType(InterAdType interAdType) override {
    gotoAndStop(interAdType == InterAdType::HOUCHI ? IDLE_LAYOUT : USUAL_LAYOUT);
  }
};
