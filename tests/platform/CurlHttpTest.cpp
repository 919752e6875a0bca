/*
 * Tests the libcurl client against a local HTTPS server: plain requests, refused addresses and
 * certificates, oversized replies, and cancelling from a handler. The client does its work in
 * poll(), so fetch() sends a request and drain() polls until nothing is pending. Each request is
 * tied to a Lifetime, and renewing that drops its handler.
 */
#include "platform/desktop/CurlHttp.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/fake/FakePlatform.h"
#include "server/StandInServer.h"

namespace {

using platform::CurlHttp;
using platform::HttpReply;

class CurlHttpTest : public testing::Test {
 protected:
  // Runs after the members are built, so http is given the path before the certificate is written
  // there.
  CurlHttpTest() { server.writeCertificate(caFile); }

  std::string url(const std::string& path) const { return "https://" + server.domain() + path; }

  void drain(CurlHttp& client) {
    // The limit keeps a request that never finishes from hanging the test; fetch() then fails
    // because value() throws on an empty reply.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (client.busy() && std::chrono::steady_clock::now() < limit) {
      client.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  HttpReply fetch(CurlHttp& client, platform::HttpRequest request) {
    std::optional<HttpReply> reply;
    client.send(std::move(request), life, [&](const HttpReply& arrived) { reply = arrived; });
    // Handlers may run only from poll(). A caller could otherwise be called back before send() has
    // returned.
    EXPECT_FALSE(reply) << "a reply came from inside send()";
    drain(client);
    return reply.value();
  }

  platform::FakePlatform machine;
  // Needs machine, and both server and http below come after it, so the order of these members
  // matters.
  const std::string caFile = machine.paths.storage + "/ca.pem";
  StandInServer server{{{"/echo", [](StandInServer::Fields fields) { return fields["text"]; }}}};
  CurlHttp http{caFile};
  platform::Lifetime life;
};

TEST_F(CurlHttpTest, GetsPostsAndReportsErrorPages) {
  EXPECT_EQ(fetch(http, {url("/echo?text=a%20b")}).body, "a b");
  const auto posted = fetch(http, {url("/echo"), "POST", "text=" + std::string(5000, 'x')});
  EXPECT_TRUE(posted.ok());
  EXPECT_EQ(posted.body, std::string(5000, 'x'));

  const auto missing = fetch(http, {url("/missing")});
  // An error page still arrives as a reply with its status, but does not count as ok.
  EXPECT_EQ(missing.status, 404);
  EXPECT_FALSE(missing.ok());
}

TEST_F(CurlHttpTest, RefusesUnknownCertificatesLocalFilesAndMissingHosts) {
  // Built without the certificate file, so it has no reason to accept the server's own
  // certificate.
  CurlHttp distrustful;
  EXPECT_FALSE(fetch(distrustful, {url("/echo")}).ok());
  // The file exists and has content, so an empty body means that it was not read.
  EXPECT_EQ(fetch(http, {"file://localhost" + caFile}).body, "");
  // With an empty host, libcurl by itself would take the start of the path for one.
  EXPECT_EQ(fetch(http, {"https:///" + server.domain() + "/echo"}).status, 0);
}

TEST_F(CurlHttpTest, StopsAReplyThatGrowsPastTheLimit) {
  constexpr std::size_t HUGE = 400'000'000;
  // The first flood tells its size beforehand, while the second can be caught only by counting
  // what arrives. The third is exactly as large as allowed and must come through whole.
  const StandInServer::Floods floods{
      {"/announced", {.size = HUGE}},
      {"/chunked", {.size = HUGE, .announced = false}},
      {"/largest", {.size = platform::HTTP_REPLY_MAX, .announced = false}},
  };
  const StandInServer flooding({}, 0, "IP:127.0.0.1", floods);
  flooding.writeCertificate(caFile);
  for (const char* path : {"/announced", "/chunked"}) {
    const auto reply = fetch(http, {"https://" + flooding.domain() + path});
    EXPECT_FALSE(reply.ok()) << path;
    EXPECT_EQ(reply.body.size(), 0) << path;
    // An empty body alone could hide a full download. The server's own count shows that the
    // transfer was broken off early; the factor of 8 leaves room for data already on its way.
    EXPECT_LT(*floods.at(path).sent, 8 * platform::HTTP_REPLY_MAX) << path;
  }
  EXPECT_EQ(fetch(http, {"https://" + flooding.domain() + "/largest"}).body.size(), platform::HTTP_REPLY_MAX);
}

TEST_F(CurlHttpTest, HandlersMayCancelAndSend) {
  platform::Lifetime cancelled;
  std::string followUp;
  // With no host this request fails without the network, so its handler runs first. From inside
  // it, the test cancels the two requests below and sends a new one.
  http.send({"https:///first"}, life, [&](const HttpReply&) {
    cancelled.renew();
    http.send({url("/echo?text=next")}, life, [&](const HttpReply& reply) { followUp = reply.body; });
  });
  // One of these is due together with the first request and the other is still under way; neither
  // handler may run after the renewal.
  for (const std::string& address : {std::string("https:///already-due"), url("/echo")}) {
    http.send({address}, cancelled, [=](const HttpReply&) { ADD_FAILURE() << address << " was cancelled"; });
  }
  drain(http);
  EXPECT_EQ(followUp, "next");
}

}  // namespace
