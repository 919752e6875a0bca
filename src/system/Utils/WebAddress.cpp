/*
 * Builds https addresses and form bodies from ordered key-value pairs. Just the values are
 * percent-encoded; host, path and keys go in as given, so a caller must pass them ready for use.
 */
#include "system/Utils/WebAddress.h"

std::string WebAddress::https(const std::string& host, const std::string& path, const Query& query) {
  return "https://" + host + "/" + path + (query.empty() ? "" : "?") + encode(query);
}

std::string WebAddress::encode(const Query& query) {
  std::string text;
  for (const auto& [key, value] : query) text += (text.empty() ? "" : "&") + key + "=" + percentEncode(value);
  return text;
}

std::string WebAddress::percentEncode(std::string_view text) {
  constexpr std::string_view UNRESERVED = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz-._~";
  constexpr std::string_view HEX = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : text) {
    if (UNRESERVED.find(c) != UNRESERVED.npos) {
      encoded += c;
    } else {
      // The mask after the shift keeps the index in 0 to 15 where char is signed and the byte
      // negative: 0xE3 gives "%E3".
      encoded += {'%', HEX[c >> 4 & 15], HEX[c & 15]};
    }
  }
  return encoded;
}
