/*
 * Plays the ad SDK inside the game, with one view each for video, banner and MRec on a shared
 * layer, and answers through `onStatus`. An init or create call has to come before the matching
 * show, which otherwise returns without an event. Interstitial and rewarded ads share the video
 * view and differ in its buttons and in loading: an interstitial load reports at once, a rewarded
 * one after a wait counted in frames.
 */
#include "jp/korvandell/max/stub/MaxStub.h"

#include <stdexcept>

#include "jp/korvandell/max/MaxEvent.h"
#include "jp/korvandell/max/stub/MaxStubAdView.h"
#include "jp/korvandell/max/stub/MaxStubBannerAdView.h"
#include "jp/korvandell/max/stub/MaxStubVideoAdView.h"
#include "platform/Platform.h"
#include "runtime/Runtime.h"

namespace jp::korvandell::max {
namespace {

constexpr int MREC_WIDTH = 300, MREC_HEIGHT = 250;

// Reuses a layer of that name already on the stage, so a second simulator on the same stage does
// not add another.
std::shared_ptr<runtime::Container> adLayerOf(runtime::Container& stage) {
  for (const auto& child : stage.children()) {
    auto layer = std::dynamic_pointer_cast<runtime::Container>(child);
    if (layer && layer->name() == MaxStub::AD_LAYER_NAME) return layer;
  }
  auto layer = stage.add<runtime::Container>();
  layer->setName(MaxStub::AD_LAYER_NAME);
  layer->setTapsEnabled(false);
  return layer;
}

template <typename View>
void drop(std::shared_ptr<View>& view) {
  // Resetting the pointer alone would not take the view off its layer.
  if (view) view->removeFromParent();
  view = nullptr;
}

}  // namespace

// The visible area is read once, here, and later sizes and positions rest on it. The delay becomes
// whole frames, rounded down: 5 seconds at 60 frames a second are 300.
MaxStub::MaxStub(runtime::Container& stage, double rewardedLoadDelaySec, double adScale)
    : stageArea(runtime::Runtime::current().visibleArea()),
      _adLayer(adLayerOf(stage)),
      _adScale(adScale),
      _rewardedAdLoadDelayFrame(static_cast<int>(runtime::Runtime::current().frameRate() * rewardedLoadDelaySec)) {}

// The layer stays on the stage after the simulator is gone, so the views have to be taken off it
// here.
MaxStub::~MaxStub() {
  destroyMRec();
  destroyBanner();
  drop(_videoView);
}

// The level has the "Key:value" form that MaxEvent::fromStatus reads back.
void MaxStub::report(const char* code, const std::string& id) const { onStatus.emit(code, "AdUnitID:" + id); }

void MaxStub::initialize() {
  _isInitialized = true;
  report(MaxEvent::DID_INITIALIZE_SDK, "null");
}

void MaxStub::createVideoView() {
  if (!_videoView) _videoView = std::make_shared<MaxStubVideoAdView>(stageArea.width, stageArea.height);
}

void MaxStub::showVideo(const char* title, const std::string& id, bool isRewarded) {
  if (!_videoView) return;
  _videoView->setTitle(title);
  _videoView->setAdUnitId(id);
  isRewarded ? _videoView->setUseRewardAndCancelButton() : _videoView->setUseCloseButton();
  _videoView->setCloseEventCallback([this, id, isRewarded, owner = platform::Watch(life)](bool rewarded, bool failed) {
    // The view may still be held elsewhere when the simulator is gone, so this check comes before
    // any use of a member.
    if (!owner.alive()) return;
    // Closing uses up the rewarded ad, whatever the outcome; it is ready again only after another
    // load.
    if (isRewarded) _isLoadedRewardedAd = false;
    _videoView->removeFromParent();
    // Answers the deactivate sent on showing, and goes out before the close is reported. A reward
    // is reported last, after the hide event.
    platform::Platform::current().lifeCycle.activate.emit();
    report(failed ? MaxEvent::DID_FAIL_TO_DISPLAY : MaxEvent::DID_HIDE, id);
    if (rewarded) report(MaxEvent::DID_REWARD_USER, id);
  });
  _adLayer->addChild(_videoView);
  report(MaxEvent::DID_DISPLAY, id);
  platform::Platform::current().lifeCycle.deactivate.emit();
}

void MaxStub::initInterstitialAd(const std::string& id) {
  _adUnitIdIS = id;
  createVideoView();
}

void MaxStub::loadInterstitialAd() { report(MaxEvent::DID_LOAD, _adUnitIdIS); }

void MaxStub::showInterstitialAd() { showVideo("ダミー動画インタースティシャル", _adUnitIdIS, false); }

void MaxStub::initRewardedAd(const std::string& id) {
  _adUnitIdRV = id;
  createVideoView();
}

void MaxStub::loadRewarded() {
  // Readiness ends at once, but the frame count is not reset here: a call during a wait goes on
  // from the frames already counted.
  _isLoadedRewardedAd = false;
  rewardedLoad.start([this] { countRewardedLoad(); });
}

void MaxStub::countRewardedLoad() {
  // With a delay of 300 the 300th frame completes the load; with 0 or 1 the first does.
  if (++_rewardedAdLoadWaitFrame < _rewardedAdLoadDelayFrame) return;
  _rewardedAdLoadWaitFrame = 0;
  // The count and the loop are reset before the report, so a handler that loads again at once
  // begins a new wait.
  rewardedLoad.stop();
  _isLoadedRewardedAd = true;
  report(MaxEvent::DID_LOAD, _adUnitIdRV);
}

void MaxStub::showRewardedAd() { showVideo("ダミー動画リワード", _adUnitIdRV, true); }

void MaxStub::createBanner(const std::string& id, MaxAdViewPosition position) {
  using enum MaxAdViewPosition;
  if (position != TOP_CENTER && position != CENTERED && position != BOTTOM_CENTER) {
    throw std::invalid_argument("Not supported ad position. adPosition: " + getPosition(position));
  }
  _adUnitIdBN = id;
  if (!_bannerView) _bannerView = std::make_shared<MaxStubBannerAdView>("ダミーバナー広告", id, _adScale);
  const double room = stageArea.height - _bannerView->adHeight();
  // With a stage height of 1000 and a banner height of 100 the room is 900, which puts the top
  // edge at 0, 450 or 900.
  _bannerView->setY(position == TOP_CENTER ? 0 : position == CENTERED ? room / 2 : room);
  report(MaxEvent::DID_LOAD, _adUnitIdBN);
}

void MaxStub::showBanner() {
  if (!_bannerView) return;
  _adLayer->addChild(_bannerView);
  _bannerView->startAutoRefresh();
  report(MaxEvent::DID_AD_EXPANDED, _adUnitIdBN);
}

void MaxStub::hideBanner() {
  if (!_bannerView) return;
  _bannerView->removeFromParent();
  _bannerView->stopAutoRefresh();
  report(MaxEvent::DID_AD_COLLAPSED, _adUnitIdBN);
}

void MaxStub::destroyBanner() { drop(_bannerView); }

void MaxStub::createMRec(const std::string& id) {
  _adUnitIdMR = id;
  if (!_mrecView)
    _mrecView = std::make_shared<MaxStubAdView>("ダミーレクタン広告", id, MREC_WIDTH, MREC_HEIGHT, _adScale);
  report(MaxEvent::DID_LOAD, _adUnitIdMR);
}

void MaxStub::updateMRecPosition(double pctWidth, int centerX, int centerY) {
  if (!_mrecView) return;
  // `adWidth` ignores the view's own scale, so repeated calls do not add up. A stage width of
  // 1000, a fraction of 0.5 and an ad width of 600 give 500 / 600; around a centre of 500 the left
  // edge is then at 250.
  const double scale = stageArea.width * pctWidth / _mrecView->adWidth();
  _mrecView->setScale(scale);
  _mrecView->setPosition(centerX - _mrecView->adWidth() * scale / 2, centerY - _mrecView->adHeight() * scale / 2);
}

void MaxStub::showMRec() {
  if (!_mrecView) return;
  _adLayer->addChild(_mrecView);
  report(MaxEvent::DID_AD_EXPANDED, _adUnitIdMR);
}

void MaxStub::hideMRec() {
  if (!_mrecView) return;
  _mrecView->removeFromParent();
  report(MaxEvent::DID_AD_COLLAPSED, _adUnitIdMR);
}

void MaxStub::destroyMRec() { drop(_mrecView); }

}  // namespace jp::korvandell::max
