#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/Lifetime.h"

namespace platform {

/// A longer reply fails as it arrives, so that no server can fill the memory. A whole save takes some 20 KB.
constexpr std::size_t HTTP_REPLY_MAX = 4 * 1024 * 1024;

struct HttpRequest {
  /// An http or https address, already percent-encoded.
  std::string url;
  /// "GET" or "POST".
  std::string method = "GET";
  /// Sent with a POST only.
  std::string body;
  std::string contentType = "application/x-www-form-urlencoded";
};

struct HttpReply {
  /// 0 when no status was received.
  int status = 0;
  std::string body;
  /// Why no complete reply was received; else empty.
  std::string error;
  /// The address that answered, after redirects.
  std::string url;

  /// An error page counts as a failure.
  bool ok() const { return error.empty() && status >= 200 && status < 400; }
};

class Http {
 public:
  using Handler = std::function<void(const HttpReply&)>;

  virtual ~Http() = default;
  /// Calls `done` once, between frames and never from inside send(). When the owner's Lifetime ends or is renewed,
  /// the request is cancelled and nothing is reported. There is no time-out: callers keep their own.
  virtual void send(HttpRequest request, const Watch& owner, Handler done) = 0;
  /// For the host: delivers the replies that have arrived. Handlers may send and cancel.
  virtual void poll() = 0;
  /// For the host: whether a reply is still to come, so that it must not sleep long.
  virtual bool busy() const = 0;
};

}  // namespace platform
