#pragma once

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

  /// Port 0 takes a free one. The certificate is valid for `subject`, an X.509 alternative name. Throws on failure.
  explicit StandInServer(const Endpoints& endpoints, int port = 0, const std::string& subject = "IP:127.0.0.1");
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
