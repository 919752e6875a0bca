/*
 * Sends each ad request to one of two back ends chosen in `setup`: the native extension's context
 * on iOS and Android, the drawn simulator elsewhere. At most one of `context` and `stub` is set,
 * so the methods test `stub` and otherwise go through `call`, which answers false while there is
 * no context. Status pairs from either back end pass through the same handler and leave as a
 * MaxEvent by `onEvent`. The consent flow and creative debugger settings have no simulator branch.
 */
#include "jp/korvandell/max/Max.h"

#include <stdexcept>

#include "dromvel/core/Log.h"
#include "jp/korvandell/ExtensionVersion.h"
#include "jp/korvandell/max/stub/MaxStub.h"
#include "platform/Platform.h"

namespace jp::korvandell::max {
namespace {

constexpr auto CLASS_NAME = "Max";

// Finds the name anywhere in the manufacturer text, with case mattering, so "Android Linux" counts
// as "Android".
bool madeBy(const char* manufacturer) {
  return platform::Platform::current().device.manufacturer.find(manufacturer) != std::string::npos;
}

}  // namespace

Max::Max() {
  if (!isSupported()) dromvel::Log::logInfo(CLASS_NAME, "Unsupported platform. All calls will be ignored.");
}

Max::~Max() = default;

bool Max::isSupported() { return madeBy("iOS") || madeBy("Android") || madeBy("Windows"); }

std::string Max::extensionVersion() { return readExtensionVersion(EXTENSION_ID, CLASS_NAME); }

void Max::setup(runtime::Container& stage, double stubRVDelaySec, double stubAdScale) {
  // A set pointer means an earlier call went through. After the throw below both are still null,
  // so `setup` can be tried again.
  if (context || stub) return;
  const auto onStatus = [this](const std::string& code, const std::string& level) {
    // A status without a code would give an event without a type, so it is dropped.
    if (!code.empty()) onEvent.emit(MaxEvent::fromStatus(code, level));
  };
  if (madeBy("iOS") || madeBy("Android")) {
    context = platform::Platform::current().extensions().createContext(EXTENSION_ID);
    if (!context) throw std::runtime_error(std::string("no context for ") + EXTENSION_ID);
    // The handler holds `this`, so the connection is bound to `life`. As the last member, `life`
    // is destroyed first, before the context and the simulator.
    context->onStatus.connect(life, onStatus);
  } else {
    stub = std::make_unique<MaxStub>(stage, stubRVDelaySec, stubAdScale);
    stub->onStatus.connect(life, onStatus);
  }
}

bool Max::call(const char* function, const std::vector<platform::ExtensionValue>& arguments) {
  // With no context the second half is not evaluated and the answer is false. The extension's id
  // goes before the name: "ShowBanner" is sent as "jp.korvandell.Max.ShowBanner".
  return context && platform::answerAs<bool>(context->call(std::string(EXTENSION_ID) + "." + function, arguments));
}

void Max::initializeSdk(bool enableVerboseLogging) {
  if (stub) return stub->initialize();
  call("InitializeSdk", {enableVerboseLogging});
}

void Max::setConsentFlowSettings(bool showFlow, const std::string& privacyPolicyUrl,
                                 const std::string& termsOfServiceUrl) {
  call("SetConsentFlowSettings", {showFlow, privacyPolicyUrl, termsOfServiceUrl});
}

void Max::setCreativeDebuggerEnabled(bool enable) { call("SetCreativeDebuggerEnabled", {enable}); }

void Max::initInterstitialAd(const std::string& adUnitID) {
  if (stub) return stub->initInterstitialAd(adUnitID);
  call("InitInterstitialAd", {adUnitID});
}

bool Max::isReadyInterstitialAd() { return stub ? stub->isReadyInterstitialAd() : call("IsReadyInterstitialAd"); }

void Max::loadInterstitialAd() {
  if (stub) return stub->loadInterstitialAd();
  call("LoadInterstitialAd");
}

bool Max::showInterstitialAd() {
  if (!stub) return call("ShowInterstitialAd");
  stub->showInterstitialAd();
  // The simulator's show returns nothing, so true here means only that the request was passed on.
  return true;
}

void Max::initRewardedAd(const std::string& adUnitID) {
  if (stub) return stub->initRewardedAd(adUnitID);
  call("InitRewardedAd", {adUnitID});
}

bool Max::isReadyRewardedAd() { return stub ? stub->isReadyRewardedAd() : call("IsReadyRewardedAd"); }

void Max::loadRewardedAd() {
  if (stub) return stub->loadRewarded();
  call("LoadRewardedAd");
}

bool Max::showRewardedAd() {
  if (!stub) return call("ShowRewardedAd");
  stub->showRewardedAd();
  return true;
}

void Max::createBanner(const std::string& adUnitId, MaxAdViewPosition bannerPosition) {
  if (stub) return stub->createBanner(adUnitId, bannerPosition);
  // The native side gets the position as text, BOTTOM_CENTER as "bottom_center"; the simulator
  // takes the enum and throws for a position off the centre line.
  call("CreateBanner", {adUnitId, getPosition(bannerPosition)});
}

void Max::showBanner(const std::string& adUnitId) {
  // The simulator holds a single banner, so the id is not passed on and any id shows it.
  if (stub) return stub->showBanner();
  call("ShowBanner", {adUnitId});
}

void Max::hideBanner(const std::string& adUnitId) {
  if (stub) return stub->hideBanner();
  call("HideBanner", {adUnitId});
}

void Max::destroyBanner(const std::string& adUnitId) {
  if (stub) return stub->destroyBanner();
  call("DestroyBanner", {adUnitId});
}

void Max::createMRec(const std::string& adUnitId) {
  if (stub) return stub->createMRec(adUnitId);
  call("CreateMRec", {adUnitId});
}

void Max::updateMRecPosition(const std::string& adUnitId, double pctWidth, int centerX, int centerY) {
  if (stub) return stub->updateMRecPosition(pctWidth, centerX, centerY);
  call("UpdateMRecPosition", {adUnitId, pctWidth, centerX, centerY});
}

void Max::showMRec(const std::string& adUnitId) {
  if (stub) return stub->showMRec();
  call("ShowMRec", {adUnitId});
}

void Max::hideMRec(const std::string& adUnitId) {
  if (stub) return stub->hideMRec();
  call("HideMRec", {adUnitId});
}

void Max::destroyMRec(const std::string& adUnitId) {
  if (stub) return stub->destroyMRec();
  call("DestroyMRec", {adUnitId});
}

}  // namespace jp::korvandell::max
