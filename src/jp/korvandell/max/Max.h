#pragma once

#include <memory>
#include <string>
#include <vector>

#include "jp/korvandell/max/MaxAdViewPosition.h"
#include "jp/korvandell/max/MaxEvent.h"
#include "platform/Extensions.h"

namespace runtime {
class Container;
}

namespace jp::korvandell::max {

class MaxStub;

/// The one way to the ad-mediation native extension or, off iOS and Android, to the simulator. Before `setup` every
/// call does nothing and answers false.
class Max {
 public:
  static constexpr auto EXTENSION_ID = "jp.korvandell.Max";

  Max();
  ~Max();
  static bool isSupported();
  /// "ERROR" if it cannot be read.
  static std::string extensionVersion();

  /// Only the first call counts. Throws std::runtime_error if the extension cannot be started.
  void setup(runtime::Container& stage, double stubRVDelaySec = 5, double stubAdScale = 2);
  /// The simulator's events come before the call that causes them returns.
  platform::Signal<const MaxEvent&> onEvent;

  void initializeSdk(bool enableVerboseLogging = false);
  void setConsentFlowSettings(bool showFlow, const std::string& privacyPolicyUrl,
                              const std::string& termsOfServiceUrl = "");
  void setCreativeDebuggerEnabled(bool enable);

  void initInterstitialAd(const std::string& adUnitID);
  bool isReadyInterstitialAd();
  void loadInterstitialAd();
  bool showInterstitialAd();

  void initRewardedAd(const std::string& adUnitID);
  bool isReadyRewardedAd();
  void loadRewardedAd();
  bool showRewardedAd();

  void createBanner(const std::string& adUnitId, MaxAdViewPosition bannerPosition);
  void showBanner(const std::string& adUnitId);
  void hideBanner(const std::string& adUnitId);
  void destroyBanner(const std::string& adUnitId);

  void createMRec(const std::string& adUnitId);
  /// The width is a fraction of the screen's; the centre is in screen pixels.
  void updateMRecPosition(const std::string& adUnitId, double pctWidth, int centerX, int centerY);
  void showMRec(const std::string& adUnitId);
  void hideMRec(const std::string& adUnitId);
  void destroyMRec(const std::string& adUnitId);

 private:
  bool call(const char* function, const std::vector<platform::ExtensionValue>& arguments = {});

  std::unique_ptr<platform::ExtensionContext> context;
  std::unique_ptr<MaxStub> stub;
  platform::Lifetime life;
};

}  // namespace jp::korvandell::max
