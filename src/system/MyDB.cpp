/*
 * Sends one ping for an installation or for a day of use, and records its success in the save. The
 * save keys choose between the "ini" and "act" modes or stop the call. markToday() changes those
 * keys after an ok reply, so a failed ping leaves them as they were for a later call. A reply and
 * the timeout both end in endRequest().
 */
#include "system/MyDB.h"

#include <utility>

#include "Main.h"
#include "dromvel/utility/Device.h"
#include "dromvel/utility/Random.h"
#include "platform/Platform.h"
#include "system/BaseSharedObject.h"
#include "system/Utils/LocalDate.h"
#include "system/Utils/WebAddress.h"

namespace {

constexpr int TIMEOUT_MS = 30'000;

// The install date is written together with the first "install" mark and then left alone, so later
// daily pings can go on reporting the day of installation.
void markToday(BaseSharedObject& so) {
  const std::string today = LocalDate::todayLabel();
  if (so.data.get("install").toInt() != 1) {
    so.data.set("install", 1);
    so.data.set("install_date_label", today);
  }
  so.data.set("active_label", today);
  so.flush();
}

}  // namespace

void MyDB::_install(BaseSharedObject& so) {
  if (std::exchange(install_chu, true)) return;
  const bool installed = so.data.get("install").toInt() == 1;
  const std::string installDate = so.data.get("install_date_label").toText();
  // The daily ping has to carry install_date, so a save marked as installed without a usable date
  // sends nothing.
  if (installed && (installDate.empty() || installDate == "undefined")) return;
  if (installed && so.data.get("active_label").toText() == LocalDate::todayLabel()) return;

  WebAddress::Query query{{"ram", std::to_string(dromvel::Random::range(1, 99999))},
                          {"os", dromvel::Device::isIos() ? "1" : "2"},
                          {"mode", installed ? "act" : "ini"},
                          {"app_id", std::to_string(Main::appID)}};
  if (installed) query.emplace_back("install_date", installDate);
  const Main& main = *Main::getInstance();
  const std::string url = WebAddress::https(main.domain, "install/" + main.appPrefix + "_install.php", query);

  // Started before the send, so that even a reply given during send() finds a running timer to
  // stop.
  timeout.start(TIMEOUT_MS, [this] { endRequest(); });
  platform::Platform::current().http().send({url}, load, [this, &so](const platform::HttpReply& reply) {
    if (reply.ok()) markToday(so);
    endRequest();
  });
}

void MyDB::endRequest() {
  install_chu = false;
  timeout.stop();
  load.renew();
}
