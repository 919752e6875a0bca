#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/Clip.h"
#include "system/SceneClass.h"

class AdManager;
class BaseSharedObject;
class BitmapDataMaster;
class ButtonManager;
class MainShori;
class MyClickManager;
class MyDB;
class Pro;
class SceneController;
class SoundMaster;
class Tables;
class TextManager;

/// The root of the game's display tree and the owner of every manager. Constructing it starts the game.
class Main : public runtime::Clip {
  /// The first member, so that getInstance() answers for as long as any manager lives.
  struct Registration {
    explicit Registration(Main& main);
    ~Registration();
    const bool first;
  } registration{*this};

 public:
  /// While another Main exists, this one stays empty and does nothing.
  Main();
  ~Main() override;
  /// Null while no game runs.
  static Main* getInstance();

  static constexpr int appID = 185;
  static constexpr int stageWidth = 640, stageHeight = 1120;
  static constexpr int displayHeightMax = 1270;
  static constexpr int rebootMinutes = 15;
  static constexpr SceneClass titleSceneClass = SceneClass::TitleScene;
  const std::string appName = "タムリック";
  const std::string appPrefix = "tamrick";
  const std::string scheme = "kv-" + appPrefix;
  const std::string push_app_id = scheme;
  const std::string push_client_id = "1";
  /// Hosts, without a scheme; empty unless set.
  const std::string domain, push_domain;

  int fps = 24;
  /// The visible design area, centred on the 640 x 1120 design.
  int displayWidth = stageWidth, displayHeight = stageHeight;

  int chudanFlg = 0;      ///< 1 while the application is paused.
  int soundFlg = 0;       ///< 1 while sound is off.
  int bonusPoint = 0;     ///< The score of the bonus game just played.
  int bonusOldPoint = 0;  ///< That game's best score before this play.
  int continueFlg = 0;    ///< 1 from buying a continue until the bonus game goes on.

  // Destroyed from the last to the first, and before the clips: no clip's destructor may use them.
  std::unique_ptr<BaseSharedObject> so;
  std::unique_ptr<MyClickManager> myClickManager;
  std::unique_ptr<ButtonManager> buttonManager;
  std::unique_ptr<TextManager> textManager;
  std::unique_ptr<Tables> _tables;
  std::unique_ptr<Pro> pro;
  std::unique_ptr<SoundMaster> soundMaster;
  std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
  std::unique_ptr<MyDB> myDB;
  std::unique_ptr<MainShori> mainShori;
  std::unique_ptr<AdManager> adManager;
  std::unique_ptr<SceneController> sceneController;

  int soundNg() const { return soundFlg; }
  /// Clamps to 0..1 and saves at once. The caller switches the volumes.
  void setSoundNg(int value);

  /// Whether an interstitial may show at this change of scene. Asking uses up the flags that the last play left.
  bool interAdCheckCallback(std::optional<SceneClass> maeScene, SceneClass tugiScene);
  void appStartCallback();
  void activateCallback();
  void deactivateCallback();
  void exitCallback();
  void rebootCallback();

 private:
  void setUpAds();
  void setUpScenes();
  void applySavedSoundSwitch();
};
