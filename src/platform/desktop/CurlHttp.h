#pragma once

#include <list>
#include <memory>

#include "platform/Http.h"

namespace platform {

/// Real requests. Certificates and host names are checked, and a redirect never leaves HTTPS.
class CurlHttp : public Http {
 public:
  /// `caFile` takes the place of the system's certificate authorities, unless it is empty.
  explicit CurlHttp(std::string caFile = "");
  ~CurlHttp() override;

  void send(HttpRequest request, const Watch& owner, Handler done) override;
  void poll() override;
  bool busy() const override;

 private:
  struct Transfer;
  void start(Transfer& transfer, const HttpRequest& request);
  void collectResults();

  std::string caFile;
  std::shared_ptr<void> multi;
  std::list<Transfer> transfers;
};

}  // namespace platform
