#pragma once

#include <string>

/// One queued analytics event.
struct MyAnalyticsEvent {
  enum class Kind { Normal, Unique, Stage };

  /// Reads what toString() wrote.
  static MyAnalyticsEvent createFrom(std::string stored);
  /// "*name" for a unique event, "#F001B" for a stage event, else the name.
  std::string toString() const;
  /// "F001B" for "Stage-First-001-Begin"; the name itself for what is no stage event.
  std::string shortName() const;
  bool isSentOnce() const;

  std::string eventName;
  Kind kind = Kind::Normal;
};
