#pragma once

#include <functional>
#include <string>

#include "dromvel/core/BaseClass.h"
#include "dromvel/core/IFDisposable.h"
#include "platform/Lifetime.h"
#include "system/SaveValue.h"

class Main;

/// The base of the application's services: it adds the main object and the save store.
class SystemBaseClass : public dromvel::BaseClass, public dromvel::IFDisposable {
 public:
  explicit SystemBaseClass(std::string name, bool enableDebugLog = false, dromvel::IFLogger* logger = nullptr);

  /// Also cancels what is tied to `life`.
  void dispose() override;
  void exit() override;

 protected:
  static constexpr const char* UNSUPPORTED = "この端末はサポートされていません。";

  static std::string flagText(bool flag) { return flag ? "true" : "false"; }
  /// For the log. A platform service is null where it is not supported.
  static std::string versionOf(const auto* service) { return service ? service->version() : "unsupported"; }
  /// Forgets a stored callback and then calls it, so that it may store the next one.
  static void callOnce(std::function<void()>& callback);

  /// The default stands for a key that is absent or null.
  SaveValue getFromDB(std::string_view key, SaveValue defaultValue = nullptr) const;
  void setForDB(const std::string& key, SaveValue value, bool flush = false);
  void flushDB();
  /// The same for a change made in play: committed while the game goes on, and waited for by the next frame.
  void flushDBSoon();

  Main* main;  ///< Null once disposed.
  bool isDisposed = false;
  bool isSupportedPlatform = true;
  /// Ties listeners, timers and replies to this service.
  platform::Lifetime life;
};
