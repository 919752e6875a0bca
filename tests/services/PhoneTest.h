#pragma once

#include <gmock/gmock.h>

#include "Main.h"
#include "platform/fake/FakeServices.h"
#include "support/GameTest.h"
#include "system/BaseSharedObject.h"
#include "system/MainShori.h"

/// The game on an Android phone whose services and servers are played by the test.
class PhoneTest : public GameTest {
 protected:
  using Texts = std::vector<std::string>;

  PhoneTest() {
    machine.setOs(platform::Os::Android);
    machine.services = phone;
    machine.settings = {
        .domain = "maker.test", .pushDomain = "apns.test", .fcmDomain = "fcm.test", .attributionKey = "KEY"};
  }

  MainShori& services() { return *main().mainShori; }
  std::string saved(const char* key) { return main().so->data.get(key).toText(); }
  std::size_t nativeCalls(const std::string& function) { return machine.extensions().calls(function).size(); }
  void consentStatus(int native) { machine.extensions().answer("jp.korvandell.UMP.GetConsentStatus", native); }
  void consentEvent(const std::string& code, const std::string& level = "") {
    machine.extensions().status("jp.korvandell.UMP", code, level);
  }
  /// The addresses requested so far that contain the text, without their cache busters.
  Texts requests(const std::string& text) {
    Texts urls;
    for (const auto& request : machine.http().sent(text))
      urls.push_back(request.url.substr(0, request.url.find("&rnd=")));
    return urls;
  }

  platform::FakeServices phone;
};
