#pragma once

#include "mc/StageResultBase.h"

/// The result screen's layout for a bad ending. Its title is part of the ending's picture.
class StageBad : public StageResultBase {
 public:
  StageBad();

  void startTitleLogoAnim(const std::string& stageTag) override;
  void sinsaMode() override;
  void btnVisible() override { reveal({"_retryBtn", "_stageBtn", "_hintBtn"}); }

 private:
  runtime::Clip& effectMC = clip("_effectMC");
};
