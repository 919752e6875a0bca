/*
 * Turns what screens ask for into calls on the mediation driver, refusing the banner, rectangle
 * and static interstitial while adsAllowed is false. Wishes are kept in flags apart from what is
 * visible, so a full-screen advertisement can hide the views and unHideAllAds can restore them. A
 * video request stores its callback and event name; the driver reports back through
 * willPlayVideoCallback and a finished callback, and finishVideo and answer close the request. Own
 * advertisements are built when needed and dropped on closing.
 */
#include "system/Ad/AdManager.h"

#include <utility>

#include "Appjisha.h"
#include "Main.h"
#include "Zengamen.h"
#include "dromvel/pop/DefaultVideoLoading.h"
#include "dromvel/utility/Device.h"
#include "lib/InterAdMC.h"
#include "platform/Platform.h"
#include "system/Ad/AppLovinMax.h"
#include "system/MainShori.h"
#include "system/Utils/ApiHelper.h"
#include "system/Utils/SysUtil.h"
#include "system/Utils/WebAddress.h"

namespace {

constexpr auto IS_COUNT_KEY = "System.ISCount", RV_COUNT_KEY = "System.RVCount", NO_ADS_KEY = "System.NoAds";
constexpr int SINSA_TIMEOUT_SEC = 30, SINSA_RETRY_SEC = 30;
constexpr long long REWARDED_WAIT_MS = 30'000;

long long nowMs() { return platform::Platform::current().clock().epochMs(); }
long long nowSec() { return nowMs() / 1000; }

}  // namespace

// Both times start at construction, so the first intervals are measured from start-up. The overlay
// is installed here because the rewarded path uses videoLoadingPop without testing it;
// setVideoLoading must therefore not be given null.
AdManager::AdManager(std::string language, bool enableDebugLog)
    : SystemBaseClass("AdManager", enableDebugLog),
      lang(std::move(language)),
      maxAd(std::make_unique<AppLovinMax>(*this, enableDebugLog)),
      lastCMTime(nowSec()),
      lastRewardedVideoAdTime(nowMs()) {
  checkSinsaMode();
  setVideoLoading(std::make_shared<dromvel::DefaultVideoLoading>(lang));
}

AdManager::~AdManager() = default;

void AdManager::setup(const std::optional<std::string>& idfa, bool canRequestAds) { maxAd->setup(idfa, canRequestAds); }

void AdManager::onActivate() {
  SystemBaseClass::onActivate();
  maxAd->onActivate();
}

void AdManager::reset() {
  zengamenCnt = 0;
  resetInterAdCondition();
}

void AdManager::setVideoLoading(std::shared_ptr<dromvel::BaseVideoLoading> videoLoading) {
  if (videoLoadingPop) videoLoadingPop->removeFromParent();
  videoLoadingPop = std::move(videoLoading);
  main->addChild(videoLoadingPop);
}

// Modes

bool AdManager::isNoAdMode() const { return getFromDB(NO_ADS_KEY).toBool(); }

// On iOS the mode stays off until the reply arrives, so adsAllowed can turn false some time after
// start-up.
void AdManager::checkSinsaMode() {
  if (!dromvel::Device::isIos()) return logInfo("CheckSinsaMode() @ iOS ではないので審査モード OFF にします。");
  sinsaApi = std::make_unique<ApiHelper>("SinsaCheckApi", true);
  sinsaApi->successHandler = [this](const std::string& reply) { sinsaApiSuccessHandler(reply); };
  sinsaApi->setUrl(WebAddress::https(main->domain, "api_v1/get_shinsei.php", {{"app_id", std::to_string(Main::appID)}}),
                   true, SINSA_TIMEOUT_SEC, SINSA_RETRY_SEC);
  sinsaApi->sendRequest();
}

void AdManager::sinsaApiSuccessHandler(std::string reply) {
  constexpr std::string_view KEY = "sinsei_v_no=";
  if (const size_t at = reply.find(KEY); at == reply.npos) {
    logWarning("sinsaApiSuccessHandler() @ 受信データが不正です。");
    // A reply without the key counts as under review, which keeps advertisements off when the
    // answer is unreadable.
    _isSinsaMode = true;
  } else {
    // erase returns the whole remaining reply, so the match is exact: `sinsei_v_no=1.2.0` leaves
    // `1.2.0`, and extra text around it would turn the mode off.
    _isSinsaMode = reply.erase(at, KEY.size()) == MainShori::instance()->vNo;
  }
  logInfo(std::string("sinsaApiSuccessHandler() @ 審査モードは ") + (_isSinsaMode ? "ON" : "OFF") + " です。");
  if (!adsAllowed()) setHouchiOn(false);
  sinsaApi = nullptr;
}

// Banner and rectangle

void AdManager::showFooter() {
  if (!adsAllowed()) return;
  // Noted even while the static interstitial keeps the banner back; unHideAllAds and the driver's
  // load event read it later.
  _isShownFooter = true;
  if (!isShownInterAdMC()) maxAd->showBanner();
}

void AdManager::closeFooter() {
  _isShownFooter = false;
  maxAd->hideBanner();
}

void AdManager::showRectan(const runtime::DisplayObject* targetObj) { requestMRec(screenMRec, targetObj); }
void AdManager::closeRectan() { releaseMRec(screenMRec, interAdMRec); }
void AdManager::showInterAdRectan(const runtime::DisplayObject* targetObj) { requestMRec(interAdMRec, targetObj); }
void AdManager::closeInterAdRectan() { releaseMRec(interAdMRec, screenMRec); }
bool AdManager::isReadyRectan() const { return maxAd->isReadyMRec(); }

void AdManager::requestMRec(MRecRequest& request, const runtime::DisplayObject* targetObj) {
  if (!adsAllowed()) return;
  if (targetObj) {
    request.width = targetObj->width();
    // The driver places by the centre, so half the size is added: a 300 by 250 placeholder at (20,
    // 400) gives (170, 525).
    request.centre = targetObj->localToGlobal({}) + runtime::Point{request.width, targetObj->height()} * 0.5;
  }
  request.wanted = true;
  showMRec(request);
}

// Both requests share one view. Giving one up hands the view to the other if that is still wanted,
// and hides it only when neither needs it.
void AdManager::releaseMRec(MRecRequest& request, const MRecRequest& other) {
  request.wanted = false;
  other.wanted ? showMRec(other) : maxAd->hideMRec();
}

void AdManager::showMRec(const MRecRequest& request) {
  maxAd->showMRec(request.width, static_cast<int>(request.centre.x), static_cast<int>(request.centre.y));
}

// The wanted flags stay as they are, since unHideAllAds rebuilds the screen from them.
void AdManager::hideAllAds() {
  maxAd->hideBanner();
  maxAd->hideMRec();
}

void AdManager::unHideAllAds() {
  // While this rectangle is wanted it returns alone, without the banner or the screen's own
  // rectangle.
  if (interAdMRec.wanted) return showMRec(interAdMRec);
  if (_isShownFooter) maxAd->showBanner();
  if (screenMRec.wanted) showMRec(screenMRec);
}

void AdManager::closeAllAdsAndJisha() {
  // A running poll means a rewarded video is awaited but not yet playing. Once one plays, the
  // callback must stay for its finished callback to answer.
  if (readyPoll.running()) {
    endRewardedWait();
    videoFinishedCallback = nullptr;
  }
  // Own advertisements close before the banner and rectangle, because their stop callback runs
  // unHideAllAds and could show both again.
  closeJishaZengamen();
  closeJishaWall();
  closeInterAdMC();
  closeFooter();
  closeRectan();
}

// The static interstitial

void AdManager::useInterAdMC(InterAdCallback startCallback, InterAdCallback endCallback) {
  interAdMC = std::make_shared<InterAdMC>();
  main->addChildAt(interAdMC, 0);
  interAdStartCallback = std::move(startCallback);
  interAdEndCallback = std::move(endCallback);
}

bool AdManager::isShownInterAdMC() const { return interAdMC && interAdMC->isShown(); }

bool AdManager::showInterAdMC(InterAdType type) {
  if (!interAdMC || !adsAllowed()) return false;
  interAdMC->show(type);
  return true;
}

void AdManager::closeInterAdMC() {
  if (interAdMC) interAdMC->close();
}

void AdManager::keepTopInterAdMC() {
  if (interAdMC) interAdMC->keepTop();
}

void AdManager::setHouchiOn(bool on, int sec) {
  if (interAdMC) interAdMC->setHouchi(on, sec);
}

void AdManager::setChudanFukkiOn(bool on) {
  if (interAdMC) interAdMC->setChudanFukki(on);
}

bool AdManager::getChudanFukkiOn() const { return interAdMC && interAdMC->isEnabledChudanFukki(); }

void AdManager::callInterAdStartCallback(bool isVideoAd, InterAdType type) {
  interAdIsVideo = isVideoAd;
  interAdType = type;
  if (interAdStartCallback) interAdStartCallback(isVideoAd, type);
}

void AdManager::callInterAdEndCallback() {
  if (interAdEndCallback) interAdEndCallback(interAdIsVideo, interAdType);
  interAdType = InterAdType::ANY;
}

void AdManager::resetInterAdCondition() {
  logInfo("resetInterAdCondition() @ インステ条件をリセットしました。");
  sceneChangeCount = 0;
  lastCMTime = nowSec();
  if (interAdMC) interAdMC->resetHouchiTime();
}

long long AdManager::getLastInterSec() const { return nowSec() - lastCMTime; }

// Videos

bool AdManager::isReadyInterstitial() { return maxAd->isReadyInterstitial(); }
bool AdManager::isPlayingInterstitial() const { return maxAd->isPlayingVideoAd(); }
bool AdManager::isReadyRewardedAd() { return maxAd->isReadyRewardedAd(); }
// Counts from the last fully watched video, or from construction if there was none. Division cuts:
// 59,999 ms gives 59.
long long AdManager::getLastRewardVideoSec() const { return (nowMs() - lastRewardedVideoAdTime) / 1000; }
int AdManager::getInterstitialViewsCount() const { return getFromDB(IS_COUNT_KEY).toInt(); }
int AdManager::getRewardedAdViewsCount() const { return getFromDB(RV_COUNT_KEY).toInt(); }

void AdManager::playInterstitial(const std::string& tag, VideoCallback callback, InterAdType type) {
  logInfo("playInterstitial() @ インステ再生開始。Event:" + tag);
  eventName = tag;
  videoFinishedCallback = std::move(callback);
  // A failure takes the usual ending, so the callback runs before this method returns and the
  // start callback is skipped.
  if (!isReadyInterstitial()) return finishedInterstitialCallback(VideoAdResult::FAILED);
  callInterAdStartCallback(true, type);
  maxAd->playInterstitial();
}

void AdManager::playRewardedAd(const std::string& tag, const platform::Watch& owner, VideoCallback callback) {
  logInfo("playRewardedAd() @ リワード再生開始。Event:" + tag);
  eventName = tag;
  // The watch is tested when the answer comes, not now, because the owner may disappear during the
  // wait or the video.
  videoFinishedCallback = [owner, callback = std::move(callback)](VideoAdResult result) {
    if (owner.alive()) callback(result);
  };
  // Stops a wait left by an earlier request, whose timeout would otherwise answer this one.
  endRewardedWait();
  if (isReadyRewardedAd()) return maxAd->playRewardedAd();
  videoLoadingPop->show();
  loadingTimeoutTimer.start(REWARDED_WAIT_MS, [this] {
    endRewardedWait();
    answer(VideoAdResult::TIMEOUT);
  });
  // Each poll asks the driver again, and asking starts a load if none is in flight or waiting for
  // a retry.
  readyPoll.start([this] { pollRewardedAd(); });
}

void AdManager::pollRewardedAd() {
  // Cancel is tested first, so it wins even if a video has become ready by the same poll.
  if (videoLoadingPop->isCancel()) {
    endRewardedWait();
    answer(VideoAdResult::CANCELED);
  } else if (isReadyRewardedAd()) {
    // The wait must end before playing, or its timeout could answer while the video is on screen.
    endRewardedWait();
    maxAd->playRewardedAd();
  }
}

void AdManager::endRewardedWait() {
  videoLoadingPop->close();
  loadingTimeoutTimer.stop();
  readyPoll.stop();
}

// The driver calls this just before the SDK shows a video; finishVideo undoes the deactivate.
void AdManager::willPlayVideoCallback() {
  logInfo("-------------------- VIDEO AD START --------------------");
  closeJishaZengamen();
  closeJishaWall();
  closeInterAdMC();
  MainShori::instance()->deactivate();
}

void AdManager::tapVideoAdCallback() { logInfo("-------------------- VIDEO AD TAP --------------------"); }

void AdManager::finishedInterstitialCallback(VideoAdResult result) {
  logInfo("finishedInterstitialCallback() @ インステ終了。Result: " + toText(result));
  // A canceled interstitial still counts as a view, whereas a rewarded video must be FINISHED.
  finishVideo(result, result == VideoAdResult::FINISHED || result == VideoAdResult::CANCELED, IS_COUNT_KEY, "IS-");
}

void AdManager::finishedRewardedAdCallback(VideoAdResult result) {
  logInfo("finishedRewardedAdCallback() @ リワード終了。Result: " + toText(result));
  const bool watched = result == VideoAdResult::FINISHED;
  if (watched) lastRewardedVideoAdTime = nowMs();
  finishVideo(result, watched, RV_COUNT_KEY, "RV-");
}

// The order matters: the game is active again before the callback runs, and the event goes out
// before answer clears eventName. With eventName `shop` and prefix `RV-` it is `RV-shop`; an empty
// name sends none.
void AdManager::finishVideo(VideoAdResult result, bool counts, const char* countKey, const char* eventPrefix) {
  if (counts) setForDB(countKey, getFromDB(countKey).toInt() + 1LL);
  logInfo("-------------------- VIDEO AD END --------------------");
  MainShori::instance()->activate();
  if (counts && !eventName.empty()) SysUtil::sendEvent(eventPrefix + eventName);
  answer(result);
}

void AdManager::answer(VideoAdResult result) {
  eventName.clear();
  // The member is emptied before the call, so the callback may request another video without
  // losing that request's callback. A second answer finds nothing to call.
  if (const auto callback = std::exchange(videoFinishedCallback, nullptr)) callback(result);
}

// The maker's own advertisements

void AdManager::useJishaZengamen(double haikeiAlpha) {
  isUseJishaZengamen = true;
  jishaZengamenHaikeiAlpha = haikeiAlpha;
  makeZengamen();
}

// Closing drops the object, so it is made again when missing; the alpha is applied either way.
void AdManager::makeZengamen() {
  if (!zengamen) {
    zengamen = std::make_shared<Zengamen>(*main, lang);
    zengamen->setStopCallback([this] {
      logInfo("jishaZengamenStopCallback()");
      unHideAllAds();
    });
  }
  zengamen->set_alpha(jishaZengamenHaikeiAlpha);
}

bool AdManager::isShownJishaZengamen() const { return zengamen && zengamen->isStart(); }

void AdManager::showJishaZengamen() {
  if (!isUseJishaZengamen) return;
  makeZengamen();
  closeInterAdMC();
  closeJishaWall();
  // Hiding follows the closings, since the wall's stop callback may show the wanted views again.
  // showJishaWall keeps the same order.
  hideAllAds();
  ++zengamenCnt;
  zengamen->_start();
}

void AdManager::closeJishaZengamen() {
  if (isShownJishaZengamen()) zengamen->call_zengamen_stop();
  // The local pointer keeps the object alive until it has left the display, while the member is
  // already empty.
  if (const auto dropped = std::exchange(zengamen, nullptr)) dropped->removeFromParent();
}

void AdManager::useJishaWall(Picture haikei, Picture closeButton, Picture title) {
  wallPictures = WallPictures{std::move(haikei), std::move(closeButton), std::move(title)};
}

bool AdManager::isShownJishaWall() const { return wall && wall->isStart(); }

void AdManager::showJishaWall() {
  if (!wallPictures) return;
  if (!wall) {
    // Built from the stored pictures, because closeJishaWall drops the wall but keeps them for the
    // next time.
    wall = std::make_shared<Appjisha>(*main, wallPictures->haikei, wallPictures->closeButton, wallPictures->title);
    wall->setStopCallback([this] {
      logInfo("jishaWallStopCallback()");
      unHideAllAds();
    });
  }
  closeInterAdMC();
  closeJishaZengamen();
  hideAllAds();
  wall->_start();
}

void AdManager::closeJishaWall() {
  if (isShownJishaWall()) wall->call_stop();
  if (const auto dropped = std::exchange(wall, nullptr)) dropped->removeFromParent();
}
