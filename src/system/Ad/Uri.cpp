#include "system/Ad/Uri.h"

#include <glib.h>

#include <algorithm>
#include <memory>
#include <sstream>

namespace {

std::optional<std::string> take(char* text) {
  const std::unique_ptr<char, decltype(&g_free)> owned(text, g_free);
  return text ? std::optional<std::string>(text) : std::nullopt;
}

std::string lowered(const std::string& text) { return *take(g_ascii_strdown(text.c_str(), -1)); }

std::optional<std::string> decoded(std::string text) {
  std::ranges::replace(text, '+', ' ');
  return take(g_uri_unescape_string(text.c_str(), nullptr));
}

}  // namespace

bool Uri::isOnHost(const std::string& url, const std::string& domain) {
  char* found = nullptr;
  // Browsers end the host at a backslash, so one must not pass as a part of the user name.
  const std::string address = url.substr(0, url.find('\\'));
  g_uri_split_network(address.c_str(), G_URI_FLAGS_ENCODED, nullptr, &found, nullptr, nullptr);
  const auto host = take(found);
  return host && !domain.empty() && ("." + lowered(*host)).ends_with("." + lowered(domain));
}

std::optional<std::string> Uri::resolve(const std::string& base, const std::string& link) {
  const auto flags = static_cast<GUriFlags>(G_URI_FLAGS_ENCODED | G_URI_FLAGS_PARSE_RELAXED);
  return take(g_uri_resolve_relative(base.c_str(), link.c_str(), flags, nullptr));
}

std::optional<std::map<std::string, std::string>> Uri::readQuery(const std::string& text) {
  std::map<std::string, std::string> values;
  // A line break that a server's script leaves at the end is no part of the last value.
  std::istringstream items(text.substr(0, text.find_last_not_of("\r\n") + 1));
  for (std::string item; std::getline(items, item, '&');) {
    if (item.empty()) continue;
    const size_t equals = item.find('=');
    if (equals == item.npos) return std::nullopt;
    const auto name = decoded(item.substr(0, equals)), value = decoded(item.substr(equals + 1));
    if (!name || !value) return std::nullopt;
    values[*name] = *value;
  }
  return values;
}
