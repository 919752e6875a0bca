/*
 * Asks for tracking authorisation and fetches the identifier, turning the platform's two signals
 * into callbacks. Each request stores its callback first, then asks; the handler connected in the
 * constructor runs it when the answer comes. On Windows a delayed dummy identifier takes the same
 * way through takeIdentifier().
 */
#include "system/MyIDFA.h"

#include "dromvel/utility/Device.h"
#include "platform/Platform.h"
#include "platform/services/Tracking.h"
#include "runtime/Runtime.h"

MyIDFA::MyIDFA() : SystemBaseClass("MyIDFA"), tracking(*platform::Platform::current().services.tracking) {
  logInfo("Extension Ver." + tracking.version());
  tracking.onAuthorisation.connect(life, [this](platform::AuthStatus status) {
    logInfo("requestAuthorisation() @ 承認情報更新。authStatus: " + toText(status));
    logInfo("requestAuthorisation() @ 承認完了。authStatus: " + toText(status));
    callOnce(_authorisationCallback);
  });
  tracking.onIdentifier.connect(life, [this](const auto& identifier) { takeIdentifier(identifier); });
}

platform::AuthStatus MyIDFA::authorisationStatus() const { return tracking.status(); }

void MyIDFA::requestAuthorisation(std::function<void()> callback) {
  logDebug("requestAuthorisation() @ IDFA 取得の承認リクエスト開始...");
  // Once the player has decided, the callback runs directly and nothing is stored, as no request
  // is made whose answer could run it.
  if (!isAuthorisationRequired()) {
    logDebug("requestAuthorisation() @ スキップ: 既に承認可否を選択済み => " + toText(authorisationStatus()));
    return callback();
  }
  // Stored before the request, so that an answer given during the call already finds it.
  _authorisationCallback = std::move(callback);
  tracking.requestAuthorisation();
}

void MyIDFA::getIDFA(std::function<void()> callback) {
  constexpr int DUMMY_DELAY_MS = 1000;
  _idfaCallback = std::move(callback);
  if (!dromvel::Device::isWindows()) return tracking.fetchIdentifier();
  logDebug("getIDFA() @ IDFA 取得ダミー処理実行");
  runtime::Runtime::current().later(DUMMY_DELAY_MS, life, [this] { takeIdentifier("dummy-idfa"); });
}

void MyIDFA::takeIdentifier(const std::optional<std::string>& identifier) {
  // Set before the callback, which can then read idfa(). A failed fetch overwrites an earlier
  // identifier with nothing.
  _idfa = identifier;
  if (_idfa) {
    logInfo("getIDFA() @ IDFA: ****");
  } else {
    logError("getIDFA() @ IDFA 取得エラー");
  }
  callOnce(_idfaCallback);
}
