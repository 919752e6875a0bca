#pragma once

#include <string>
#include <string_view>

namespace dromvel {

class IFLogger;

/// Gives a long-lived object an active flag and log lines under its name.
class BaseClass {
 public:
  /// The logger, if any, must outlive the object.
  explicit BaseClass(std::string name, bool enableDebugLog = false, IFLogger* logger = nullptr);
  BaseClass(const BaseClass&) = delete;
  BaseClass& operator=(const BaseClass&) = delete;
  virtual ~BaseClass() = default;

  virtual void exit();
  virtual void onActivate();
  virtual void onDeactivate();
  void setLogger(IFLogger* value) { logger = value; }
  void setDebugLogEnabled() { isEnabledDebugLog = true; }
  void setDebugLogDisabled() { isEnabledDebugLog = false; }

 protected:
  /// Writes only while the debug switch is on.
  void logDebug(std::string_view text) const;
  void logInfo(std::string_view text) const;
  void logWarning(std::string_view text) const;
  void logError(std::string_view text) const;

  const std::string name;
  bool isActive = true;
  bool isEnabledDebugLog;
  IFLogger* logger;
};

}  // namespace dromvel
