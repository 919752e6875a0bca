#pragma once

#include "mc/WakuBaseMC.h"

/// The frame of a bonus game: in place of a number and sticker checks, its best score and its three trophies.
class WakuBnsMC : public WakuBaseMC {
 public:
  WakuBnsMC() : WakuBaseMC("WakuBnsMC") {}

  void changeStage(int row) override;
  void selectStage() override;

 private:
  void notSelectStage() override;
  void showScore(int row);

  Clip& _scoreMC = _dialogMC.clip("_scoreMC");
};
