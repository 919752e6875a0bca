#pragma once

#include <optional>

#include "system/BaseSharedObject.h"
#include "system/MyHTTP.h"

class OneSQL;

/// Moves the save between devices through the maker's server. An operation that is started while another runs fails at
/// once and changes nothing.
class SaveTransfer {
 public:
  struct Codes {
    std::string savekey;
    std::string rand_id;
  };

  SaveTransfer(BaseSharedObject& store, OneSQL& files);

  /// Has codes issued, writes them into the save and uploads that.
  void send(const BaseSharedObject::SendAnswer& answer);
  void cancel(const Codes& codes, const BaseSharedObject::Answer& answer);
  /// Downloads a save, verifies it, has the server confirm it, and only then replaces the local one.
  void import(const Codes& codes, const BaseSharedObject::Answer& answer);

 private:
  /// Empty unless the server accepted the request.
  using Reply = std::optional<MyHTTP::Fields>;

  static std::optional<Codes> codesOf(Reply reply);
  void post(const std::string& path, MyHTTP::Fields fields, const std::function<void(Reply)>& then);
  void post(const std::string& path, const Codes& codes, MyHTTP::Fields fields, const std::function<void(Reply)>& then);
  bool storeCodes(const Codes& codes);
  void upload(const Codes& codes, const BaseSharedObject::SendAnswer& answer);
  void checkAndSwap(const Codes& codes, const std::string& bytes, const BaseSharedObject::Answer& answer);

  BaseSharedObject& store;
  OneSQL& files;
  MyHTTP myHTTP;
};
