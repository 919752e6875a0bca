#pragma once

#include <functional>
#include <string>

#include "system/SaveValue.h"

/// The save store as the game sees it: a map, and flush() to make it last. Whoever changes keys flushes.
class BaseSharedObject {
 public:
  using Answer = std::function<void(bool ok)>;
  /// The codes are empty unless ok.
  using SendAnswer = std::function<void(bool ok, const std::string& savekey, const std::string& rand_id)>;

  virtual ~BaseSharedObject() = default;

  /// Writes the keys that changed, all or none. False if they were not written.
  virtual bool flush() = 0;
  /// The same for a change made in play: the game goes on while the disk keeps it, and the next frame or whatever is
  /// next asked of the store waits for that, and tells a failure as flush() does.
  virtual void flushSoon() { flush(); }
  /// Copies the save to its backup if it was written since the last copy. False if the backup is not up to date.
  virtual bool backupEXE() = 0;

  // Moving the save to another device. Each answers exactly once, unless the store ends first.
  virtual void sendSaveData(SendAnswer res_func) = 0;
  virtual void sendSaveCan(const std::string& savekey, const std::string& rand_id, Answer res_func) = 0;
  virtual void getSaveData(const std::string& savekey, const std::string& rand_id, Answer res_func) = 0;

  SaveMap data;
  /// Asked of every value of an imported save: whether the game could have stored it under that key.
  std::function<bool(const std::string& key, const SaveValue& value)> fitsTheGame =
      [](const std::string&, const SaveValue&) { return true; };
  /// An imported save has replaced the file and waits for the restart; until then every flush is refused.
  bool torikomiSaikidou = false;
};
