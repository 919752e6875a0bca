/*
 * Tracks whether an object is active and sends its log lines to the platform log, then to the
 * optional logger.
 */
#include "dromvel/core/BaseClass.h"

#include "dromvel/core/IFLogger.h"
#include "dromvel/core/Log.h"

namespace dromvel {

BaseClass::BaseClass(std::string name, bool enableDebugLog, IFLogger* logger)
    : name(std::move(name)), isEnabledDebugLog(enableDebugLog), logger(logger) {}

void BaseClass::exit() { logDebug("exit()"); }

// An override has to call this version, or isActive keeps its old value; the same holds for
// onDeactivate.
void BaseClass::onActivate() {
  logDebug("onActivate()");
  isActive = true;
}

void BaseClass::onDeactivate() {
  logDebug("onDeactivate()");
  isActive = false;
}

void BaseClass::logDebug(std::string_view text) const {
  // Goes through logInfo, so a debug line carries no marker of its own.
  if (isEnabledDebugLog) logInfo(text);
}

void BaseClass::logInfo(std::string_view text) const {
  Log::logInfo(name, text);
  if (logger) logger->info(text, name);
}

void BaseClass::logWarning(std::string_view text) const {
  Log::logWarning(name, text);
  if (logger) logger->warning(text, name);
}

void BaseClass::logError(std::string_view text) const {
  Log::logError(name, text);
  if (logger) logger->error(text, name);
}

}  // namespace dromvel
