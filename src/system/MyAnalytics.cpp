/*
 * Sends queued events to the server from a frame loop, with one event in flight at a time. The
 * public methods only add to waitingQueue; sendLoop() moves the front event to
 * currentSendingEvent, and finishSending() clears that, which lets the next one go. Events meant
 * to be sent once are noted in saved lists that sendLoop() consults first. A pause puts the event
 * in flight back at the front and stores the queue, which the constructor reads again.
 */
#include "system/MyAnalytics.h"

#include <algorithm>
#include <utility>

#include "Main.h"
#include "dromvel/utility/Device.h"
#include "dromvel/utility/Str.h"
#include "system/MainShori.h"
#include "system/Utils/WebAddress.h"

using dromvel::Device;
using dromvel::Str;
using Kind = MyAnalyticsEvent::Kind;

namespace {

constexpr const char* WAITING_KEY = "System.SendWaitingEvents";
constexpr int TIMEOUT_SEC = 30, RETRY_DELAY_SEC = 30;

const char* sentListKey(const MyAnalyticsEvent& event) {
  return event.kind == Kind::Unique ? "System.SentUniqueEvents" : "System.SentUniqueStageEvents";
}

std::string appended(const std::string& list, const std::string& item) {
  return list.empty() ? item : list + "," + item;
}

bool isNameCharacter(char c) {
  return c == '-' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

MyAnalytics::MyAnalytics() : SystemBaseClass("MyAnalytics") {
  api.successHandler = [this](const std::string&) { finishSending(); };
  // An error page shows that the server has had the event.
  api.errorHandler = [this](const std::string&, int httpStatus, int) {
    // Without a status the event stays current, which holds back the ones behind it.
    if (httpStatus == ApiHelper::NO_STATUS) return;
    api.abortRequest();
    finishSending();
  };
  for (const auto& stored : Str::split(getFromDB(WAITING_KEY).toText(), ',')) {
    waitingQueue.push_back(MyAnalyticsEvent::createFrom(stored));
  }
  loop.start([this] { sendLoop(); });
}

void MyAnalytics::sendEvent(const std::string& eventName) { enqueue("sendEvent", {eventName}); }

void MyAnalytics::sendEventUnique(const std::string& eventName) {
  enqueue("sendEventUnique", {eventName, Kind::Unique});
}

void MyAnalytics::sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent) {
  const std::string ending = Str::zeroPadding(stageNo, 3) + (isClearEvent ? "-Clear" : "-Begin");
  // These names go past the check in enqueue(), being built from fixed parts and a number: the
  // start of stage 7 gives Stage-First-007-Begin and, if asked for, Stage-Total-007-Begin.
  waitingQueue.push_back({"Stage-First-" + ending, Kind::Stage});
  if (sendTotalEvent) waitingQueue.push_back({"Stage-Total-" + ending, Kind::Stage});
}

void MyAnalytics::onDeactivate() {
  SystemBaseClass::onDeactivate();
  // Aborted before the event is taken back, because an answer after that would make
  // finishSending() read an empty optional.
  api.abortRequest();
  if (const auto event = std::exchange(currentSendingEvent, std::nullopt)) waitingQueue.push_front(*event);
  std::string stored;
  for (const auto& event : waitingQueue) stored = appended(stored, event.toString());
  setForDB(WAITING_KEY, stored, true);
}

void MyAnalytics::enqueue(const std::string& operation, MyAnalyticsEvent event) {
  std::ranges::replace(event.eventName, '_', '-');
  // Commas separate the stored events, and * and # mark their kind, so none of these may occur in
  // a name.
  if (event.eventName.empty() || !std::ranges::all_of(event.eventName, isNameCharacter)) {
    return logWarning(operation +
                      "() @ 使用不可の文字が含まれているためイベントのため送信しません。 Event: " + event.eventName);
  }
  waitingQueue.push_back(std::move(event));
}

void MyAnalytics::sendLoop() {
  if (!isActive || currentSendingEvent || waitingQueue.empty()) return;
  const MyAnalyticsEvent event = waitingQueue.front();
  waitingQueue.pop_front();
  // Checked on leaving the queue, not on entering it: of two equal unique events that wait
  // together, the second is dropped here once the first has been marked.
  if (event.isSentOnce() && wasSent(event)) return;

  currentSendingEvent = event;
  if (Device::isIos() || Device::isAndroid()) {
    api.setUrl(urlOf(event), true, TIMEOUT_SEC, RETRY_DELAY_SEC);
    api.sendRequest();
  } else {
    logInfo("iOS または Android 環境ではないので実際には送信しません。");
    // The event is marked as sent here too, so a unique one passes only once on other platforms as
    // well.
    finishSending();
  }
}

std::string MyAnalytics::urlOf(const MyAnalyticsEvent& event) const {
  WebAddress::Query query{{"app_id", std::to_string(Main::appID)},
                          {"os", Device::isIos() ? "1" : "2"},
                          {"v_no", main->mainShori->vNo},
                          {"event_user_kubun", std::to_string(getFromDB("System.EventUserKubun").toInt())}};
  if (getFromDB("install").toInt() == 1) query.emplace_back("install_date", getFromDB("install_date_label").toText());
  query.emplace_back("prefix", event.eventName);
  return WebAddress::https(main->domain, "api_v1/send_event_ver2.php", query);
}

bool MyAnalytics::wasSent(const MyAnalyticsEvent& event) const {
  // Whole entries are compared, so that Boss-2 in the list does not count as Boss.
  return std::ranges::count(Str::split(getFromDB(sentListKey(event)).toText(), ','), event.shortName()) > 0;
}

void MyAnalytics::finishSending() {
  // Needs an event in flight, since the optional is read without a check.
  const MyAnalyticsEvent event = *std::exchange(currentSendingEvent, std::nullopt);
  const char* mark = event.kind == Kind::Unique ? "(Unique)" : event.kind == Kind::Stage ? "(Stage)" : "";
  logInfo("イベント送信完了 @ Event: " + event.eventName + mark);
  if (!event.isSentOnce()) return;
  // Events are sent in play, a stage's clear the frame after its progress is saved: the mark is committed while the
  // game goes on, as that progress is.
  setForDB(sentListKey(event), appended(getFromDB(sentListKey(event)).toText(), event.shortName()));
  flushDBSoon();
}
