#pragma once

#include "MenuScene.h"

class TitleMC;

/// The first scene after start-up and after a reboot. The screen's logic is in TitleMC.
class TitleScene : public MenuScene {
 public:
  TitleScene();
  void _start() override;

 private:
  void play_loop() override;

  TitleMC& _titleMC;
};
