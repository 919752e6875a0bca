#include "system/MyOptIn.h"

#include "dromvel/utility/Device.h"
#include "system/MyIDFA.h"
#include "system/MyPushNotifications.h"
#include "system/MyUMP.h"

namespace {

std::string text(bool flag) { return flag ? "true" : "false"; }

}  // namespace

MyOptIn::MyOptIn(MyPushNotifications& push, MyIDFA& idfa, MyUMP& ump, std::function<void()> completionCallback)
    : SystemBaseClass("MyOptIn"), push(push), idfa(idfa), ump(ump), _completionCallback(std::move(completionCallback)) {
  if (dromvel::Device::isWindows()) {
    takeConsentResult(true);
  } else {
    ump.requestConsentInfoUpdate([this](bool success) { takeConsentResult(success); });
  }
}

void MyOptIn::call() {
  if (_isAlreadyCalledOptInFlow) return logDebug("call() @ スキップ: 既にオプトインフローを実行済み");
  if (_optInCompleted) return logDebug("call() @ スキップ: 完了コールバック実行済み");
  logInfo("call() @ オプトイン開始");
  if (!_isAlreadySetupRequiredOptIn) {
    buildChain();
    return call();
  }
  _isAlreadyCalledOptInFlow = _canCallNextOptIn = true;
  next();
}

void MyOptIn::onActivate() {
  SystemBaseClass::onActivate();
  callOnce(_waitingOptIn);
}

void MyOptIn::takeConsentResult(bool success) {
  logDebug(std::string("takeConsentResult() @ セットアップ") + (success ? "成功" : "失敗"));
  if (_isAlreadyCalledOptInFlow) return _completionCallback();
  buildChain();
}

void MyOptIn::buildChain() {
  // An answer that comes at once must not advance a half-built chain.
  _blockNextOptIn = true;
  if (push.hasAuthorisation()) registerPush();
  if (!idfa.isAuthorisationRequired()) fetchIdentifier();
  if (push.isAuthorisationRequired()) _optInChain.push_back(&MyOptIn::optInPush);
  if (idfa.isAuthorisationRequired()) _optInChain.push_back(&MyOptIn::optInIDFA);
  if (ump.isConsentRequired()) _optInChain.push_back(&MyOptIn::optInUMP);
  _isAlreadySetupRequiredOptIn = true;
  _blockNextOptIn = false;
  _canCallNextOptIn = _optInChain.empty();
  next();
}

void MyOptIn::next() {
  if (_blockNextOptIn || !_canCallNextOptIn) {
    return logDebug("next() @ スキップ: (Block: " + text(_blockNextOptIn) + ", CanNext: " + text(_canCallNextOptIn) +
                    ")");
  }
  if (_optInChain.empty()) {
    logDebug("next() @ オプトイン完了コールバック実行");
    _completionCallback();
    _optInCompleted = true;
    return;
  }
  const auto step = _optInChain.front();
  _optInChain.pop_front();
  if (isActive) return (this->*step)();
  logDebug("next() @ アクティブではないので待機にセット");
  _waitingOptIn = [this, step] { (this->*step)(); };
}

void MyOptIn::optInPush() {
  logInfo("optInPush() @ プッシュ通知オプトイン開始");
  push.requestAuthorisation([this] {
    next();
    registerPush();
  });
}

void MyOptIn::optInIDFA() {
  logInfo("optInIDFA() @ IDFA オプトイン開始");
  idfa.requestAuthorisation([this] { fetchIdentifier(); });
}

void MyOptIn::optInUMP() {
  logInfo("optInUMP() @ UMP オプトイン開始");
  const bool authorised = idfa.hasAuthorisation(), required = ump.isConsentRequired();
  if (authorised && required) return ump.showConsentForm([this] { next(); });
  logInfo("optInUMP() @ スキップ: 同意確認が不要 (IDFA Auth: " + text(authorised) +
          ", UMP Required: " + text(required) + ")");
  next();
}

void MyOptIn::fetchIdentifier() {
  idfa.getIDFA([this] {
    logDebug("fetchIdentifier() @ IDFA 取得完了");
    next();
  });
}

void MyOptIn::registerPush() {
  logInfo("registerPush() @ プッシュ通知サービス登録開始...");
  push.registerService([this] { logInfo("registerPush() @ プッシュ通知サービス登録完了"); });
}
