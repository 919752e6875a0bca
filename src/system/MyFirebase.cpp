/*
 * Starts the analytics SDK and passes ad revenue on to it as events. The SDK pointer can be null,
 * and initialize() sets isInitialized only once that has been ruled out and start() has succeeded.
 * That flag is therefore all logAdImpression() has to check before it uses the pointer.
 */
#include "system/MyFirebase.h"

#include "platform/Platform.h"
#include "platform/services/AnalyticsSdk.h"

MyFirebase::MyFirebase() : SystemBaseClass("MyFirebase"), sdk(platform::Platform::current().services.analytics.get()) {
  logInfo("Extension Ver." + versionOf(sdk));
}

void MyFirebase::initialize() {
  logInfo("initialize() @ 初期化開始...");
  if (isInitialized) return logDebug("initialize() @ スキップ: 初期化済み。");
  if (!sdk) return logInfo(std::string("initialize() @ ") + UNSUPPORTED);
  if (!sdk->start()) return logError("initialize @ 初期化エラー");
  logInfo("initialize() @ " + sdk->options());
  // Set last, so that a failed start() leaves it false and impressions go on being dropped.
  isInitialized = true;
}

void MyFirebase::logAdImpression(const std::string& adUnitId, const std::string& adFormat,
                                 const std::string& adNetworkName, double revenue, const std::string& adPlatform,
                                 const std::string& currency) {
  if (!isInitialized) return logDebug("logAdImpression() @ スキップ: 初期化が未完了。");
  sdk->logEvent("ad_impression", {{"ad_platform", adPlatform},
                                  {"ad_source", adNetworkName},
                                  {"ad_format", adFormat},
                                  {"ad_unit_name", adUnitId},
                                  {"value", revenue},
                                  {"currency", currency}});
}
