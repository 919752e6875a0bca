#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "platform/fake/FakePlatform.h"
#include "runtime/Runtime.h"
#include "system/MySqlLite.h"
#include "system/SaveData/SqlConnection.h"

/// From now on the machine's requests really go out, through the desktop client. An empty `caFile` trusts the system's
/// authorities.
void sendForReal(platform::FakeHttp& http, const std::string& caFile);
std::string bytesOf(const std::filesystem::path& file);
/// In place, as damage would.
void overwrite(const std::filesystem::path& file, const std::string& bytes);

/// The save store on real files, without the rest of the game.
class StoreTest : public testing::Test {
 protected:
  struct Codes {
    std::string savekey, rand_id;
  };

  StoreTest();

  /// Ends the store, if there is one, and opens it again.
  void open();
  /// Ends the store and empties its folder.
  void wipe();
  /// Sets several keys, which fill several pages.
  void setLevel(int level);
  /// Sets them and flushes.
  bool saveLevel(int level);
  /// The level that all those keys agree on: 0 for none, -1 if they do not.
  int level() const;

  std::filesystem::path storage() const { return machine.paths.storage; }
  std::filesystem::path working() const { return machine.paths.storage + "/tamrickDB.db"; }
  std::filesystem::path backup() const { return machine.paths.storage + "/tamrickDB_BACKUP.db"; }
  std::filesystem::path temporary() const { return machine.paths.storage + "/tamrickDB.dbtmp"; }
  SqlRows sql(const std::string& statement) const;

  /// The error panel's message; empty while there is none.
  std::string panel();
  void pressPanelButton();

  /// Runs time until there has been an answer, and checks that there is only one.
  void await(const int& answers);
  std::optional<Codes> send();
  bool import(const Codes& codes = {"abcd1234", "wxyz"});
  /// Has the server accept everything, under import()'s default codes.
  void serveTransfer(const std::string& database = "");
  /// What a device at this level uploads. Ends with wipe().
  std::string uploadOfLevel(int level);

  platform::FakePlatform machine;
  runtime::Runtime world{machine.paths.storage};
  std::unique_ptr<MySqlLite> so;
};
