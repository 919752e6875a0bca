#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/Timer.h"
#include "system/SystemBaseClass.h"

/// Requests to one endpoint of the maker's web API, each attempt with a cache-busting number and a time-out, and
/// tried again after a fixed delay for as long as they fail. A pause stops nothing. A handler may dispose of the
/// wrapper or destroy it.
class ApiHelper : public SystemBaseClass {
 public:
  static constexpr int NO_STATUS = -1;

  explicit ApiHelper(std::string name = "API", bool enableDebugLog = false, dromvel::IFLogger* logger = nullptr);
  ~ApiHelper() override;

  std::function<void(const std::string& reply)> successHandler;
  /// Called for each failed attempt; a status of 400 or more is a failure. `retryCount` counts the failures before
  /// this one. It may call abortRequest() to give up.
  std::function<void(const std::string& description, int httpStatus, int retryCount)> errorHandler;

  /// Times are in seconds.
  void setUrl(std::string baseUrl, bool retry = true, int timeout = 10, double retryDelay = 10, bool addRnd = true);
  /// "GET" or "POST".
  void setMethod(std::string value) { method = std::move(value); }

  void sendRequest();
  void abortRequest();
  /// For a reply that the owner cannot use: asks again after the retry delay.
  void retryRequest();

  void dispose() override;

 private:
  void request();
  void complete(const std::string& reply);
  void error(const std::string& description);
  void startRetryTimer();
  void retryHandler();
  void closeLoad();

  std::string url, method = "GET";
  bool enableRetry = true, isEnabledAddRnd = true;
  int timeoutSec = 10;
  double retryDelaySec = 10;
  int httpStatusCode = NO_STATUS, retryCount = 0;
  bool isFinished = true, isRequestProcessing = false;
  platform::Lifetime load;
  runtime::Timer timeoutTimer, retryTimer;
};
