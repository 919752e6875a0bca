/*
 * Posts form fields to a path on the domain and hands the caller one map, whether the server
 * answered, failed or took too long. The running timer is also the busy mark, so the path that
 * sends nothing starts it too. The outcomes meet in finish(), which clears the timer and the
 * request before it calls back.
 */
#include "system/MyHTTP.h"

#include <glib.h>

#include <memory>

#include "dromvel/utility/Random.h"
#include "dromvel/utility/Str.h"
#include "platform/Platform.h"
#include "system/Utils/WebAddress.h"

namespace {

constexpr long long TIMEOUT_MS = 5000;
constexpr int CACHE_BUSTER_MAX = 10000;

const MyHTTP::Fields COMPLETE{{"as_stat", "1"}, {"http_stat", "complete"}};
const MyHTTP::Fields TIMED_OUT{{"as_stat", "8"}, {"http_stat", "timeout"}};
const MyHTTP::Fields FAILED{{"as_stat", "9"}, {"http_stat", "error"}};

// The server's pairs are laid over COMPLETE and win: "as_stat=3&x=1" gives as_stat 3, x 1 and
// http_stat "complete". An empty body decodes to no pairs and gives COMPLETE alone.
MyHTTP::Fields readReply(const platform::HttpReply& reply) {
  if (!reply.ok()) return FAILED;
  const std::string text = dromvel::Str::trim(reply.body);
  const std::unique_ptr<GHashTable, decltype(&g_hash_table_unref)> pairs(
      g_uri_parse_params(text.data(), std::ssize(text), "&", G_URI_PARAMS_WWW_FORM, nullptr), g_hash_table_unref);
  if (!pairs) return FAILED;

  MyHTTP::Fields fields = COMPLETE;
  GHashTableIter next;
  g_hash_table_iter_init(&next, pairs.get());
  for (gpointer name, value; g_hash_table_iter_next(&next, &name, &value);) {
    fields[static_cast<const char*>(name)] = static_cast<const char*>(value);
  }
  return fields;
}

}  // namespace

bool MyHTTP::_request(const std::string& url_usiro, const Fields& req_para, Callback call_func) {
  if (is_setuzokuchu()) return false;
  const auto finish = [this, call_func = std::move(call_func)](const Fields& reply) {
    // Stopping the timer or the request may destroy this very closure.
    const Callback call = call_func;
    timeout_timer.stop();
    request.renew();
    // Comes last, when the busy mark is already cleared, so the callback can start the next
    // request itself.
    call(reply);
  };
  if (domain.empty()) {
    // A delay of 0 still lets _request() return before the callback runs, as it does for a real
    // request.
    timeout_timer.start(0, [finish] { finish(FAILED); });
    return true;
  }

  auto& machine = platform::Platform::current();
  const std::string url = "https://" + domain + "/" + url_usiro +
                          "?xram=" + std::to_string(dromvel::Random::range(1, CACHE_BUSTER_MAX)) +
                          "&xtime=" + std::to_string(machine.clock().epochMs());
  timeout_timer.start(TIMEOUT_MS, [finish] { finish(TIMED_OUT); });
  machine.http().send({.url = url, .method = "POST", .body = WebAddress::encode({req_para.begin(), req_para.end()})},
                      request, [finish](const platform::HttpReply& reply) { finish(readReply(reply)); });
  return true;
}
