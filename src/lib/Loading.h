/*
 * Extends the base cover with an inner clip that its two state changes switch off and on.
 */
#pragma once

#include "system/BaseLoading.h"

/// The cover between scenes.
class Loading : public BaseLoading {
 public:
  Loading();
  void changeToLoading() override;
  void changeToPreInter() override;

 private:
  runtime::Clip& _on = clip("_in._on");
};
