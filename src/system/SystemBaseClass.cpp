/*
 * Gives services guarded access to the save store through the main object. dispose() clears that
 * pointer, after which reads give the default and writes and flushes do nothing.
 */
#include "system/SystemBaseClass.h"

#include <utility>

#include "Main.h"
#include "system/BaseSharedObject.h"

SystemBaseClass::SystemBaseClass(std::string name, bool enableDebugLog, dromvel::IFLogger* logger)
    : BaseClass(std::move(name), enableDebugLog, logger), main(Main::getInstance()) {}

void SystemBaseClass::dispose() {
  main = nullptr;
  isDisposed = true;
  life.renew();
}

void SystemBaseClass::exit() {
  dispose();
  BaseClass::exit();
}

void SystemBaseClass::callOnce(std::function<void()>& callback) {
  // The member is emptied before the call, so a callback stored during the call is kept. An empty
  // one is skipped.
  if (const auto call = std::exchange(callback, nullptr)) call();
}

SaveValue SystemBaseClass::getFromDB(std::string_view key, SaveValue defaultValue) const {
  // Only null gives way to the default: a stored 0, false or empty text is returned as it is.
  if (!main || main->so->data.get(key).isNull()) return defaultValue;
  return main->so->data.get(key);
}

void SystemBaseClass::setForDB(const std::string& key, SaveValue value, bool flush) {
  if (!main) return;
  main->so->data.set(key, std::move(value));
  if (flush) flushDB();
}

void SystemBaseClass::flushDB() {
  if (main) main->so->flush();
}

void SystemBaseClass::flushDBSoon() {
  if (main) main->so->flushSoon();
}
