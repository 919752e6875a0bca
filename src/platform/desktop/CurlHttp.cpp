/*
 * Runs requests through one curl multi handle: send() adds a transfer to a list, and poll() drops
 * those whose owner is gone, lets curl advance, then reports the finished ones. A request whose
 * address names no host is answered from the offline table, but waits in the same list, so its
 * handler also runs from poll(). Curl keeps pointers into the transfers, which therefore have to
 * stay in list nodes that do not move.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>

#include "platform/OfflineBackend.h"
#include "platform/desktop/NamesHost.h"

namespace platform {

namespace {

constexpr long MAX_REDIRECTS = 10;

/// Stops the transfer, by taking less than it was given, where the reply would grow too long.
size_t appendTo(char* data, size_t size, size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  // The subtraction cannot wrap, because the text never grows beyond the limit. A reply of exactly
  // HTTP_REPLY_MAX bytes still passes.
  if (size * count > HTTP_REPLY_MAX - text.size()) {
    text.clear();
    return 0;
  }
  text.append(data, size * count);
  return size * count;
}

}  // namespace

struct CurlHttp::Transfer {
  Watch owner;
  Handler done;
  HttpReply reply;
  bool finished = false;
  std::shared_ptr<curl_slist> headers;
  // Declared last so that it is destroyed first, while the header list and the reply body that
  // curl points to still exist.
  std::shared_ptr<CURL> easy;
};

CurlHttp::CurlHttp(std::string caFile) : caFile(std::move(caFile)), multi(curl_multi_init(), curl_multi_cleanup) {}

CurlHttp::~CurlHttp() = default;

bool CurlHttp::busy() const { return !transfers.empty(); }

void CurlHttp::send(HttpRequest request, const Watch& owner, Handler done) {
  auto& transfer = transfers.emplace_back(Transfer{owner, std::move(done), {.url = request.url}});
  if (namesHost(request.url)) {
    start(transfer, request);
  } else {
    transfer.reply = offlineReply(request);
    transfer.finished = true;
  }
}

void CurlHttp::start(Transfer& transfer, const HttpRequest& request) {
  CURL* easy = curl_easy_init();
  // The deleter holds a share of the multi handle, which therefore cannot be cleaned up before
  // this easy handle has left it.
  transfer.easy.reset(easy, [all = multi](CURL* one) {
    curl_multi_remove_handle(all.get(), one);
    curl_easy_cleanup(one);
  });
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  // collectResults() gets from a curl message back to its transfer through this pointer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("http:") ? "http,https" : "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
  // Else cancelling a request would freeze the game until a slow name look-up has ended.
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  // A reply that announces too great a length is refused before it comes.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(HTTP_REPLY_MAX));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, appendTo);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.reply.body);
  if (!caFile.empty()) {
    curl_easy_setopt(easy, CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
  }
  if (request.method == "POST") {
    transfer.headers.reset(curl_slist_append(nullptr, ("Content-Type: " + request.contentType).c_str()),
                           curl_slist_free_all);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headers.get());
    // The size has to be set before the copy: curl then takes that many bytes, even past a zero
    // byte. The body is copied because the request is gone once send() returns.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.data());
  }
  // A transfer that curl does not accept counts as finished, so the next poll() reports the error
  // instead of leaving the request pending.
  if (const auto code = curl_multi_add_handle(multi.get(), easy); code != CURLM_OK) {
    transfer.reply.error = curl_multi_strerror(code);
    transfer.finished = true;
  }
}

void CurlHttp::collectResults() {
  int remaining = 0;
  curl_multi_perform(multi.get(), &remaining);
  while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
    Transfer* transfer = nullptr;
    long status = 0;
    char* url = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(message->easy_handle, CURLINFO_EFFECTIVE_URL, &url);
    transfer->reply.status = static_cast<int>(status);
    if (url) transfer->reply.url = url;
    if (message->data.result != CURLE_OK) {
      transfer->reply.error = curl_easy_strerror(message->data.result);
      // A transfer that breaks off may already have status 200 and part of a body. The part is
      // dropped, and the error makes ok() false.
      transfer->reply.body.clear();
    }
    transfer->finished = true;
  }
}

void CurlHttp::poll() {
  // Removing the node is what cancels the request: its easy handle leaves curl as it is destroyed.
  transfers.remove_if([](const Transfer& transfer) { return !transfer.owner.alive(); });
  if (transfers.empty()) return;
  collectResults();

  // Finished transfers move to a list of their own before a handler runs, so a handler can call
  // send() without disturbing this round.
  std::list<Transfer> due;
  for (auto next = transfers.begin(); next != transfers.end();) {
    if (const auto transfer = next++; transfer->finished) due.splice(due.end(), transfers, transfer);
  }
  for (const auto& transfer : due) {
    // Checked again, since a handler called earlier in this loop may have ended this owner.
    if (transfer.owner.alive()) transfer.done(transfer.reply);
  }
}

}  // namespace platform
