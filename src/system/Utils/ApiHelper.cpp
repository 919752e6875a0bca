/*
 * Runs one request at a time through a small state machine. request() sends an attempt and starts
 * its time-out; the outcome goes to complete() or error(), and error() either ends the run or
 * starts the retry timer, which leads back to request(). closeLoad() ends an attempt, while
 * abortRequest() also stops the pending retry and marks the run finished.
 */
#include "system/Utils/ApiHelper.h"

#include <cmath>

#include "dromvel/utility/Random.h"
#include "platform/Platform.h"

ApiHelper::ApiHelper(std::string name, bool enableDebugLog, dromvel::IFLogger* logger)
    : SystemBaseClass(std::move(name), enableDebugLog, logger) {}

ApiHelper::~ApiHelper() = default;

void ApiHelper::setUrl(std::string baseUrl, bool retry, int timeout, double retryDelay, bool addRnd) {
  url = std::move(baseUrl);
  enableRetry = retry;
  timeoutSec = timeout;
  retryDelaySec = retryDelay;
  isEnabledAddRnd = addRnd;
  retryCount = 0;
}

void ApiHelper::sendRequest() {
  logDebug("sendRequest()");
  if (url.empty()) return logError("sendRequest() @ URL が指定されていません。");
  // Drops the running attempt and any waiting retry, so that two runs never overlap.
  abortRequest();
  retryCount = 0;
  request();
}

void ApiHelper::abortRequest() {
  isFinished = true;
  closeLoad();
  retryTimer.stop();
}

void ApiHelper::retryRequest() {
  abortRequest();
  // retryCount stays as it is, since this is no failed attempt.
  if (!isDisposed) startRetryTimer();
}

void ApiHelper::dispose() {
  logDebug("dispose()");
  abortRequest();
  enableRetry = false;
  successHandler = nullptr;
  errorHandler = nullptr;
  SystemBaseClass::dispose();
}

void ApiHelper::request() {
  if (isDisposed) return;
  // Set anew for each attempt, because abortRequest() leaves it true and error() would take that
  // for giving up.
  isFinished = false;
  isRequestProcessing = true;
  httpStatusCode = NO_STATUS;
  timeoutTimer.start(timeoutSec * 1000LL, [this] { error("Timeout."); });

  std::string address = url;
  if (isEnabledAddRnd) {
    // An address that already has a query gets "&rnd=", any other "?rnd=".
    address += (url.find('?') == url.npos ? "?rnd=" : "&rnd=") + std::to_string(dromvel::Random::range(0, 999));
  }
  logDebug("request() @ url: " + address);
  platform::Platform::current().http().send({address, method}, load, [this](const platform::HttpReply& reply) {
    // With status 0 the field keeps NO_STATUS, so the error handler receives -1.
    if (reply.status != 0) httpStatusCode = reply.status;
    if (reply.ok()) return complete(reply.body);
    error("IOError: " + (reply.error.empty() ? "HTTP " + std::to_string(reply.status) : reply.error));
  });
}

void ApiHelper::complete(const std::string& reply) {
  // The state is cleared before the handler runs, so that it can call sendRequest() or
  // retryRequest() without its new work being cancelled here.
  abortRequest();
  retryCount = 0;
  // A copy, since the handler may destroy this wrapper.
  if (const auto handler = successHandler) handler(reply);
}

void ApiHelper::error(const std::string& description) {
  logError("error() @ " + description);
  closeLoad();
  // Watches whether the handler destroys this object; no member may be touched after that.
  const platform::Watch self = life;
  if (const auto handler = errorHandler) handler(description, httpStatusCode, retryCount);
  // closeLoad() has cleared isRequestProcessing, so if it is true now the handler sent a new
  // request; a running timer means that it called retryRequest(). Either one replaces the
  // automatic retry.
  if (!self.alive() || isRequestProcessing || retryTimer.running()) return;

  // isFinished is true here if the handler called abortRequest() or dispose().
  if (isFinished || !enableRetry) {
    logDebug("error() @ Request finished.");
    abortRequest();
    retryCount = 0;
  } else {
    ++retryCount;
    logDebug("error() @ Retry timer start. Delay: " + SaveValue(retryDelaySec).toText() + " sec.");
    startRetryTimer();
  }
}

void ApiHelper::startRetryTimer() {
  retryTimer.start(std::llround(retryDelaySec * 1000), [this] { retryHandler(); });
}

void ApiHelper::retryHandler() {
  logInfo("retryHandler() @ Retrying... (" + std::to_string(retryCount) + ")");
  abortRequest();
  request();
}

void ApiHelper::closeLoad() {
  isRequestProcessing = false;
  // Renewing the token cuts off the reply of the attempt that has ended.
  load.renew();
  timeoutTimer.stop();
}
