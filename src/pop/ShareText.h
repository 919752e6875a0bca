#pragma once

#include <string>

#include "Main.h"

/// The text that goes with a shared picture: the headline, a link to `page` on the maker's host, and the hashtag.
/// Where no host is set there is no link.
inline std::string shareText(const Main& main, const std::string& headline, const std::string& scheme,
                             const std::string& page) {
  const std::string link = main.domain.empty() ? "" : "アプリ→" + scheme + main.domain + "/" + page + "\n";
  return headline + "\n" + link + "#" + main.appName;
}
