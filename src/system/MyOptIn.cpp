/*
 * Queues the permission questions that are still open and runs them one by one, each step leading
 * to the next through next(). The queue is built when the consent result arrives, or by call() if
 * that comes first, and its steps wait until call() opens the way. If nothing is open, building
 * the queue completes the flow by itself. A step that falls due while the app is inactive is kept
 * in _waitingOptIn for onActivate().
 */
#include "system/MyOptIn.h"

#include "dromvel/utility/Device.h"
#include "system/MyIDFA.h"
#include "system/MyPushNotifications.h"
#include "system/MyUMP.h"

MyOptIn::MyOptIn(MyPushNotifications& push, MyIDFA& idfa, MyUMP& ump, std::function<void()> completionCallback)
    : SystemBaseClass("MyOptIn"), push(push), idfa(idfa), ump(ump), _completionCallback(std::move(completionCallback)) {
  logDebug("MyOptIn() @ セットアップ開始");
  if (dromvel::Device::isWindows()) {
    // No consent request is made on Windows, so the queue is built right here in the constructor.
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
    // The second pass cannot build again, as buildChain() has set its flag. If the queue was
    // empty, the flow is complete by now and this pass stops at the _optInCompleted check.
    return call();
  }
  _isAlreadyCalledOptInFlow = _canCallNextOptIn = true;
  next();
}

void MyOptIn::onActivate() {
  SystemBaseClass::onActivate();
  if (_waitingOptIn) logDebug("onActivate() @ 待機中のオプトインを実行");
  callOnce(_waitingOptIn);
}

void MyOptIn::takeConsentResult(bool success) {
  logDebug(std::string("takeConsentResult() @ セットアップ") + (success ? "成功" : "失敗"));
  _isUmpSetupCompleted = success;
  // The questions have already been started, so the queue is not built a second time; the owner is
  // just told again.
  if (_isAlreadyCalledOptInFlow) return _completionCallback();
  buildChain();
}

void MyOptIn::buildChain() {
  logDebug("buildChain() @ 必要なオプトインをチェック... (UMP Setup: " + flagText(_isUmpSetupCompleted) + ")");
  logDebug("Push: " + push.authorisationStatus() + ", IDFA: " + toText(idfa.authorisationStatus()) +
           ", UMP: " + toText(ump.consentStatus()));
  const auto append = [this](void (MyOptIn::*step)(), const std::string& label) {
    logDebug("buildChain() @ " + label + "オプトインを追加");
    _optInChain.push_back(step);
  };
  // An answer that comes at once must not advance a half-built chain.
  _blockNextOptIn = true;
  // A permission that is already settled needs no question, only the work that follows it:
  // registering the device or fetching the identifier.
  if (push.hasAuthorisation()) registerPush();
  if (!idfa.isAuthorisationRequired()) fetchIdentifier();
  if (push.isAuthorisationRequired()) append(&MyOptIn::optInPush, "プッシュ通知");
  if (idfa.isAuthorisationRequired()) append(&MyOptIn::optInIDFA, "IDFA ");
  if (ump.isConsentRequired()) append(&MyOptIn::optInUMP, "UMP ");
  _isAlreadySetupRequiredOptIn = true;
  _blockNextOptIn = false;
  // An empty queue may finish at once. With push and IDFA open, say, this is false, the next()
  // below is skipped and both steps wait for call().
  _canCallNextOptIn = _optInChain.empty();
  next();
}

void MyOptIn::next() {
  if (_blockNextOptIn || !_canCallNextOptIn) {
    return logDebug("next() @ スキップ: (Block: " + flagText(_blockNextOptIn) +
                    ", CanNext: " + flagText(_canCallNextOptIn) + ")");
  }
  if (_optInChain.empty()) {
    logDebug("next() @ オプトイン完了コールバック実行");
    _completionCallback();
    _optInCompleted = true;
    return;
  }
  const auto step = _optInChain.front();
  // Removed before it runs, since a step may call next() at once and must then find the one after
  // it.
  _optInChain.pop_front();
  if (isActive) return (this->*step)();
  logDebug("next() @ アクティブではないので待機にセット");
  _waitingOptIn = [this, step] { (this->*step)(); };
}

void MyOptIn::optInPush() {
  logInfo("optInPush() @ プッシュ通知オプトイン開始");
  push.requestAuthorisation([this] {
    // The next question does not wait for the registration, whose end is merely logged.
    next();
    registerPush();
  });
}

void MyOptIn::optInIDFA() {
  logInfo("optInIDFA() @ IDFA オプトイン開始");
  idfa.requestAuthorisation([this] {
    logDebug("optInIDFA() @ IDFA 取得リクエスト開始...");
    // The flow moves on from the identifier's callback, which comes on success and on failure, so
    // the step after this one finds the fetch finished.
    fetchIdentifier();
  });
}

void MyOptIn::optInUMP() {
  logInfo("optInUMP() @ UMP オプトイン開始");
  // Checked anew, as the IDFA step may have changed the answer since the queue was built. If the
  // player refuses tracking, authorised is false and the form is skipped.
  const bool authorised = idfa.hasAuthorisation(), required = ump.isConsentRequired();
  if (authorised && required) return ump.showConsentForm([this] { next(); });
  logInfo("optInUMP() @ スキップ: 同意確認が不要 (IDFA Auth: " + flagText(authorised) +
          ", UMP Required: " + flagText(required) + ")");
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
