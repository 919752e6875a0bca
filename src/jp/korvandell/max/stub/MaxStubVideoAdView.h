#pragma once

#include <functional>
#include <string>

#include "runtime/Container.h"
#include "runtime/TextField.h"

namespace jp::korvandell::max {

/// The dummy full-screen video, on which the player picks how it ends. Its buttons act on the press, also while the
/// game is paused.
class MaxStubVideoAdView : public runtime::Container {
 public:
  using CloseCallback = std::function<void(bool rewarded, bool failed)>;

  MaxStubVideoAdView(double width, double height);

  void setTitle(const std::string& title) { titleLabel->setText(title + " (VideoAd)"); }
  void setAdUnitId(const std::string& id) { unitLabel->setText("AdUnitId: " + id); }
  void setUseCloseButton() { offerReward(false); }
  void setUseRewardAndCancelButton() { offerReward(true); }
  /// Called for the first press only.
  void setCloseEventCallback(CloseCallback callback) { onClose = std::move(callback); }

 private:
  enum class Outcome { Closed, Rewarded, Failed };

  runtime::Container& addButton(const char* buttonName, const runtime::Rect& place, Outcome outcome);
  runtime::Container& addTextButton(const char* buttonName, const char* text, runtime::Point corner, Outcome outcome);
  void offerReward(bool offered);

  std::shared_ptr<runtime::TextField> titleLabel, unitLabel;
  runtime::Ref<> closeButton, rewardButton, cancelButton;
  CloseCallback onClose;
};

}  // namespace jp::korvandell::max
