/*
 * Runs start-up, pause, resume and exit for the application. init() migrates the save, measures
 * the screen and builds the services before it listens to the platform's life cycle. deactivate()
 * and activate() form a pair around main->chudanFlg: the first stores the times and stops drags,
 * scene, sound, ads and frames, the second starts the game again and may then go back to the title
 * or show an ad. Firebase and the ad set-up wait for the opt-in's callback.
 */
#include "system/MainShori.h"

#include <algorithm>

#include "Main.h"
#include "dromvel/utility/Device.h"
#include "lib/Loading.h"
#include "lib/SoundMaster.h"
#include "platform/Platform.h"
#include "runtime/Runtime.h"
#include "system/Ad/AdManager.h"
#include "system/BaseSharedObject.h"
#include "system/MyAnalytics.h"
#include "system/MyClickManager.h"
#include "system/MyFirebase.h"
#include "system/MyIDFA.h"
#include "system/MyNotifications.h"
#include "system/MyOptIn.h"
#include "system/MyPushNotifications.h"
#include "system/MyShare.h"
#include "system/MyTenjin.h"
#include "system/MyUMP.h"
#include "system/SaveData/Migration.h"
#include "system/SceneController.h"

using dromvel::Device;
using platform::Platform;
using runtime::Runtime;

namespace {

constexpr const char* LAST_LAUNCH = "System.LastLaunch";
constexpr const char* PLAY_TIME = "System.PlayTimeSec";

long long epochMs() { return Platform::current().clock().epochMs(); }

void setInForeground(bool foreground) {
  if (!Device::isIos()) return;
  Platform::current().lifeCycle.keepAwake = foreground;
  Platform::current().lifeCycle.ambientAudio = true;
}

}  // namespace

// The first pause counts its play time from this moment, later ones from the last resume.
MainShori::MainShori() : SystemBaseClass("MainShori"), activatedDate(epochMs()) {}

MainShori::~MainShori() = default;

MainShori* MainShori::instance() { return Main::getInstance() ? Main::getInstance()->mainShori.get() : nullptr; }

void MainShori::init(const std::string& lang, bool enableDebugLog) {
  isEnabledDebugLog = enableDebugLog;
  // Migration comes before the first read, so that the values used below come from the migrated
  // save.
  Migration::migrate(main->so->data);
  if (getFromDB("install").toInt() == 0) setForDB("System.EventUserKubun", 1);
  flushDB();
  vNo = Platform::current().manifest.versionNumber;
  setInForeground(true);
  fixScreenGeometry();
  main->adManager = std::make_unique<AdManager>(lang);
  createServices();

  // Connected last, since the handlers use the ad manager and the services made above.
  auto& lifeCycle = Platform::current().lifeCycle;
  lifeCycle.activate.connect(life, [this] { activate(false); });
  lifeCycle.deactivate.connect(life, [this] { deactivate(false); });
  lifeCycle.exiting.connect(life, [this] { exit(); });
}

void MainShori::fixScreenGeometry() {
  constexpr int WIDTH = Main::stageWidth, HEIGHT = Main::stageHeight;
  const auto& device = Platform::current().device;
  STAGE_WIDTH = device.window.width;
  STAGE_HEIGHT = device.window.height;
  main->fps = static_cast<int>(Runtime::current().frameRate());

  const auto [x, y] = Device::isWindows() ? platform::PixelSize{WIDTH, HEIGHT} : device.screen;
  screenResolutionX = x;
  screenResolutionY = y;
  // One side keeps the design size and the other grows to the shape of the screen, in whole units.
  // With a design of 640 by 960 and a screen of 1080 by 2400, the width is max(640, 432) = 640 and
  // the height max(960, 1422) = 1422. Only displayHeight is capped afterwards; the original values
  // keep the size before that.
  originalDisplayWidth = main->displayWidth = std::max(WIDTH, HEIGHT * x / y);
  originalDisplayHeight = main->displayHeight = std::max(HEIGHT, WIDTH * y / x);
  main->displayHeight = std::min(main->displayHeight, Main::displayHeightMax);

  const double width = main->displayWidth, height = main->displayHeight;
  // In portrait the width gives the scale, because the cap may have shortened the height: 1080 /
  // 640 = 1.6875 in the example above.
  screenScale = width > height ? y / height : x / width;
  // The area is centred on the design, so its corner is negative where it is the larger: a height
  // of 1300 on a design of 960 starts at -170.
  Runtime::current().setVisibleArea({(WIDTH - width) / 2, (HEIGHT - height) / 2, width, height});
}

void MainShori::createServices() {
  share = std::make_unique<MyShare>();
  pushNotification = std::make_unique<MyPushNotifications>();
  pushNotification->initialize();
  notification = std::make_unique<MyNotifications>();
  analytics = std::make_unique<MyAnalytics>();
  firebase = std::make_unique<MyFirebase>();
  tenjin = std::make_unique<MyTenjin>();
  tenjin->updatePostbackConversionValue();
  idfa = std::make_unique<MyIDFA>();
  ump = std::make_unique<MyUMP>();
  // The opt-in is handed three of the services, so they must exist before it.
  optIn = std::make_unique<MyOptIn>(*pushNotification, *idfa, *ump, [this] { initAfterOptIn(); });
}

void MainShori::initAfterOptIn() {
  if (isDisposed) return;
  logInfo("initAfterOptIn() @ オプトイン完了後の初期化処理");
  firebase->initialize();
  tenjin->setOptInOut(ump->isConsentObtained());
  main->adManager->setup(idfa->idfa(), ump->canRequestAds());
}

void MainShori::deactivate(bool fromSystem) {
  if (isDisposed) return;
  onDeactivate();
  logHeader("アプリ中断", fromSystem);
  // Set even when a pause is already in force, so that a pause begun by the platform also waits
  // for the game's own activate().
  if (fromSystem) chudanSystemFlg = true;
  if (main->chudanFlg) return logDebug("deactivate() @ すでに中断しているのでスキップ。");
  main->chudanFlg = 1;
  setInForeground(false);
  savePlayTime();

  main->myClickManager->moveTimerStopAll();
  main->sceneController->_chudan();
  main->soundMaster->chudanBGM(true);
  main->soundMaster->chudanSEAll(true);
  main->adManager->hideAllAds();
  analytics->onDeactivate();
  optIn->onDeactivate();
  tenjin->onDeactivate();
  main->deactivateCallback();

  // Kept for activate(). A second pause must not get this far, or it would store the 0 set below
  // as the rate to return to.
  main->fps = static_cast<int>(Runtime::current().frameRate());
  Runtime::current().setFrameRate(0);
}

void MainShori::activate(bool fromSystem) {
  if (isDisposed) return;
  onActivate();
  logHeader("アプリ復帰", fromSystem);
  // Around a video, deactivate() sets the flag, the platform's own pause is skipped, its resume
  // stops here, and the game's activate() ends the pause.
  if (chudanSystemFlg && !fromSystem) return logDebug("activate() @ システム中断中なのでスキップ。");
  if (!main->chudanFlg) return logDebug("activate() @ 中断していないためスキップ。");
  main->chudanFlg = 0;
  setInForeground(true);
  Runtime::current().setFrameRate(main->fps);
  activatedDate = epochMs();
  main->activateCallback();

  optIn->onActivate();
  analytics->onActivate();
  tenjin->onActivate();
  pushNotification->checkAuthStatusUpdate();
  notification->cancelReservedNotifications();
  main->soundMaster->rePlayBGM(true);
  main->soundMaster->rePlaySEAll(true);
  main->adManager->onActivate();
  main->adManager->unHideAllAds();
  main->sceneController->_active();

  if (chudanSystemFlg) {
    chudanSystemFlg = false;
  } else if (isRebootDue()) {
    reboot();
  } else {
    showInterAd();
  }
}

void MainShori::exit() {
  logHeader("アプリ終了");
  // What is not on the disk now is lost.
  if (!main->so->torikomiSaikidou && !main->so->flush()) logError("exit() @ セーブデータを保存できませんでした。");
  SystemBaseClass::exit();
  notification->dispose();
  Main::getInstance()->exitCallback();
  Platform::current().lifeCycle.exitRequested = true;
}

void MainShori::savePlayTime() {
  const long long now = epochMs();
  // A clock that was set back adds nothing. Fractions of a second are dropped: 90,500 ms add 90.
  if (now >= activatedDate) setForDB(PLAY_TIME, getFromDB(PLAY_TIME).toInt64() + (now - activatedDate) / 1000);
  setForDB(LAST_LAUNCH, now / 1000, true);
  logDebug("deactivate() @ LastLaunch: " + getFromDB(LAST_LAUNCH).toText());
  logDebug("deactivate() @ PlayTimeSec: " + getFromDB(PLAY_TIME).toText());
}

bool MainShori::isRebootDue() const {
  const auto lastLaunch = getFromDB(LAST_LAUNCH).toInt64();
  // LAST_LAUNCH holds the second of the latest pause, and 0 means that none is stored. If
  // rebootMinutes were 30, a pause at second 1000 would be due from 2800 on.
  return lastLaunch != 0 && epochMs() / 1000 - lastLaunch >= Main::rebootMinutes * 60;
}

// activate() has already started the sound again, so it is stopped here before the title replaces
// the scene.
void MainShori::reboot() {
  logHeader("ゲーム再起動");
  main->rebootCallback();
  main->adManager->closeAllAdsAndJisha();
  main->adManager->reset();
  main->soundMaster->stopBGM();
  main->soundMaster->stopSEAll();
  main->sceneController->toScene(Main::titleSceneClass);
}

void MainShori::showInterAd() {
  AdManager& ads = *main->adManager;
  // One failed condition is enough to go without the ad; nothing is kept for a later try.
  if (!optIn->optInCompleted() || !ads.getChudanFukkiOn() || !ads.isReadyInterAdRectan()) return;
  if (ads.isShownJishaZengamen() || main->sceneController->loading->isShown()) return;
  logDebug("showInterAd() @ 中断復帰で静止インステ表示します。");
  ads.showInterAdMC(InterAdType::CHUDAN);
}

void MainShori::logHeader(const std::string& title, bool fromSystem) {
  const std::string rule(25, '_');
  logDebug(rule + " " + title + (fromSystem ? "(システム呼び出し)" : "") + " " + rule);
}
