#pragma once

#include <deque>
#include <optional>

#include "system/MyAnalyticsEvent.h"
#include "system/Utils/ApiHelper.h"

/// Reports named events to the maker's server, one at a time. The queue is saved at each pause.
class MyAnalytics : public SystemBaseClass {
 public:
  MyAnalytics();

  /// Underscores become hyphens; a name with anything but letters, digits and hyphens is dropped.
  void sendEvent(const std::string& eventName);
  /// Reaches the server at most once for an installation.
  void sendEventUnique(const std::string& eventName);
  void sendStageEvent(int stageNo, bool isClearEvent, bool sendTotalEvent);
  void onDeactivate() override;

 private:
  void enqueue(const std::string& operation, MyAnalyticsEvent event);
  void sendLoop();
  std::string urlOf(const MyAnalyticsEvent& event) const;
  bool wasSent(const MyAnalyticsEvent& event) const;
  void finishSending();

  std::deque<MyAnalyticsEvent> waitingQueue;
  std::optional<MyAnalyticsEvent> currentSendingEvent;
  ApiHelper api{"MyAnalytics_API"};
  runtime::FrameLoop loop;
};
