/*
 * Starts attribution once two independent answers are in: the server's switch, requested by the
 * constructor, and the player's choice, passed to setOptInOut(). Each arrival stores its answer
 * and runs initialize(), which returns early while the other is missing, so the later one gets
 * through. After that, each activation on Android connects again.
 */
#include "system/MyTenjin.h"

#include <utility>

#include "Main.h"
#include "dromvel/utility/Device.h"
#include "platform/Platform.h"
#include "system/Utils/WebAddress.h"

using dromvel::Device;

MyTenjin::MyTenjin() : SystemBaseClass("MyTenjin") {
  logInfo("MyTenjin Ver.1.5.0.1, Extension Ver." + extension.extensionVersion());
  isSupportedPlatform = extension.isSupported();
  apiHelper.successHandler = [this](const std::string& reply) { takeServerSwitch(reply); };
  const std::string os(isSupportedPlatform ? Device::osName() : Device::OS_OTHER);
  apiHelper.setUrl(WebAddress::https(main->domain, "tenjin/get_tenjin_stat.php",
                                     {{"app_id", std::to_string(Main::appID)}, {"os", os}}));
  apiHelper.sendRequest();
}

void MyTenjin::setOptInOut(bool optIn) {
  isOptIn = optIn;
  attempt(&MyTenjin::initialize);
}

// The stored count goes to the SDK before it is raised: with 5 stored, 5 waits in conversionValue
// and 6 is saved. At 63 nothing changes any more.
void MyTenjin::updatePostbackConversionValue() {
  constexpr int MAX_VALUE = 63;
  const int value = getFromDB("conversionValue").toInt();
  if (!Device::isIos() || value >= MAX_VALUE) return;
  conversionValue = value;
  setForDB("conversionValue", value + 1);
}

void MyTenjin::onActivate() {
  SystemBaseClass::onActivate();
  if (Device::isAndroid()) attempt(&MyTenjin::connect);
}

void MyTenjin::takeServerSwitch(const std::string& reply) {
  logDebug("takeServerSwitch() @ " + reply);
  // An empty reply counts as switched off, just like "0". Only a runtime_error thrown during
  // initialize() leads to a retry.
  isEnabled = !reply.empty() && reply != "0";
  if (reply.empty()) return logWarning("takeServerSwitch() @ 取得データが空のため終了。");
  if (!*isEnabled) return logInfo("takeServerSwitch() @ サーバー側で機能が無効化されています。");
  if (attempt(&MyTenjin::initialize)) return;
  logError("takeServerSwitch() @ 受信データが不正。リトライします。");
  apiHelper.retryRequest();
}

bool MyTenjin::attempt(void (MyTenjin::*step)()) {
  try {
    (this->*step)();
    return true;
  } catch (const std::runtime_error& error) {
    logError(error.what());
    return false;
  }
}

void MyTenjin::initialize() {
  logInfo("initialize() @ 初期化開始...");
  if (!isSupportedPlatform) return logInfo(std::string("initialize() @ ") + UNSUPPORTED);
  // An empty optional means no answer yet, while a stored false is a refusal by the server.
  if (!isEnabled) return logInfo("initialize() @ スキップ: サーバーチェックが未完了。");
  if (!*isEnabled) return logInfo("initialize() @ スキップ: サーバー側で無効化されている。");
  if (!isOptIn) return logInfo("initialize() @ スキップ: CMP 同意チェックが未完了。");
  if (!extension.setup(platform::Platform::current().settings.attributionKey)) {
    return logError("initialize() @ Context is null.");
  }
  // A refusal still connects, but the opt-out has to reach the extension before connect() does.
  if (!*isOptIn) extension.optOut();
  isInitialized = true;
  connect();
  // Emptying the field keeps a repeated initialize() from sending the same value twice.
  if (const auto value = std::exchange(conversionValue, std::nullopt)) extension.updatePostbackConversionValue(*value);
}

void MyTenjin::connect() {
  if (!isInitialized) return logInfo("connect() @ スキップ: 初期化が未完了。");
  logInfo("connect() @ Tenjin 接続。");
  extension.connect();
}
