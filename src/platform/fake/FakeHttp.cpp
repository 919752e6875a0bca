/*
 * Settles the answer to a request when it is sent and delivers it later: send() runs the matching
 * rule and queues the result with a due time, and poll() hands over what the clock says is due.
 * Rules added afterwards do not change requests already queued.
 */
#include "platform/fake/FakeHttp.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {

namespace {
HttpReply noNetwork(const HttpRequest&) { return {.error = "no network"}; }
bool mentions(const HttpRequest& request, const std::string& text) {
  return request.url.find(text) != std::string::npos;
}
}  // namespace

void FakeHttp::on(std::string urlText, Responder responder, long long delayMs) {
  rules.push_back({std::move(urlText), std::move(responder), delayMs});
}

void FakeHttp::reply(std::string urlText, std::string body, int status, long long delayMs) {
  on(
      std::move(urlText), [answer = HttpReply{status, std::move(body)}](const HttpRequest&) { return answer; },
      delayMs);
}

void FakeHttp::fail(std::string urlText) { on(std::move(urlText), noNetwork); }

void FakeHttp::hang(std::string urlText) {
  on(std::move(urlText), [](const HttpRequest&) { return std::nullopt; });
}

std::vector<HttpRequest> FakeHttp::sent(const std::string& urlText) const {
  std::vector<HttpRequest> found;
  std::ranges::copy_if(history, std::back_inserter(found), [&](const auto& one) { return mentions(one, urlText); });
  return found;
}

void FakeHttp::send(HttpRequest request, const Watch& owner, Handler done) {
  history.push_back(request);
  const auto found =
      std::find_if(rules.rbegin(), rules.rend(), [&](const Rule& rule) { return mentions(request, rule.urlText); });
  // A copy, since the responder may add rules and so move the vector's elements.
  const Rule rule = found == rules.rend() ? Rule{"", noNetwork, 0} : *found;
  auto answer = rule.responder(request);
  if (answer && answer->body.size() > HTTP_REPLY_MAX) answer = HttpReply{.status = answer->status, .error = "too long"};
  if (answer && answer->url.empty()) answer->url = request.url;
  // Sent at 1000 ms with a delay of 250, a reply is due at 1250. A request without a reply stays
  // queued, and keeps busy() true, as long as its owner lives.
  pending.push_back({owner, std::move(done), std::move(answer), clock.monotonicMs() + rule.delayMs});
}

void FakeHttp::poll() {
  // The queue is emptied first, so that a handler may call send(): the new request waits for the
  // next poll().
  for (auto& one : std::exchange(pending, {})) {
    if (!one.owner.alive()) continue;
    if (one.reply && one.dueMs <= clock.monotonicMs()) {
      one.done(*one.reply);
    } else {
      pending.push_back(std::move(one));
    }
  }
}

bool FakeHttp::busy() const {
  return std::ranges::any_of(pending, [](const Pending& one) { return one.owner.alive(); });
}

}  // namespace platform
