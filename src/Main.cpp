/*
 * Builds the game's managers in an order that respects who uses whom, starts the title scene, and
 * decides at a change of scene whether an interstitial may show. The first Main registers itself
 * as the instance that scenes and tables look up in their constructors. Its constructor opens the
 * save, prepares the ads before the scene controller that takes them, and enters the first scene
 * last. The controller is given a callback into interAdCheckCallback(), which weighs the time
 * counters of adManager against the play flags of pro.
 */
#include "Main.h"

#include <algorithm>

#include "ButtonManager.h"
#include "GameScene.h"
#include "SelectScene.h"
#include "StickerScene.h"
#include "Tables.h"
#include "TitleScene.h"
#include "dromvel/core/Log.h"
#include "lib/BitmapDataMaster.h"
#include "lib/Pro.h"
#include "lib/SoundDG.h"
#include "lib/SoundMaster.h"
#include "platform/Platform.h"
#include "runtime/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/MainShori.h"
#include "system/MyClickManager.h"
#include "system/MyDB.h"
#include "system/MySqlLite.h"
#include "system/SceneController.h"
#include "system/TextManager.h"

namespace {

Main* instance = nullptr;

void log(const std::string& text) { dromvel::Log::logInfo("Main", text); }

// The returned callback holds copies of both strings, since it outlives the arguments it was made
// from.
AdManager::InterAdCallback interAdLogger(const std::string& operation, const std::string& news) {
  return [=](bool isVideoAd, InterAdType kubun) {
    log(operation + "() @ " + (isVideoAd ? "動画" : "静止") + news + " 区分: " + toText(kubun));
  };
}

bool isTitleOrAlbum(SceneClass scene) { return scene == SceneClass::TitleScene || scene == SceneClass::StickerScene; }

}  // namespace

// `first` is worked out before the pointer is set. A second Main therefore sees a non-null
// pointer, gets false, and neither replaces the instance here nor clears it in the destructor.
Main::Registration::Registration(Main& main) : first(!instance) {
  if (first) instance = &main;
}

Main::Registration::~Registration() {
  if (first) instance = nullptr;
}

Main* Main::getInstance() { return instance; }

Main::Main()
    : domain(platform::Platform::current().settings.domain),
      push_domain(platform::Platform::current().settings.pushDomain) {
  if (!registration.first) return;
  so = MySqlLite::getLocal(appPrefix);
  // Before the ads, whose clips register their buttons as they are made.
  myClickManager = std::make_unique<MyClickManager>();
  buttonManager = std::make_unique<ButtonManager>();
  mainShori = std::make_unique<MainShori>();
  // setUpAds() dereferences adManager, which this constructor does not assign itself, so it has to
  // be in place once init() returns.
  mainShori->init();
  setUpAds();
  setUpScenes();

  pro = std::make_unique<Pro>(*this);
  // The check dereferences pro when it is called, so it is installed after pro exists.
  so->fitsTheGame = [this](const std::string& key, const SaveValue& value) { return pro->fitsPlayData(key, value); };
  soundMaster = std::make_unique<SoundMaster>();
  SoundDG::regist();
  soundMaster->muteSet();
  soundMaster->initMasterVolume();
  bitmapDataMaster = std::make_unique<BitmapDataMaster>(*this);
  // This may precede textManager because the constructor of Tables just stores a reference to
  // Main; the text files are read at the first lookup.
  _tables = std::make_unique<Tables>();
  textManager = std::make_unique<TextManager>();
  for (const char* file : {"stageData.txt", "hintData.txt", "stickerData.txt", "bonusData.txt"})
    textManager->addFile(file);
  pro->createPlayData();
  applySavedSoundSwitch();

  myDB = std::make_unique<MyDB>();
  myDB->_install(*so);

  sceneController->onetime_set_fps_ok_per(60);
  sceneController->onetime_set_fps_ok_sec(0.1);
  // This stays last: scenes use pro, _tables, buttonManager, soundMaster and adManager through
  // Main as soon as they are built or started.
  sceneController->toScene(titleSceneClass);
}

// Defined here because the header only forward-declares the managers, and unique_ptr needs
// complete types to delete them.
Main::~Main() = default;

void Main::setUpAds() {
  auto& library = runtime::Runtime::current().library();
  adManager->useJishaZengamen();
  adManager->useJishaWall(library.createImage("JishaHaikei"), library.createImage("JishaCloseBtn"),
                          library.createImage("JishaTitle"));
  adManager->useInterAdMC(interAdLogger("interAdStartCallback", "インステ開始。"),
                          interAdLogger("interAdEndCallback", "インステ終了。"));
  // Stage select switches these two on.
  adManager->setHouchiOn(false);
  adManager->setChudanFukkiOn(false);
}

void Main::setUpScenes() {
  sceneController = std::make_unique<SceneController>(
      *this, *adManager, [this](auto from, SceneClass to) { return interAdCheckCallback(from, to); });
  sceneController->set_fps_ok_per(80);
  sceneController->set_fps_ok_sec(1);
  sceneController->registScence<TitleScene>(SceneClass::TitleScene);
  sceneController->registScence<SelectScene>(SceneClass::SelectScene);
  sceneController->registScence<GameScene>(SceneClass::GameScene);
  sceneController->registScence<StickerScene>(SceneClass::StickerScene);
}

void Main::applySavedSoundSwitch() {
  soundFlg = so->data.get("soundFlg").toInt();
  if (soundFlg == 1) {
    soundMaster->volOffBGM();
    soundMaster->volOffSE();
  } else {
    soundMaster->volOnBGM();
    soundMaster->volOnSE();
  }
}

void Main::setSoundNg(int value) {
  // Out-of-range values are pulled in, so 5 is saved as 1 and -1 as 0.
  soundFlg = std::clamp(value, 0, 1);
  so->data.set("soundFlg", soundFlg);
  so->flush();
}

bool Main::interAdCheckCallback(std::optional<SceneClass> maeScene, SceneClass tugiScene) {
  constexpr int MIN_CLEARED_ROWS = 3;
  constexpr int GAP_SECONDS = 120, GAP_AFTER_CLEAR_SECONDS = 60;

  log("************** interAdCheckCallback ***************");
  log(std::string("前のシーン: ") + (maeScene ? sceneName(*maeScene) : "null"));
  log(std::string("次のシーン: ") + sceneName(tugiScene));
  log("前回インステ表示してからのシーンチェンジ数: " + std::to_string(adManager->getLastInterChangeCnt()));
  log("前回インステ表示してから経過した秒数: " + std::to_string(adManager->getLastInterSec()));
  log("前回リワード表示してから経過した秒数: " + std::to_string(adManager->getLastRewardVideoSec()));

  // These early returns come before any flag is reset, so a change of scene ruled out here leaves
  // the play flags for a later one.
  if (!maeScene || isTitleOrAlbum(*maeScene) || isTitleOrAlbum(tugiScene)) return false;
  if (maeScene == SceneClass::SelectScene && tugiScene == SceneClass::GameScene) return false;
  if (!pro->checkInterConditions(MIN_CLEARED_ROWS)) return false;
  // The clear flag is dropped together with the continue flag, so that clear cannot shorten the
  // gap at a later change of scene.
  if (pro->getInterBonusContinueFlg() > 0) {
    pro->resetInterBonusContinueFlg();
    pro->resetInterClearFlg();
    return false;
  }
  const int row = pro->getStageSelectNo();
  const bool finaleJustCleared = row == pro->STAGE_MAX && pro->checkStageStat(row) == Tables::STEP_CLEAR_TAIKI;
  if (maeScene == SceneClass::GameScene && tugiScene == SceneClass::SelectScene && finaleJustCleared) return false;

  int gap = GAP_SECONDS;
  // A clear halves the required gap, unless it was a repeated clear of a bonus stage. With 90
  // seconds since the last interstitial, a cleared normal stage gives 90 >= 60 and allows one,
  // while a replayed bonus stage gives 90 >= 120 and does not.
  if (pro->getInterClearFlg() > 0) {
    pro->resetInterClearFlg();
    if (_tables->getStageIsBonus(row) == 0 || pro->getFirstClearFlg() > 0) gap = GAP_AFTER_CLEAR_SECONDS;
    pro->resetFirstClearFlg();
  }
  return adManager->getLastInterSec() >= gap;
}

void Main::appStartCallback() { log("appStartCallback() @ アプリ起動。"); }
void Main::activateCallback() { log("activateCallback() @ アプリ復帰。"); }
void Main::deactivateCallback() { log("deactivateCallback() @ アプリ中断。"); }
void Main::exitCallback() { log("exitCallback() @ アプリ終了。"); }
void Main::rebootCallback() { log("rebootCallback() @ ゲーム再起動。"); }
