#include "server/StandInServer.h"

#include <glib.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <mutex>
#include <stdexcept>

namespace {

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr long VALID_SECONDS = 30 * 24 * 3600;

template <typename T>
std::unique_ptr<T, void (*)(T*)> own(T* object, void (*release)(T*)) {
  if (!object) throw std::runtime_error("cannot make a certificate");
  return {object, release};
}

auto makeCertificate(EVP_PKEY& key, const std::string& subject) {
  auto certificate = own(X509_new(), X509_free);
  X509* made = certificate.get();
  X509_set_version(made, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(made), 1);
  X509_gmtime_adj(X509_getm_notBefore(made), -VALID_SECONDS);
  X509_gmtime_adj(X509_getm_notAfter(made), VALID_SECONDS);
  X509_set_pubkey(made, &key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("stand-in"), -1, -1, 0);
  X509_set_issuer_name(made, X509_get_subject_name(made));
  const auto name =
      own(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subject.c_str()), X509_EXTENSION_free);
  X509_add_ext(made, name.get(), -1);
  X509_sign(made, &key, EVP_sha256());
  return certificate;
}

std::string toPem(X509& certificate) {
  const auto memory = own(BIO_new(BIO_s_mem()), BIO_free_all);
  PEM_write_bio_X509(memory.get(), &certificate);
  char* text = nullptr;
  const long size = BIO_get_mem_data(memory.get(), &text);
  return {text, text + size};
}

StandInServer::Fields fieldsOf(const httplib::Request& request, const std::string& body) {
  httplib::Params params = request.params;
  httplib::detail::parse_query_text(body, params);
  return {params.begin(), params.end()};
}

void sendFlood(const StandInServer::Flood& flood, httplib::Response& response) {
  static constexpr std::size_t PIECE = 64 * 1024;
  const auto piece = [flood](std::size_t offset, httplib::DataSink& sink) {
    std::string bytes = offset < flood.head.size() ? flood.head.substr(offset, PIECE) : "";
    bytes.resize(std::min(PIECE, flood.size - offset), flood.fill);
    if (!sink.write(bytes.data(), bytes.size())) return false;
    *flood.sent += bytes.size();
    if (offset + bytes.size() == flood.size && !flood.announced) sink.done();
    return true;
  };
  if (flood.announced) {
    response.set_content_provider(
        flood.size, "text/plain",
        [piece](std::size_t offset, std::size_t, httplib::DataSink& sink) { return piece(offset, sink); });
  } else {
    response.set_chunked_content_provider("text/plain", piece);
  }
}

/// Reads the body itself: the library refuses to read a form as large as a save.
void onPost(httplib::SSLServer& server, const std::string& path,
            const std::function<void(const httplib::Request&, const std::string&, httplib::Response&)>& answer) {
  server.Post(
      path, [answer](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read) {
        std::string body;
        read([&](const char* data, std::size_t size) { return body.append(data, size), true; });
        answer(request, body, response);
      });
}

}  // namespace

StandInServer::StandInServer(const Endpoints& endpoints, int wantedPort, const std::string& subject,
                             const Floods& floods) {
  const auto key = own(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const auto made = makeCertificate(*key, subject);
  certificate = toPem(*made);
  server = std::make_unique<httplib::SSLServer>(made.get(), key.get());
  server->set_keep_alive_max_count(1);

  // The first handler of a path wins.
  for (const auto& [path, flood] : floods) {
    server->Get(path, [flood](const httplib::Request&, httplib::Response& response) { sendFlood(flood, response); });
    onPost(*server, path, [flood](const httplib::Request&, const std::string&, httplib::Response& response) {
      sendFlood(flood, response);
    });
  }
  const auto turn = std::make_shared<std::mutex>();
  for (const auto& [path, endpoint] : endpoints) {
    const auto answer = [turn, endpoint = endpoint](const httplib::Request& request, const std::string& body,
                                                    httplib::Response& response) {
      const std::lock_guard lock(*turn);
      response.set_content(endpoint(fieldsOf(request, body)), "text/plain; charset=utf-8");
    };
    server->Get(path, [answer](const httplib::Request& request, httplib::Response& response) {
      answer(request, "", response);
    });
    onPost(*server, path, answer);
  }

  port = wantedPort == 0 ? server->bind_to_any_port(LOOPBACK) : wantedPort;
  if (port < 0 || (wantedPort != 0 && !server->bind_to_port(LOOPBACK, port))) throw std::runtime_error("cannot listen");
  thread = std::thread([this] { server->listen_after_bind(); });
  // A stop that comes before the server runs is lost.
  while (!server->is_running()) std::this_thread::yield();
}

StandInServer::~StandInServer() {
  server->stop();
  thread.join();
}

void StandInServer::writeCertificate(const std::string& path) const {
  if (!(std::ofstream(path) << certificate << std::flush)) throw std::runtime_error("cannot write " + path);
}

std::string StandInServer::encodeForm(const Fields& fields) {
  std::string body;
  for (const auto& [name, value] : fields) {
    const std::unique_ptr<char, decltype(&g_free)> escaped(g_uri_escape_string(value.c_str(), nullptr, false), g_free);
    body += (body.empty() ? "" : "&") + name + "=" + escaped.get();
  }
  return body;
}
