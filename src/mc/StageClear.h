/*
 * Declares the clear layout, which fills in StageResultBase's steps with its own title and mark
 * animations, a sound polled by label, and five buttons to reveal.
 */
#pragma once

#include "mc/StageResultBase.h"

/// The result screen's layout for a clear.
class StageClear : public StageResultBase {
 public:
  StageClear();

  void startTitleLogoAnim(const std::string& stageTag) override;
  void sinsaMode() override;
  void soundLabelCheck() override;
  void btnVisible() override { reveal({"_retryBtn", "_stageBtn", "_lineAtBtn", "_shareBtn", "_nextBtn"}); }

 private:
  runtime::Clip& titleMC = clip("_titleMC");
  runtime::Clip& effectMC = clip("_hanamaruMC");
};
