#pragma once

#include <map>
#include <source_location>
#include <string>
#include <vector>

struct Route {
  /// Letters, digits and underscores.
  std::string name;
  /// As tamrick-drive takes them.
  std::string steps;
  /// The last line that tamrick-drive would print.
  std::string expected;
  unsigned seed = 1;
};

/// Makes each route through a stage a test of its own, named "Routes_<tag>.<name>":
///
///     static const Routes routes("KOKUBAN1", {
///         {"Clear", "tap _doorMC; drag 1 _heroMC; finish", "ending=CLEAR1 stickers=1"},
///     });
struct Routes {
  Routes(const std::string& tag, const std::vector<Route>& routes,
         std::source_location place = std::source_location::current());
  /// Every stage's routes, by tag.
  static std::map<std::string, std::vector<Route>>& all();
};
