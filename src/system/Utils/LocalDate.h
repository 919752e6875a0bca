#pragma once

#include <optional>
#include <string>

/// The device's local date, in the forms that save keys hold.
class LocalDate {
 public:
  /// "2025-04-01".
  static std::string todayLabel();
  /// "Tue Apr 1 12:00:00 GMT+0900 2025".
  static std::string nowText();
  /// The milliseconds that have passed since such a text; nothing if it is unreadable.
  static std::optional<long long> msSince(const std::string& text);
};
