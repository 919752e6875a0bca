#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Lifetime.h"
#include "runtime/Timer.h"

/// Carries the save transfer's requests over HTTPS, one at a time.
class MyHTTP {
 public:
  using Fields = std::map<std::string, std::string>;
  /// Gets the server's pairs over "as_stat" and "http_stat": 1 "complete", 8 "timeout", or 9 "error", which is also
  /// what a reply that cannot be decoded gives.
  using Callback = std::function<void(Fields)>;

  /// With an empty domain every request fails, and nothing is sent.
  explicit MyHTTP(std::string domain) : domain(std::move(domain)) {}

  /// Posts the fields and calls back once, later. False, and no call, while another request is in flight.
  bool _request(const std::string& url_usiro, const Fields& req_para, Callback call_func);
  bool is_setuzokuchu() const { return timeout_timer.running(); }

 private:
  std::string domain;
  runtime::Timer timeout_timer;
  platform::Lifetime request;
};
