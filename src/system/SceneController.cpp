#include "system/SceneController.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <stdexcept>
#include <utility>

#include "Main.h"
#include "dromvel/core/Log.h"
#include "lib/Loading.h"
#include "lib/SoundMaster.h"
#include "platform/Platform.h"
#include "runtime/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/DataIkouPop.h"
#include "system/MainShori.h"
#include "system/MyClickManager.h"
#include "system/MyOptIn.h"

namespace {

/// A machine that cannot reach the frame rate still gets its scene after this long.
constexpr long long MAX_SETTLING_MS = 5000;
constexpr double PRE_INTER_WAIT_SECONDS = 0.4;

long long now() { return runtime::Runtime::current().now(); }

/// A scene's fault must not break off a pause or a resume half way.
void tell(IFScene& scene, void (IFScene::*news)()) {
  try {
    (scene.*news)();
  } catch (const std::exception& error) {
    dromvel::Log::logError("SceneController", error.what());
  }
}

/// What a scene held is let go in pieces among those that stay, the pixels of its pictures among them, and the
/// allocator keeps the pages that they leave free: they go back to the system while the cover hides the screen.
void handBackFreeMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

SceneController::SceneController(Main& main, AdManager& adManager, InterAdRule interAdCheckCallback)
    : loading(std::make_shared<Loading>()),
      main(main),
      adManager(adManager),
      interAdCheckCallback(std::move(interAdCheckCallback)),
      transferAsked(platform::Platform::current().settings.transfer) {
  loading->changeToLoading();
}

void SceneController::toScene(SceneClass sceneClass) {
  if (current.clip) {
    old = std::exchange(current, {});
    old.scene()._remove();
  }
  current = {sceneClass};
  started = false;
  if (old.sceneClass) adManager.addSceneChangeCnt();

  change = {.needed = {onetime.share > 0 ? onetime.share : usual.share,
                       onetime.seconds > 0 ? onetime.seconds : usual.seconds},
            .windowStart = now(),
            .lastFrameAt = now(),
            .wantsInterstitial = interAdCheckCallback(old.sceneClass, sceneClass) && isInterstitialReady()};
  adManager.closeAllAdsAndJisha();
  loop.start([this] { switchLoop(); });

  if (change.wantsInterstitial) {
    loading->changeToPreInter();
  } else {
    loading->changeToLoading();
  }
  main.addChild(loading);
  loading->startFadeOut();
  main.soundMaster->sm.no_play_del_all();
}

void SceneController::_chudan() {
  if (!started) return;
  pausedScene = *current.clip;
  tell(current.scene(), &IFScene::_chudan);
}

void SceneController::_active() {
  change.lastFrameAt = now();
  if (started && pausedScene.get() == current.clip.get()) tell(current.scene(), &IFScene::_active);
}

bool SceneController::isInterstitialReady() const {
  if (!adManager.adsAllowed() || adManager.isShownInterAdMC()) return false;
  return adManager.isReadyInterstitial() || adManager.isReadyInterAdRectan();
}

void SceneController::switchLoop() {
  if (main.chudanFlg) return;
  ++change.frames;
  change.waitedMs += now() - std::exchange(change.lastFrameAt, now());
  if (loading->isFadingOut()) return;
  // Not tied to one frame of the cover: a pause that begins within that frame would let it pass unseen.
  if (!current.clip) swapScenes();

  if (!change.settled) {
    testSettling();
  } else if (holdForInterstitial()) {
    loading->keepFadeOut();
  } else {
    finishSwitch();
  }
}

void SceneController::swapScenes() {
  deleteOldScene();
  handBackFreeMemory();
  createNewScene();
  main.so->backupEXE();
  main.addChild(loading);
  loading->keepFadeOut();
  if (adManager.isShownInterAdMC()) adManager.keepTopInterAdMC();
  if (old.sceneClass == Main::titleSceneClass) main.mainShori->optIn->call();
}

void SceneController::deleteOldScene() {
  if (!old.clip) return;
  old.scene()._delete();
  main.myClickManager->removeEventListenerAll(*old.clip);
  // The scene owns its tree, so letting go of it strips the tree too.
  std::exchange(old.clip, nullptr)->removeFromParent();
}

void SceneController::createNewScene() {
  const auto factory = registry.find(*current.sceneClass);
  if (factory == registry.end()) {
    loop.stop();
    throw std::logic_error(std::string("★ERROR:") + sceneName(*current.sceneClass) +
                           "はシーンコントローラーに登録されていません！！");
  }
  if (!std::exchange(firstSceneCreated, true)) main.appStartCallback();
  current.clip = factory->second();
  main.addChild(current.clip);
}

void SceneController::testSettling() {
  const auto [share, seconds] = change.needed;
  if (change.waitedMs >= MAX_SETTLING_MS) change.settled = true;
  if (change.frames < static_cast<int>(main.fps * seconds) * share) return;
  if (now() - change.windowStart <= 1000 * seconds) change.settled = true;
  change.frames = 0;
  change.windowStart = now();
}

bool SceneController::holdForInterstitial() {
  if (adManager.isShownInterAdMC() || adManager.isPlayingInterstitial()) return true;
  if (!change.wantsInterstitial) return false;
  switch (change.preInter) {
    case PreInter::NotBegun:
      change.preInter = PreInter::Waiting;
      return true;
    case PreInter::Waiting:
      if (++change.preInterFrames >= main.fps * PRE_INTER_WAIT_SECONDS) change.preInter = PreInter::Over;
      return true;
    case PreInter::Over:
      change.preInter = PreInter::Tried;
      return showInterstitial();
    case PreInter::Tried:
      break;
  }
  return false;
}

bool SceneController::showInterstitial() {
  if (!adManager.isReadyInterstitial()) return showStaticInterstitial();
  adManager.playInterstitial(
      "SceneChange", [this](VideoAdResult result) { interstitialFinishedCallback(result); }, InterAdType::SCENE_CHANGE);
  return true;
}

bool SceneController::showStaticInterstitial() {
  return adManager.isReadyInterAdRectan() && adManager.showInterAdMC(InterAdType::SCENE_CHANGE);
}

void SceneController::interstitialFinishedCallback(VideoAdResult result) {
  if (result == VideoAdResult::FINISHED || result == VideoAdResult::CANCELED) {
    adManager.callInterAdEndCallback();
    adManager.resetInterAdCondition();
  } else if (!showStaticInterstitial()) {
    adManager.callInterAdEndCallback();
  }
}

void SceneController::finishSwitch() {
  const runtime::Ref<> scene(*current.clip);
  loading->startFadeIn([this, scene] {
    if (scene) runtime::Runtime::current().stopPaintingAhead(*scene);
    adManager.unHideAllAds();
  });
  loop.stop();
  onetime = {};

  const bool asked = std::exchange(transferAsked, false);
  if (asked || main.so->torikomiSaikidou || main.so->data.get("dataikou").toInt() == 1) {
    DataIkouPop::show();
  } else {
    DataIkouPop::close();
  }
  started = true;
  current.scene()._start();
  // The scene is seen all at once as the cover opens: what of it the screen shows is painted behind the cover
  // meanwhile, so that the first frame out of it copies those pixels. A scene may have begun a switch in its start.
  if (current.clip && current.clip.get() == scene.get()) runtime::Runtime::current().paintBehindCover(*scene, true);
}
