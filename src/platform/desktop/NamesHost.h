#pragma once

#include <cctype>
#include <string_view>

namespace platform {

/// Whether an address begins with a scheme, "://" and a host. One built from an empty setting does not, and libcurl
/// and browsers would take the first word of its path for the host.
inline bool namesHost(std::string_view url) {
  constexpr std::string_view SEPARATOR = "://";
  const auto schemeEnd = url.find_first_of(":/?#");
  if (schemeEnd == url.npos || !std::isalpha(static_cast<unsigned char>(url.front()))) return false;
  url.remove_prefix(schemeEnd);
  if (!url.starts_with(SEPARATOR)) return false;
  url.remove_prefix(SEPARATOR.size());
  return !url.empty() && url.find_first_of(":/?#") != 0;
}

}  // namespace platform
