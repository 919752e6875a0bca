#pragma once

#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/Http.h"

namespace platform {

/// Answers by rules. A rule applies to each address that contains its text, and the newest rule wins. A reply longer
/// than the real client takes fails as it would.
class FakeHttp : public Http {
 public:
  /// Gives nothing for a request that is never to be answered.
  using Responder = std::function<std::optional<HttpReply>(const HttpRequest&)>;

  explicit FakeHttp(const Clock& clock) : clock(clock) {}

  void on(std::string urlText, Responder responder, long long delayMs = 0);
  void reply(std::string urlText, std::string body, int status = 200, long long delayMs = 0);
  /// As with no network, which is also what happens where no rule applies.
  void fail(std::string urlText);
  void hang(std::string urlText);
  /// The requests so far whose address contains the text, oldest first.
  std::vector<HttpRequest> sent(const std::string& urlText = "") const;

  void send(HttpRequest request, const Watch& owner, Handler done) override;
  void poll() override;
  bool busy() const override;

 private:
  struct Rule {
    std::string urlText;
    Responder responder;
    long long delayMs;
  };
  struct Pending {
    Watch owner;
    Handler done;
    std::optional<HttpReply> reply;
    long long dueMs;
  };

  const Clock& clock;
  std::vector<Rule> rules;
  std::vector<Pending> pending;
  std::vector<HttpRequest> history;
};

}  // namespace platform
