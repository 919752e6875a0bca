#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/Timer.h"
#include "system/Ad/VideoAdResult.h"
#include "system/SystemBaseClass.h"

class AdManager;
class ApiHelper;
namespace jp::korvandell::max {
class Max;
struct MaxEvent;
}  // namespace jp::korvandell::max

/// Drives the mediation SDK for the ad policy: fetches the unit ids, starts the SDK once they, the advertising
/// identifier and the consent are in, keeps both videos loaded, and decides whether a reward is earned.
class AppLovinMax : public SystemBaseClass {
 public:
  static constexpr auto VERSION = "2.0.0.0";

  explicit AppLovinMax(AdManager& adManager, bool enableDebug = false);
  ~AppLovinMax() override;

  void setup(const std::optional<std::string>& idfa, bool canRequestAds);
  /// Sends the loads that were put off during the pause.
  void onActivate() override;

  /// A false answer starts a load where one is due.
  bool isReadyInterstitial() { return isReadyOrLoad(interstitial); }
  bool isReadyRewardedAd() { return isReadyOrLoad(rewarded); }
  /// The outcome goes to the policy's finished callback, exactly once.
  void playInterstitial() { play(interstitial); }
  void playRewardedAd() { play(rewarded); }
  bool isPlayingVideoAd() const { return playing != nullptr; }

  void showBanner();
  void hideBanner();
  bool isReadyMRec() const { return isUsable(adUnitIdMR) && isLoadedMRec; }
  /// In design units.
  void showMRec(double width, int centerX, int centerY);
  void hideMRec();

 private:
  using MaxEvent = jp::korvandell::max::MaxEvent;
  using UnitId = std::optional<std::string>;
  /// One of the two kinds of video.
  struct Video {
    const std::string name;
    UnitId id;
    bool isLoading = false, isSuspended = false;
    int retryAttempt = 0;
    runtime::Timer retryTimer;
  };

  void apiSuccessHandler(const std::string& reply);
  void initSDK();
  void onSdkStarted();
  bool isUsable(const UnitId& id) const { return extension && isInitializedSDK && id; }
  bool checkReady(const UnitId& id, const std::string& operation) const;

  void onEvent(const MaxEvent& event);
  void onVideoEvent(Video& video, const std::string& type);
  void onViewLoaded(const std::string& id, bool success);

  bool isHeld(const Video& video);
  bool isReadyOrLoad(Video& video);
  void load(Video& video);
  void onLoadEnded(Video& video, bool success);
  void play(Video& video);
  void judgePlayTime();
  void finish(VideoAdResult result);
  void placeAndShowMRec();

  AdManager& adManager;
  std::unique_ptr<ApiHelper> apiHelper;
  std::unique_ptr<jp::korvandell::max::Max> extension;
  bool hasIdfa = false, canRequestAds = false, isCompletedApi = false;
  bool isInitializingSDK = false, isInitializedSDK = false;

  Video interstitial{"Interstitial"}, rewarded{"RewardedAd"};
  Video* playing = nullptr;
  bool isGiveReward = false;
  std::optional<long long> rewardStartTime;
  runtime::Timer rewardCallbackDelayTimer;

  UnitId adUnitIdBN, adUnitIdMR;
  bool isLoadedMRec = false;
  double pctMrecWidth = 1;
  int mrecCenterX = 0, mrecCenterY = 0;
};
