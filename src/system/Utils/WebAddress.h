#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class WebAddress {
 public:
  using Query = std::vector<std::pair<std::string, std::string>>;

  /// "https://host/path?key=value&…", with the values percent-encoded.
  static std::string https(const std::string& host, const std::string& path, const Query& query = {});
  /// "key=value&…", for a query or the body of a form.
  static std::string encode(const Query& query);
  static std::string percentEncode(std::string_view text);
};
