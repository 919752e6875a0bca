/*
 * Answers a request from a fixed table of paths and page bodies, and reports a network error for
 * an address that matches none of them.
 */
#include "platform/OfflineBackend.h"

namespace platform {

namespace {

constexpr std::pair<const char*, const char*> ANSWERS[] = {
    {"/api_v1/get_max.php",
     "max_re_and=rewarded&max_in_and=interstitial&max_ban_and=banner&max_rec_and=rectangle&"
     "max_re_ios=rewarded&max_in_ios=interstitial&max_ban_ios=banner&max_rec_ios=rectangle"},
    {"/tenjin/get_tenjin_stat.php", "0"},
    {"/prof/index_ver3.php",
     "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>ただいま じゅんび中</title></head><body>"
     "<p>タムリックで あそんでくれて ありがとう！</p>"
     "<p>いまはオフラインなので、</p><p>アプリの一覧は お休みしています。</p>"
     "<p>右上の × で、ゲームにもどれるよ。</p></body></html>"},
};

}  // namespace

HttpReply offlineReply(const HttpRequest& request) {
  // Without a '?' find gives npos, and substr then keeps the whole address.
  const std::string address = request.url.substr(0, request.url.find('?'));
  for (const auto& [path, body] : ANSWERS) {
    // Only the end is compared, so an address whose host is empty still finds its answer.
    if (address.ends_with(path)) return {.status = 200, .body = body, .url = request.url};
  }
  return {.error = "no network", .url = request.url};
}

}  // namespace platform
