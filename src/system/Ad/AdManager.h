#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Geometry.h"
#include "runtime/Timer.h"
#include "system/Ad/InterAdType.h"
#include "system/Ad/VideoAdResult.h"
#include "system/SystemBaseClass.h"

class ApiHelper;
class AppLovinMax;
class Appjisha;
class BaseInterAdMC;
class Zengamen;
namespace dromvel {
class BaseVideoLoading;
}
namespace runtime {
class DisplayObject;
class Image;
}  // namespace runtime

/// The one entry for every advertisement; it decides what may show and when. A screen says what it wants (the banner,
/// the rectangle), whatever covers the screen hides them, and unHideAllAds brings back what is wanted.
class AdManager : public SystemBaseClass {
 public:
  using VideoCallback = std::function<void(VideoAdResult)>;
  using InterAdCallback = std::function<void(bool isVideoAd, InterAdType)>;
  using Picture = std::shared_ptr<const runtime::Image>;

  explicit AdManager(std::string lang = "ja", bool enableDebugLog = false);
  ~AdManager() override;

  /// Each completion of the opt-in chain. An empty identifier counts as known.
  void setup(const std::optional<std::string>& idfa, bool canRequestAds);
  void onActivate() override;
  /// At a reboot to the title.
  void reset();
  void setVideoLoading(std::shared_ptr<dromvel::BaseVideoLoading> videoLoading);

  // Modes.
  /// The maker's server says that this version is under store review.
  bool isSinsaMode() const { return _isSinsaMode; }
  bool sinsaCheck() const { return !_isSinsaMode; }
  bool isNoAdMode() const;
  /// Neither mode is on. Rewarded videos and the maker's own advertisements do not ask.
  bool adsAllowed() const { return !isSinsaMode() && !isNoAdMode(); }

  // Banner and rectangle.
  void showFooter();
  void closeFooter();
  /// Over a placeholder whose origin is its top left; without one, where it was last.
  void showRectan(const runtime::DisplayObject* targetObj = nullptr);
  void closeRectan();
  bool isShownFooter() const { return _isShownFooter; }
  bool isShownRectan() const { return screenMRec.wanted; }
  bool isReadyRectan() const;
  bool isReadyInterAdRectan() const { return isReadyRectan(); }
  void hideAllAds();
  void unHideAllAds();
  /// Leaves nothing shown or wanted. A wait for a rewarded video ends unanswered.
  void closeAllAdsAndJisha();

  // The static interstitial.
  void useInterAdMC(InterAdCallback startCallback = {}, InterAdCallback endCallback = {});
  bool isShownInterAdMC() const;
  bool _is_disp_interAdMC() const { return isShownInterAdMC(); }
  /// False if it is refused. The caller tests whether a rectangle is ready.
  bool showInterAdMC(InterAdType type = InterAdType::ANY);
  void closeInterAdMC();
  void keepTopInterAdMC();
  void setHouchiOn(bool on, int sec = -1);
  void setChudanFukkiOn(bool on);
  bool getChudanFukkiOn() const;
  void showInterAdRectan(const runtime::DisplayObject* targetObj = nullptr);
  void closeInterAdRectan();
  void callInterAdStartCallback(bool isVideoAd, InterAdType type);
  void callInterAdEndCallback();

  // What the rule for scene-change interstitials reads.
  void resetInterAdCondition();
  long long getLastInterSec() const;
  int getLastInterChangeCnt() const { return sceneChangeCount; }
  void addSceneChangeCnt() { ++sceneChangeCount; }

  // Videos, one request at a time. The callback is called once, perhaps before the call returns.
  /// Asking may start a load.
  bool isReadyInterstitial();
  bool isPlayingInterstitial() const;
  void playInterstitial(const std::string& eventName, VideoCallback callback, InterAdType type = InterAdType::ANY);
  bool isReadyRewardedAd();
  /// Waits behind the loading overlay if no video is ready. The callback is dropped once `owner` is gone.
  void playRewardedAd(const std::string& eventName, const platform::Watch& owner, VideoCallback callback);
  long long getLastRewardVideoSec() const;
  int getInterstitialViewsCount() const;
  int getRewardedAdViewsCount() const;

  // For the mediation driver.
  void willPlayVideoCallback();
  void finishedInterstitialCallback(VideoAdResult result);
  void finishedRewardedAdCallback(VideoAdResult result);
  void tapVideoAdCallback();

  // The maker's own advertisements.
  void useJishaZengamen(double haikeiAlpha = 0.6);
  bool isShownJishaZengamen() const;
  bool _is_disp_jishaZengamen() const { return isShownJishaZengamen(); }
  void showJishaZengamen();
  void _start_jishaZengamen() { showJishaZengamen(); }
  void closeJishaZengamen();
  void useJishaWall(Picture haikei, Picture closeButton, Picture title);
  bool isShownJishaWall() const;
  bool _is_disp_jishaWall() const { return isShownJishaWall(); }
  void showJishaWall();
  void _start_jishaWall() { showJishaWall(); }
  void closeJishaWall();

  /// Own full-screen ads started since start-up or the last reboot.
  int zengamenCnt = 0;

 private:
  /// The screen and the static interstitial share the one rectangle, each with its own placement.
  struct MRecRequest {
    bool wanted = false;
    runtime::Point centre;
    double width = 0;
  };
  struct WallPictures {
    Picture haikei, closeButton, title;
  };

  void checkSinsaMode();
  void sinsaApiSuccessHandler(std::string reply);
  void requestMRec(MRecRequest& request, const runtime::DisplayObject* targetObj);
  void releaseMRec(MRecRequest& request, const MRecRequest& other);
  void showMRec(const MRecRequest& request);
  void pollRewardedAd();
  void endRewardedWait();
  void finishVideo(VideoAdResult result, bool counts, const char* countKey, const char* eventPrefix);
  void answer(VideoAdResult result);
  void makeZengamen();

  std::string lang;
  bool _isSinsaMode = false;
  std::unique_ptr<ApiHelper> sinsaApi;
  std::unique_ptr<AppLovinMax> maxAd;

  bool _isShownFooter = false;
  MRecRequest screenMRec, interAdMRec;

  std::shared_ptr<BaseInterAdMC> interAdMC;
  InterAdCallback interAdStartCallback, interAdEndCallback;
  InterAdType interAdType = InterAdType::ANY;
  bool interAdIsVideo = false;
  long long lastCMTime = 0;
  int sceneChangeCount = 0;

  std::string eventName;
  VideoCallback videoFinishedCallback;
  long long lastRewardedVideoAdTime = 0;
  std::shared_ptr<dromvel::BaseVideoLoading> videoLoadingPop;
  runtime::FrameLoop readyPoll;
  runtime::Timer loadingTimeoutTimer;

  bool isUseJishaZengamen = false;
  double jishaZengamenHaikeiAlpha = 0;
  std::shared_ptr<Zengamen> zengamen;
  std::optional<WallPictures> wallPictures;
  std::shared_ptr<Appjisha> wall;
};
