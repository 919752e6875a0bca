/*
 * Runs the consent flow as two chains of extension events. An info update connects a listener,
 * retries network errors on a timer and then reports success or failure to the stored callback.
 * Showing the form goes from load to display to dismissal, and a failure at either step still ends
 * in the caller's callback. Listeners are connected just before the call they wait for and
 * disconnected once its answer is taken.
 */
#include "system/MyUMP.h"

#include <algorithm>
#include <utility>

#include "dromvel/utility/Device.h"

using jp::korvandell::ump::ConsentStatus;
using jp::korvandell::ump::FormError;

namespace {

std::string describe(const FormError& error) {
  return " " + error.errorCode + ": " + error.message + " (" + std::to_string(error.originalErrorCode) + ")";
}

}  // namespace

MyUMP::MyUMP() : SystemBaseClass("MyUMP") { logInfo("UMP Ver." + ump.VERSION()); }

bool MyUMP::isConsentObtained() {
  const ConsentStatus status = knownStatus();
  return status == ConsentStatus::OBTAINED || status == ConsentStatus::NOT_REQUIRED;
}

bool MyUMP::isConsentRequired() { return knownStatus() == ConsentStatus::REQUIRED; }

// An unknown status is logged and passed on unchanged, so both queries above answer false for it.
ConsentStatus MyUMP::knownStatus() {
  const ConsentStatus status = ump.getConsentStatus();
  if (status == ConsentStatus::UNKNOWN) {
    logWarning("knownStatus() @ 同意ステータスが Unknown でした。セットアップが未完了の可能性があります。");
  }
  return status;
}

// The callback must not be empty, since takeInfoUpdate() calls it without a check.
void MyUMP::requestConsentInfoUpdate(std::function<void(bool success)> callback) {
  logInfo("requestConsentInfoUpdate() @ セットアップ開始");
  _setupCompletionCallback = std::move(callback);
  ump.onConsentInfoUpdate.connect(life, [this](const Outcome& error) { takeInfoUpdate(error); });
  ump.requestConsentInfoUpdate();
}

void MyUMP::takeInfoUpdate(const Outcome& error) {
  constexpr int BASE_DELAY_MS = 500, MAX_DOUBLINGS = 6;
  if (error) logError("takeInfoUpdate() @ 同意情報の更新に失敗。" + describe(*error));
  // The code for a lost connection differs by platform. Other errors are final and reach the
  // callback as false.
  if (error && error->errorCode == (dromvel::Device::isIos() ? "network" : "internet_error")) {
    // The count rises before the shift, so the first wait is 500 << 1 = 1000 ms, the second 2000
    // ms, and from the sixth on it stays at 500 << 6 = 32000 ms.
    const int delay = BASE_DELAY_MS << std::min(++_retryCount, MAX_DOUBLINGS);
    logInfo("takeInfoUpdate() @ リトライ待機中... (試行回数:" + std::to_string(_retryCount) +
            ", 遅延:" + std::to_string(delay) + "ミリ秒)");
    // Returning here leaves the listener connected and the callback stored, so the answer to the
    // repeated request comes back to this method.
    return _retryTimer.start(delay, [this] {
      logDebug("takeInfoUpdate() @ リトライ開始");
      ump.requestConsentInfoUpdate();
    });
  }
  if (!error) logStatus();
  _retryTimer.stop();
  ump.onConsentInfoUpdate.disconnect(life);
  // The member is emptied before the call, so a callback that starts another update can store a
  // new one without losing it.
  std::exchange(_setupCompletionCallback, nullptr)(!error);
}

void MyUMP::showConsentForm(std::function<void()> callback) {
  logDebug("showConsentForm() @ 同意フォームのロード開始...");
  _formDismissedCallback = std::move(callback);
  ump.onConsentFormLoad.connect(life, [this](const Outcome& error) { takeFormLoad(error); });
  ump.loadConsentForm();
}

void MyUMP::takeFormLoad(const Outcome& error) {
  ump.onConsentFormLoad.disconnect(life);
  const bool available = !error && ump.isConsentFormAvailable();
  if (!error) logDebug("takeFormLoad() @ 同意フォームのロード完了。利用可能: " + flagText(available));
  if (available) {
    // Connected before show(), so that a dismissal or a display error cannot arrive unheard.
    ump.onConsentFormDismissed.connect(life, [this](const Outcome& showError) { takeDismissal(showError); });
    return ump.show();
  }
  // Reached both when loading failed and when it worked but no form is available; the caller goes
  // on either way.
  logError("takeFormLoad() @ " + (error ? "同意フォームのロード失敗。" + describe(*error) : "同意フォーム利用不可"));
  callOnce(_formDismissedCallback);
}

void MyUMP::takeDismissal(const Outcome& error) {
  ump.onConsentFormDismissed.disconnect(life);
  if (error) {
    logError("takeDismissal() @ 同意フォームの表示エラー。" + describe(*error));
  } else {
    logDebug("takeDismissal() @ 同意フォームが閉じられた。");
  }
  logStatus();
  callOnce(_formDismissedCallback);
}

void MyUMP::logStatus() {
  // Every line is a call to the native side.
  if (!isEnabledDebugLog) return;
  const std::string rule(40, '=');
  logDebug(rule);
  logDebug("isTestDevice: " + flagText(ump.isTestDevice()));
  logDebug("debugGeography: " + ump.getDebugGeography());
  logDebug("consentStatus: " + toText(consentStatus()));
  logDebug("isConsentRequired: " + flagText(isConsentRequired()));
  logDebug("isConsentFormAvailable: " + flagText(ump.isConsentFormAvailable()));
  logDebug("privacyOptionsRequirementStatus: " + ump.getPrivacyOptionsRequirementStatus());
  logDebug("canRequestAds: " + flagText(canRequestAds()));
  logDebug(rule);
}
