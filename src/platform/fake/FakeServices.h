/*
 * The doubles keep their records in public members for a test to read, and a request for
 * permission merely raises a counter. Results come from the test, which calls answer() or emits
 * the interface's signals itself. FakeServices holds the doubles by their concrete types and
 * converts to the Services that the game takes, so both sides work on the same objects.
 */
#pragma once

#include <stdexcept>

#include "platform/services/AnalyticsSdk.h"
#include "platform/services/Notifications.h"
#include "platform/services/Services.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/Tracking.h"

// A phone's services that record what is asked and answer only when told to.
namespace platform {

template <typename Interface>
struct FakeService : Interface {
  std::string version() const override { return "fake"; }
};

/// A permission dialog in front of `Interface`.
template <typename Interface>
struct FakePermission : FakeService<Interface> {
  AuthStatus status() const override { return decided; }
  void answer(AuthStatus choice) {
    decided = choice;
    // Emitted after the status is stored, so that a listener calling status() sees the new choice.
    // `this->` is needed because the signal belongs to a base that depends on the template
    // parameter.
    this->onAuthorisation.emit(choice);
  }
  AuthStatus decided = AuthStatus::NotDetermined;
  // Counts every request, also those made after an answer.
  int dialogs = 0;
};

struct FakeTracking : FakePermission<Tracking> {
  void requestAuthorisation() override { ++dialogs; }
  void fetchIdentifier() override { ++fetches; }
  int fetches = 0;
};

struct FakePush : FakePermission<Push> {
  // Keeps the latest configuration only.
  void setup(const Service& value) override { service = value; }
  void requestAuthorisation() override { ++dialogs; }
  void registerDevice() override { ++registrations; }
  void subscribeApns() override { ++subscriptions; }
  Service service;
  int registrations = 0, subscriptions = 0;
};

struct FakeLocalNotifications : FakePermission<LocalNotifications> {
  void setup(bool, const Channel&) override { running = true; }
  void reserve(const Notification& notification) override { reserved.push_back(notification); }
  // `reserved` thus shows what is still pending, not all that was ever reserved. dispose() leaves
  // it as it is.
  void cancelAll() override { reserved.clear(); }
  void setBadgeNumber(int number) override { badge = number; }
  void dispose() override { running = false; }
  bool running = false;
  std::vector<Notification> reserved;
  int badge = 0;
};

struct FakeAnalyticsSdk : FakeService<AnalyticsSdk> {
  std::string options() const override { return "project: fake"; }
  // With `failingStarts` at 2, the first two calls give false and the third true, as 3 > 2. At 0
  // the first call succeeds.
  bool start() override { return ++starts > failingStarts; }
  void logEvent(const std::string& name, const Parameters& parameters) override {
    events.emplace_back(name, parameters);
  }
  int starts = 0, failingStarts = 0;
  std::vector<std::pair<std::string, Parameters>> events;
};

struct FakeShareSheet : FakeService<ShareSheet> {
  void share(const Item& item) override {
    // Thrown before the item is recorded, so `shared` holds only items whose sheet opened.
    if (broken) throw std::runtime_error("no sheet");
    shared.push_back(item);
  }
  bool broken = false;
  std::vector<Item> shared;
};

struct FakeServices {
  // Copies the pointers: a member replaced or set to null afterwards does not change a Services
  // made earlier.
  operator Services() const { return {tracking, push, localNotifications, analytics, shareSheet}; }

  std::shared_ptr<FakeTracking> tracking = std::make_shared<FakeTracking>();
  std::shared_ptr<FakePush> push = std::make_shared<FakePush>();
  std::shared_ptr<FakeLocalNotifications> localNotifications = std::make_shared<FakeLocalNotifications>();
  std::shared_ptr<FakeAnalyticsSdk> analytics = std::make_shared<FakeAnalyticsSdk>();
  std::shared_ptr<FakeShareSheet> shareSheet = std::make_shared<FakeShareSheet>();
};

}  // namespace platform
