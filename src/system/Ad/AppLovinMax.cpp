/*
 * Runs the SDK for AdManager, from start-up to the reward decision. The reply with the unit ids
 * and each setup call lead to initSDK, which goes on only when all its conditions hold. After the
 * SDK's start event, isUsable lets calls through, and further events arrive at onEvent, which
 * sorts them by type and unit id. Loading, playing and finishing share `playing`, `isGiveReward`
 * and the state in each Video. A finished video is reported to AdManager first and then loaded
 * anew.
 */
#include "system/Ad/AppLovinMax.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Main.h"
#include "dromvel/utility/Device.h"
#include "jp/korvandell/max/Max.h"
#include "platform/Platform.h"
#include "runtime/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/Ad/Uri.h"
#include "system/MainShori.h"
#include "system/MyFirebase.h"
#include "system/Utils/ApiHelper.h"
#include "system/Utils/SysUtil.h"
#include "system/Utils/WebAddress.h"

using dromvel::Device;
using jp::korvandell::max::Max;

namespace {

constexpr int API_TIMEOUT_SEC = 10, API_RETRY_SEC = 5;
constexpr int MAX_RETRY_EXPONENT = 4;
/// A rewarded video that ran this long counts as watched, whatever the network says.
constexpr long long FORCE_REWARDED_SEC = 15;
/// Some networks report the reward only after the video has closed.
constexpr long long REWARD_WAIT_MS = 1000;

long long clockMs() { return platform::Platform::current().clock().monotonicMs(); }

/// One axis of the screen, for placing the rectangle. Each step cuts to whole pixels.
struct Axis {
  double design, visible, screen, window;

  // With design 640, visible 700 and scale 2, position 100 becomes (100 + 30) * 2 = 260 on iOS.
  // Elsewhere, with screen 1400 and window 1300, it is 200 + 60 - 50 = 210: scaled, moved by the
  // margin around the scaled design, then moved from screen to window.
  int toPixels(int at, double scale) const {
    const auto cut = [](double value) { return static_cast<int>(value); };
    if (Device::isIos()) return cut(cut(at + (visible - design) / 2) * scale);
    return cut(cut(cut(at * scale) + (screen - design * scale) / 2) - (screen - window) / 2);
  }
};

}  // namespace

AppLovinMax::AppLovinMax(AdManager& owner, bool enableDebug)
    : SystemBaseClass("AppLovinMax", enableDebug), adManager(owner) {
  logInfo(std::string("Version: ") + VERSION + ", Extension: " + Max::extensionVersion());
  isSupportedPlatform = Device::isIos() || Device::isAndroid() || Device::isWindows();
  // The ids are not requested here, so initSDK skips every later attempt.
  if (!isSupportedPlatform) {
    logInfo("この端末はサポートされていません。");
    return;
  }
  apiHelper = std::make_unique<ApiHelper>("AppLovinMax_API");
  apiHelper->successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
  apiHelper->setUrl(WebAddress::https(main->domain, "api_v1/get_max.php", {{"app_id", std::to_string(Main::appID)}}),
                    true, API_TIMEOUT_SEC, API_RETRY_SEC);
  apiHelper->sendRequest();
}

// An exception leaving a destructor would end the program, so it is caught and logged.
AppLovinMax::~AppLovinMax() {
  try {
    if (isUsable(adUnitIdBN)) extension->destroyBanner(*adUnitIdBN);
    if (isUsable(adUnitIdMR)) extension->destroyMRec(*adUnitIdMR);
  } catch (const std::exception& error) {
    logError(error.what());
  }
}

// Starting

void AppLovinMax::apiSuccessHandler(const std::string& reply) {
  // An empty answer is final, whereas one that cannot be parsed is requested again.
  if (reply.empty() || reply == "&chd=0") return logWarning("apiSuccessHandler() @ 取得データが空のため終了。");
  auto values = Uri::readQuery(reply);
  if (!values) {
    logWarning("apiSuccessHandler() @ 受信データが不正。リトライします。");
    return apiHelper->retryRequest();
  }
  const auto unit = [&](const std::string& key) {
    // `max_re` becomes `max_re_ios` on iOS and `max_re_and` elsewhere, Windows included. An empty
    // value becomes an unset UnitId, which isUsable refuses and no event id can equal.
    const std::string& id = (*values)[key + (Device::isIos() ? "_ios" : "_and")];
    return id.empty() ? UnitId() : id;
  };
  rewarded.id = unit("max_re");
  interstitial.id = unit("max_in");
  adUnitIdBN = unit("max_ban");
  adUnitIdMR = unit("max_rec");
  if (!rewarded.id && !interstitial.id && !adUnitIdBN && !adUnitIdMR) {
    return logWarning("apiSuccessHandler() @ AdUnitId が一つも含まれていないため終了。");
  }
  isCompletedApi = true;
  initSDK();
  apiHelper = nullptr;
}

void AppLovinMax::setup(const std::optional<std::string>& idfa, bool consent) {
  hasIdfa = idfa.has_value();
  canRequestAds = consent;
  initSDK();
}

// Ids and consent arrive in either order, so both paths call this and the last one to arrive
// passes the tests.
void AppLovinMax::initSDK() {
  const auto skip = [this](const std::string& reason) { logInfo("initSDK() @ スキップ: " + reason); };
  if (isInitializedSDK || isInitializingSDK) {
    return skip("初期化中または初期化済み (isInitializedSDK: " + flagText(isInitializedSDK) +
                ", isInitializingSDK: " + flagText(isInitializingSDK) + ")");
  }
  if (!isSupportedPlatform) return skip("この端末はサポートされていません。");
  if (!hasIdfa) return skip("IDFA を取得できていない。");
  if (!isCompletedApi) return skip("サーバーから AdUnitId を取得できていない。");
  if (!canRequestAds) return skip("広告リクエストが許可されていない。");

  isInitializingSDK = true;
  try {
    extension = std::make_unique<Max>();
    extension->setup(runtime::Runtime::current().root());
    // Connected before initializeSdk, so the start event cannot be missed.
    extension->onEvent.connect(life, [this](const MaxEvent& event) { onEvent(event); });
    extension->setConsentFlowSettings(false, SysUtil::privacyPolicyUrl());
    if (isEnabledDebugLog) extension->setCreativeDebuggerEnabled(true);
    extension->initializeSdk(isEnabledDebugLog);
  } catch (const std::exception& error) {
    // With both flags cleared, a later setup call can try again.
    isInitializingSDK = isInitializedSDK = false;
    extension = nullptr;
    logError(std::string("initSDK() @ SDK 初期化失敗: ") + error.what());
  }
}

void AppLovinMax::onSdkStarted() {
  isInitializingSDK = false;
  // Must precede the loads below, as checkReady refuses everything until it is set.
  isInitializedSDK = true;
  if (interstitial.id) {
    extension->initInterstitialAd(*interstitial.id);
    load(interstitial);
  }
  if (rewarded.id) {
    extension->initRewardedAd(*rewarded.id);
    load(rewarded);
  }
  // The rewarded video has been loaded whatever the mode; load itself holds the interstitial back.
  if (!adManager.adsAllowed()) return;
  if (adUnitIdBN) {
    extension->createBanner(*adUnitIdBN, jp::korvandell::max::MaxAdViewPosition::BOTTOM_CENTER);
    // New views start hidden; onViewLoaded shows them if they are wanted once loaded.
    hideBanner();
  }
  if (adUnitIdMR) {
    extension->createMRec(*adUnitIdMR);
    hideMRec();
  }
}

bool AppLovinMax::checkReady(const UnitId& id, const std::string& operation) const {
  if (!isUsable(id)) logWarning(operation + "() @ 利用不可");
  return isUsable(id);
}

// Events

void AppLovinMax::onEvent(const MaxEvent& event) {
  const std::string &type = event.type, &id = event.adUnitID;
  logDebug(type + " @ " + id);
  // Judged before the event is handled, since the result depends on isGiveReward. An interstitial
  // has no start time, so nothing changes for it.
  if (type == MaxEvent::DID_HIDE || type == MaxEvent::DID_FAIL_TO_DISPLAY) judgePlayTime();

  if (type == MaxEvent::DID_INITIALIZE_SDK) {
    onSdkStarted();
  } else if (type == MaxEvent::DID_REWARD_USER) {
    isGiveReward = true;
  } else if (type == MaxEvent::DID_PAY_REVENUE) {
    MainShori::instance()->firebase->logAdImpression(id, event.adFormat, event.adNetworkName, event.revenue());
  } else if (id == interstitial.id) {
    onVideoEvent(interstitial, type);
  } else if (id == rewarded.id) {
    onVideoEvent(rewarded, type);
  } else if (type == MaxEvent::DID_LOAD || type == MaxEvent::DID_FAIL_TO_LOAD) {
    onViewLoaded(id, type == MaxEvent::DID_LOAD);
  }
}

void AppLovinMax::onVideoEvent(Video& video, const std::string& type) {
  using enum VideoAdResult;
  const bool isRewarded = &video == &rewarded;
  if (type == MaxEvent::DID_LOAD || type == MaxEvent::DID_FAIL_TO_LOAD) {
    onLoadEnded(video, type == MaxEvent::DID_LOAD);
  } else if (type == MaxEvent::DID_CLICK) {
    // A tap on a rewarded video earns the reward, however long it ran.
    isGiveReward = isRewarded;
    adManager.tapVideoAdCallback();
  } else if (type == MaxEvent::DID_FAIL_TO_DISPLAY) {
    finish(isGiveReward ? FINISHED : FAILED);
  } else if (type == MaxEvent::DID_HIDE) {
    if (!isRewarded) return finish(FINISHED);
    // isGiveReward is read when the timer fires, not when the video closes, so a reward event
    // within that second turns CANCELED into FINISHED.
    rewardCallbackDelayTimer.start(REWARD_WAIT_MS, [this] { finish(isGiveReward ? FINISHED : CANCELED); });
  }
}

void AppLovinMax::onViewLoaded(const std::string& id, bool success) {
  if (id == adUnitIdBN) {
    if (success && adManager.isShownFooter()) showBanner();
  } else if (id == adUnitIdMR) {
    isLoadedMRec = success;
    if (success && adManager.isShownRectan()) placeAndShowMRec();
  }
}

// Loading videos

bool AppLovinMax::isHeld(const Video& video) {
  return &video == &rewarded ? extension->isReadyRewardedAd() : extension->isReadyInterstitialAd();
}

bool AppLovinMax::isReadyOrLoad(Video& video) {
  if (!checkReady(video.id, "isReady" + video.name)) return false;
  if (isHeld(video)) return true;
  load(video);
  return false;
}

void AppLovinMax::load(Video& video) {
  if (&video == &interstitial && !adManager.adsAllowed()) return;
  if (!checkReady(video.id, "load" + video.name)) return;
  // These tests make repeated asking cheap: AdManager polls while it waits, yet no second request
  // is sent and a retry delay is not cut short.
  if (isHeld(video) || video.isLoading || video.retryTimer.running() || playing == &video) return;
  // Set before the SDK call, because a load that ended inside the call would otherwise leave the
  // flag on for good.
  video.isLoading = true;
  &video == &rewarded ? extension->loadRewardedAd() : extension->loadInterstitialAd();
}

void AppLovinMax::onLoadEnded(Video& video, bool success) {
  video.isLoading = false;
  if (success) {
    video.retryAttempt = 0;
    return video.retryTimer.stop();
  }
  if (main->chudanFlg == 1) {
    video.isSuspended = true;
    return;
  }
  // The delay doubles with each failure, 2, 4, 8, then 16 seconds, and stays at 16. The counter
  // goes on rising, but min limits the shift; a success resets it to 0.
  const int delayMs = 1000 << std::min(++video.retryAttempt, MAX_RETRY_EXPONENT);
  logInfo("load" + video.name + "() @ リトライ " + std::to_string(video.retryAttempt) +
          " 回目: " + std::to_string(delayMs) + " ms 後");
  video.retryTimer.start(delayMs, [this, &video] {
    if (main->chudanFlg != 1) return load(video);
    // A pause may have begun during the delay; onActivate then sends the load instead.
    video.isSuspended = !isHeld(video);
  });
}

void AppLovinMax::onActivate() {
  SystemBaseClass::onActivate();
  for (Video* video : {&interstitial, &rewarded}) {
    if (std::exchange(video->isSuspended, false)) load(*video);
  }
}

// Playing videos

void AppLovinMax::play(Video& video) {
  const std::string operation = "play" + video.name;
  if (playing) {
    logWarning(operation + "() @ 再生中");
    return finish(VideoAdResult::FAILED);
  }
  // Set before the readiness test, because finish reports nothing while `playing` is null. A video
  // that is not loaded thus still answers FAILED, and finish asks for its load.
  playing = &video;
  if (!checkReady(video.id, operation) || !isHeld(video)) {
    logWarning(operation + "() @ 未ロード");
    return finish(VideoAdResult::FAILED);
  }
  // Called only after the tests, so the game is not deactivated for a video that is not loaded.
  adManager.willPlayVideoCallback();
  isGiveReward = false;
  if (&video == &rewarded) {
    rewardStartTime = clockMs();
    extension->showRewardedAd();
  } else {
    extension->showInterstitialAd();
  }
}

void AppLovinMax::judgePlayTime() {
  const auto start = std::exchange(rewardStartTime, std::nullopt);
  // 15,000 ms counts and 14,999 does not. Taking the start time out means a second closing event
  // cannot judge again.
  if (start && clockMs() - *start >= FORCE_REWARDED_SEC * 1000) isGiveReward = true;
}

void AppLovinMax::finish(VideoAdResult result) {
  // Left running, the wait would end whichever video comes next.
  rewardCallbackDelayTimer.stop();
  // Emptied before the report, because AdManager's callback may start another video at once; if it
  // is the same one, load returns early below. A further closing event finds null here, so the
  // outcome is reported only once.
  Video* video = std::exchange(playing, nullptr);
  if (!video) return;
  video == &rewarded ? adManager.finishedRewardedAdCallback(result) : adManager.finishedInterstitialCallback(result);
  load(*video);
}

// Banner and rectangle

void AppLovinMax::showBanner() {
  if (checkReady(adUnitIdBN, "showBanner")) extension->showBanner(*adUnitIdBN);
}

void AppLovinMax::hideBanner() {
  if (checkReady(adUnitIdBN, "hideBanner")) extension->hideBanner(*adUnitIdBN);
}

void AppLovinMax::showMRec(double width, int centerX, int centerY) {
  if (!checkReady(adUnitIdMR, "showMRec")) return;
  const MainShori& shori = *MainShori::instance();
  const Axis across{Main::stageWidth, shori.originalDisplayWidth, shori.screenResolutionX, shori.STAGE_WIDTH};
  const Axis down{Main::stageHeight, shori.originalDisplayHeight, shori.screenResolutionY, shori.STAGE_HEIGHT};
  // The SDK takes the width as a share of the display: 300 of 600 gives 0.5. Width and centre are
  // stored so onViewLoaded can place the view again.
  pctMrecWidth = width / main->displayWidth;
  mrecCenterX = across.toPixels(centerX, shori.screenScale);
  mrecCenterY = down.toPixels(centerY, shori.screenScale);
  placeAndShowMRec();
}

void AppLovinMax::placeAndShowMRec() {
  // The id is not tested here: showMRec has checked it and onViewLoaded has matched it. Placing
  // comes first, so the view does not appear at its former position.
  extension->updateMRecPosition(*adUnitIdMR, pctMrecWidth, mrecCenterX, mrecCenterY);
  extension->showMRec(*adUnitIdMR);
}

void AppLovinMax::hideMRec() {
  if (checkReady(adUnitIdMR, "hideMRec")) extension->hideMRec(*adUnitIdMR);
}
