#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
}

/// Stands in for the maker's server: HTTPS on loopback, under a certificate that it makes for itself. It serves from
/// construction to destruction, on a thread of its own, one request at a time.
class StandInServer {
 public:
  /// The fields of the query and of a form-encoded body.
  using Fields = std::map<std::string, std::string>;
  /// Gives the body of the reply.
  using Endpoint = std::function<std::string(Fields)>;
  /// By path, as "/ikou_ver2/save_get.php". Any other path is answered with 404.
  using Endpoints = std::map<std::string, Endpoint>;
  /// A reply too large to be held: `head`, then `fill` up to `size` bytes, made as it is sent. Its length is announced
  /// up front, or it comes in chunks. It stops when the client hangs up.
  struct Flood {
    std::string head;
    char fill = 'A';
    std::size_t size = 0;
    bool announced = true;
    /// How much of it has been handed to the connection so far.
    std::shared_ptr<std::atomic<std::size_t>> sent = std::make_shared<std::atomic<std::size_t>>(0);
  };
  using Floods = std::map<std::string, Flood>;

  /// Port 0 takes a free one. The certificate is valid for `subject`, an X.509 alternative name. Throws on failure.
  explicit StandInServer(const Endpoints& endpoints, int port = 0, const std::string& subject = "IP:127.0.0.1",
                         const Floods& floods = {});
  ~StandInServer();

  /// The value for the game's `domain` setting.
  std::string domain() const { return "127.0.0.1:" + std::to_string(port); }
  /// Writes the file for the game's `caFile` setting. Throws on failure.
  void writeCertificate(const std::string& path) const;

  static std::string encodeForm(const Fields& fields);

 private:
  std::string certificate;
  std::unique_ptr<httplib::SSLServer> server;
  int port;
  std::thread thread;
};

/// The save transfer. Saves are held in memory, and a completed one can still be cancelled.
StandInServer::Endpoints transferEndpoints();
/// The web API and the pages: fixed answers with ads and attribution on, and no version under store review.
StandInServer::Endpoints serviceEndpoints();
/// Everything that the stand-in speaks.
StandInServer::Endpoints allEndpoints();
