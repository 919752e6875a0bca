#pragma once

#include <map>
#include <optional>
#include <string>

/// Reading web addresses.
class Uri {
 public:
  /// Whether the address's host is `domain` or lies under it. An empty domain matches nothing.
  static bool isOnHost(const std::string& url, const std::string& domain);
  /// A link's whole address; nothing if it cannot be read.
  static std::optional<std::string> resolve(const std::string& base, const std::string& link);
  /// The decoded pairs of "a=1&b=2"; nothing if an item lacks its "=" or an escape is broken.
  static std::optional<std::map<std::string, std::string>> readQuery(const std::string& text);
};
