#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "runtime/Clip.h"
#include "runtime/Timer.h"
#include "system/IFScene.h"
#include "system/SceneClass.h"

class AdManager;
class Loading;
class Main;
enum class VideoAdResult;

/// Replaces the current scene behind the loading cover, which lifts once frames arrive at a steady rate and any
/// interstitial has closed.
class SceneController {
 public:
  using InterAdRule = std::function<bool(std::optional<SceneClass> from, SceneClass to)>;

  SceneController(Main& main, AdManager& adManager, InterAdRule interAdCheckCallback);

  template <typename Scene>
  void registScence(SceneClass sceneClass) {
    registry[sceneClass] = [] { return std::make_shared<Scene>(); };
  }
  /// The current scene gets _remove() inside this call, and lives until the cover is on. During a switch it starts
  /// the switch again. A class that is not registered throws std::logic_error when it is due to be created.
  void toScene(SceneClass sceneClass);

  /// The cover lifts once `percent` of the frames due in `seconds` have come in that time.
  void set_fps_ok_per(int percent = 80) { usual.share = percent / 100.0; }
  void set_fps_ok_sec(double seconds = 0.5) { usual.seconds = seconds; }
  /// The same for the next switch only.
  void onetime_set_fps_ok_per(int percent = 80) { onetime.share = percent / 100.0; }
  void onetime_set_fps_ok_sec(double seconds = 0.5) { onetime.seconds = seconds; }

  void _chudan();
  void _active();

  /// The scene that runs or is being switched to; none before the first switch.
  std::optional<SceneClass> currentClass() const { return current.sceneClass; }
  /// Null until the cover is on.
  runtime::Clip* currentScene() const { return current.clip.get(); }
  /// True from the scene's _start() until the next switch.
  bool isStarted() const { return started; }

  const std::shared_ptr<Loading> loading;

 private:
  struct Slot {
    std::optional<SceneClass> sceneClass;
    std::shared_ptr<runtime::Clip> clip;
    IFScene& scene() const { return dynamic_cast<IFScene&>(*clip); }
  };
  struct Settling {
    double share = 0, seconds = 0;
  };
  enum class PreInter { NotBegun, Waiting, Over, Tried };
  /// What one switch keeps; a restarted switch begins with a new one.
  struct Switch {
    Settling needed;
    int frames = 0;
    long long windowStart = 0, lastFrameAt = 0, waitedMs = 0;
    bool settled = false, wantsInterstitial = false;
    PreInter preInter = PreInter::NotBegun;
    int preInterFrames = 0;
  };

  bool isInterstitialReady() const;
  void switchLoop();
  void swapScenes();
  void deleteOldScene();
  void createNewScene();
  void testSettling();
  bool holdForInterstitial();
  bool showInterstitial();
  bool showStaticInterstitial();
  void interstitialFinishedCallback(VideoAdResult result);
  void finishSwitch();

  Main& main;
  AdManager& adManager;
  InterAdRule interAdCheckCallback;
  std::map<SceneClass, std::function<std::shared_ptr<runtime::Clip>()>> registry;
  Slot current, old;
  runtime::Ref<runtime::Clip> pausedScene;
  bool started = false, firstSceneCreated = false;
  /// The transfer dialog was asked for at start-up, and has not been shown yet.
  bool transferAsked;
  Settling usual{0.8, 0.5}, onetime;
  Switch change;
  runtime::FrameLoop loop;
};
