/*
 * Static shortcuts to the platform's URL opener, sharing, analytics and local notifications. Each
 * call looks up its service through the Main or MainShori singleton or the current platform and
 * passes the arguments on, so nothing is kept here between calls. The code's own work is building
 * web addresses, numbering event names and making user ids.
 */
#include "system/Utils/SysUtil.h"

#include "Main.h"
#include "dromvel/core/Log.h"
#include "dromvel/utility/Random.h"
#include "dromvel/utility/Str.h"
#include "platform/Platform.h"
#include "system/MainShori.h"
#include "system/MyAnalytics.h"
#include "system/MyNotifications.h"
#include "system/MyShare.h"
#include "system/Utils/WebAddress.h"

using platform::Platform;

namespace {

// Dereferenced without a check, so Main must exist before a function that needs its domain is
// called.
Main& game() { return *Main::getInstance(); }
MyAnalytics& analytics() { return *MainShori::instance()->analytics; }

MyNotifications& local() { return *MainShori::instance()->notification; }

// Number 7 with three digits turns "hint" into "hint-007", while NO_NUMBER leaves the name bare.
// The padding keeps numbered names in numeric order when they are sorted as text.
std::string numbered(const std::string& name, int number, int digits = 3) {
  return number == SysUtil::NO_NUMBER ? name : name + "-" + dromvel::Str::zeroPadding(number, digits);
}

}  // namespace

void SysUtil::openUrl(const std::string& url) { Platform::current().urlOpener().open(url); }

std::string SysUtil::privacyPolicyUrl() {
  // The domain comes from the platform settings here, whereas the review and friend pages use the
  // one held by Main.
  return WebAddress::https(Platform::current().settings.corporateDomain, "app_p/privacy.html");
}

void SysUtil::openPrivacyPolicy() { openUrl(privacyPolicyUrl()); }

void SysUtil::openReview() {
  openUrl(WebAddress::https(game().domain, "api_v1/review.php", {{"app_id", std::to_string(Main::appID)}}));
}

void SysUtil::openLineFriend() {
  // The query is a bare value without a key, so it is appended by hand instead of being passed as
  // a name and value pair as in openReview().
  openUrl(WebAddress::https(game().domain, "kv-friend") + "?" + std::to_string(Main::appID) + "-banner");
}

void SysUtil::openContact() { dromvel::Log::logError("SysUtil", "問い合わせを使うには ServerAccessManager が必要。"); }

void SysUtil::openOfficialTwitter() { openUrl(Platform::current().settings.socialPage); }

void SysUtil::openShare(const std::string& message, runtime::ImagePtr image, const std::optional<std::string>& url) {
  MainShori::instance()->share->shareStrImage(message, std::move(image), url);
}

void SysUtil::sendEvent(const std::string& eventName, int eventNumber, int eventNumberDigit) {
  analytics().sendEvent(numbered(eventName, eventNumber, eventNumberDigit));
}

void SysUtil::sendEventUnique(const std::string& eventName, int eventNumber, int eventNumberDigit) {
  analytics().sendEventUnique(numbered(eventName, eventNumber, eventNumberDigit));
}

void SysUtil::sendStageStartEvent(int stageNo, bool isCleared) {
  // Start and clear share one analytics call: the second argument is false for a start and true
  // for a clear. The third is the inverse of isCleared, so it is true while the stage has not been
  // cleared.
  analytics().sendStageEvent(stageNo, false, !isCleared);
}
void SysUtil::sendStageClearEvent(int stageNo, bool isCleared) {
  analytics().sendStageEvent(stageNo, true, !isCleared);
}
// Numbered twice: stage 7 gives "hint-007", and sendEventUnique() then appends the hint number to
// that. The name therefore differs for each pair of stage and hint.
void SysUtil::sendStageHintEvent(int stageNo, int hintNo) { sendEventUnique(numbered("hint", stageNo), hintNo); }

void SysUtil::initLocalNotification(bool enableNotificationsWhenActive) {
  local().initialize(enableNotificationsWhenActive);
}
void SysUtil::cancelReservedLocalNotifications() { local().cancelReservedNotifications(); }

void SysUtil::reserveLocalNotification(const std::string& title, const std::string& message, int delaySec,
                                       const std::string& channelId) {
  local().reserveNotification(title, message, delaySec, channelId);
}

std::string SysUtil::makeUserId() {
  constexpr std::string_view LETTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr int LENGTH = 16;
  // The blanks only give the string its length; the loop overwrites all 16 of them.
  std::string id(LENGTH, ' ');
  // The table has 52 letters, so the highest index asked for is 51, the final Z. The id holds
  // letters only, without digits or signs.
  for (char& letter : id) letter = LETTERS[dromvel::Random::range(0, LETTERS.size() - 1)];
  return id;
}
