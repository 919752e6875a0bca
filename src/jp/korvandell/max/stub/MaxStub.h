#pragma once

#include <memory>
#include <string>

#include "jp/korvandell/max/MaxAdViewPosition.h"
#include "runtime/Container.h"
#include "runtime/Timer.h"

namespace jp::korvandell::max {

class MaxStubAdView;
class MaxStubBannerAdView;
class MaxStubVideoAdView;

/// The desktop's stand-in for the mediation SDK: it draws dummy ads above the game and answers with the native side's
/// status events, each before the call that causes it returns. No load fails.
class MaxStub {
 public:
  static constexpr auto AD_LAYER_NAME = "Max_AdLayer";

  MaxStub(runtime::Container& stage, double rewardedLoadDelaySec, double adScale);
  ~MaxStub();

  platform::Signal<const std::string&, const std::string&> onStatus;

  void initialize();

  void initInterstitialAd(const std::string& id);
  bool isReadyInterstitialAd() const { return _isInitialized; }
  void loadInterstitialAd();
  void showInterstitialAd();

  void initRewardedAd(const std::string& id);
  bool isReadyRewardedAd() const { return _isInitialized && _isLoadedRewardedAd; }
  void loadRewarded();
  void showRewardedAd();

  /// Throws std::invalid_argument for a position off the centre line.
  void createBanner(const std::string& id, MaxAdViewPosition position);
  void showBanner();
  void hideBanner();
  void destroyBanner();

  void createMRec(const std::string& id);
  void updateMRecPosition(double pctWidth, int centerX, int centerY);
  void showMRec();
  void hideMRec();
  void destroyMRec();

 private:
  void report(const char* code, const std::string& id) const;
  void createVideoView();
  void showVideo(const char* title, const std::string& id, bool isRewarded);
  void countRewardedLoad();

  runtime::Rect stageArea;
  std::shared_ptr<runtime::Container> _adLayer;
  double _adScale;
  bool _isInitialized = false;
  std::shared_ptr<MaxStubVideoAdView> _videoView;
  std::shared_ptr<MaxStubAdView> _mrecView;
  std::shared_ptr<MaxStubBannerAdView> _bannerView;
  std::string _adUnitIdIS = "null", _adUnitIdRV = "null", _adUnitIdMR, _adUnitIdBN;
  bool _isLoadedRewardedAd = false;
  int _rewardedAdLoadDelayFrame, _rewardedAdLoadWaitFrame = 0;
  runtime::FrameLoop rewardedLoad;
  platform::Lifetime life;
};

}  // namespace jp::korvandell::max
