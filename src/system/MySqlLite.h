#pragma once

#include <memory>
#include <string>

#include "platform/Lifetime.h"
#include "system/BaseSharedObject.h"
#include "system/OneSQL.h"

class SaveTransfer;

/// The save store, kept in one SQLite table with a row for each key.
class MySqlLite : public BaseSharedObject {
 public:
  /// Opens the store, which the main object then owns. If it cannot be opened, an error panel covers the game and
  /// `data` is empty.
  static std::unique_ptr<MySqlLite> getLocal(const std::string& appPrefix);

  explicit MySqlLite(const std::string& appPrefix);
  ~MySqlLite() override;

  bool flush() override;
  void flushSoon() override;
  bool backupEXE() override;
  void sendSaveData(SendAnswer res_func) override;
  void sendSaveCan(const std::string& savekey, const std::string& rand_id, Answer res_func) override;
  void getSaveData(const std::string& savekey, const std::string& rand_id, Answer res_func) override;

 private:
  /// The keys that changed since they were last loaded or written, encoded.
  std::vector<OneSQL::Change> changes();

  std::unique_ptr<OneSQL> oneSQL;
  std::unique_ptr<SaveTransfer> transfer;
  /// Each key as it was last loaded or written.
  SaveMap dataLast;
  platform::Lifetime lifetime;
};
