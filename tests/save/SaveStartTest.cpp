#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Main.h"
#include "drive/Search.h"
#include "lib/Pro.h"
#include "runtime/TextField.h"
#include "save/FailingDisk.h"
#include "support/GameTest.h"
#include "system/BaseSharedObject.h"
#include "system/SaveData/SqlConnection.h"
#include "system/SceneController.h"

namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::HasSubstr;
using Fault = FailingDisk::Fault;

std::string bytesOf(const fs::path& file) {
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

void overwrite(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

/// The whole game on its save, started again after each fault.
class SaveStartTest : public GameTest {
 protected:
  fs::path storage() const { return machine.paths.storage; }
  fs::path working() const { return storage() / "tamrickDB.db"; }
  fs::path backup() const { return storage() / "tamrickDB_BACKUP.db"; }

  void wipe() {
    kill();
    fs::remove_all(storage());
    fs::create_directory(storage());
  }
  void clear(int row) {
    main().pro->setStageSelectNo(row);
    main().pro->setEndFlg("CLEAR1");
    main().pro->_loop();
  }
  /// Which refreshes the backup.
  void switchTo(SceneClass scene) {
    main().sceneController->toScene(scene);
    untilScene(scene);
  }
  void startAtTheTitle() {
    start();
    untilScene(SceneClass::TitleScene);
  }
  void startFromTheBackupAlone() {
    kill();
    fs::remove(working());
    startAtTheTitle();
  }
  /// Row 1 is cleared and backed up, and no game runs; backToRowOneCleared() puts the folder back so.
  void keepRowOneCleared() {
    wipe();
    startInScene(SceneClass::SelectScene);
    clear(1);
    switchTo(SceneClass::TitleScene);
    kill();
    fs::remove_all(snapshot);
    fs::copy(storage(), snapshot);
  }
  void backToRowOneCleared() {
    wipe();
    fs::copy(snapshot, storage());
  }
  ~SaveStartTest() override {
    fs::remove_all(snapshot);
    fs::remove(elsewhere);
  }
  /// A digit for each of the first rows: 1 if it is cleared.
  std::string cleared(int rows = 3) {
    std::string digits;
    for (int row = 1; row <= rows; ++row) digits += main().pro->isCleared(row) ? '1' : '0';
    return digits;
  }
  /// Rows 1 and 2 are cleared in the backup, and row 3 also in the save. No game runs afterwards.
  void saveTwoCopies() {
    wipe();
    startInScene(SceneClass::SelectScene);
    clear(1);
    clear(2);
    switchTo(SceneClass::TitleScene);
    clear(3);
    kill();
  }
  /// What the save's panel says, while it is shown.
  std::string panel() {
    const auto found = drive::findAll(world().root(), "errorPanel.textF");
    return found.empty() ? "" : dynamic_cast<runtime::TextField&>(*found.front()).text();
  }
  /// Whether the title takes taps.
  bool titleIsOpen() {
    const auto panels = drive::findAll(world().root(), "errorPanel");
    return panels.empty() || !world().targetAt({320, 800})->isUnder(*panels.front());
  }
  const fs::path snapshot = storage().string() + "-kept", elsewhere = storage().string() + "-elsewhere.db";

  /// Leaves beside `save` the journal of a transaction on `database` that a kill stopped after some pages were written,
  /// with `scribbled` bytes of it overwritten from its middle on. A database that does not exist yet is made; the save
  /// itself is left as the kill would have left it.
  void leaveJournal(const fs::path& database, const fs::path& save, std::size_t scribbled = 0) {
    const fs::path twin = storage() / "twin.db";
    if (fs::exists(database)) fs::copy_file(database, twin);
    {
      SqlConnection connection(twin, SqlConnection::Mode::ReadWriteCreate);
      connection.execute("CREATE TABLE IF NOT EXISTS etc_data_tamrick (key TEXT PRIMARY KEY, value TEXT, type TEXT)");
      // So few pages fit in the cache that the transaction writes into the file before it ends.
      connection.execute("PRAGMA cache_size = 1");
      connection.execute("BEGIN");
      connection.execute("UPDATE etc_data_tamrick SET value = '', type = 'A' WHERE key = 'stageStatArr'");
      connection.execute(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
          "INSERT INTO etc_data_tamrick SELECT 'pad' || i, hex(randomblob(400)), 'P' FROM n");
      if (database == save) fs::copy_file(twin, save, fs::copy_options::overwrite_existing);
      std::string journal = bytesOf(twin.string() + "-journal");
      if (scribbled) journal.replace(journal.size() / 2, scribbled, scribbled, 'x');
      overwrite(save.string() + "-journal", journal);
      connection.execute("ROLLBACK");
    }
    fs::remove(twin);
  }

  std::vector<std::string> files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(storage())) names.push_back(entry.path().filename());
    return names;
  }
  void sql(const std::string& statement) {
    SqlConnection(working(), SqlConnection::Mode::ReadWriteCreate).execute(statement);
  }
};

TEST_F(SaveStartTest, ADamagedSaveGivesWayToASoundBackupAndOtherwiseASetAsideAndANewGame) {
  const auto scribble = [&](std::size_t count) {
    std::string bytes = bytesOf(working());
    overwrite(working(), bytes.replace(bytes.size() / 2, count, count, 'x'));
  };
  const struct {
    const char* name;
    std::function<void()> damage;
    const char* progress;
    long setAside = 0;
  } cases[] = {
      {"missing", [&] { fs::remove(working()); }, "110"},
      {"emptied", [&] { overwrite(working(), ""); }, "110"},
      {"without rows", [&] { sql("DELETE FROM etc_data_tamrick"); }, "110"},
      {"truncated", [&] { fs::resize_file(working(), fs::file_size(working()) / 2); }, "110", 1},
      {"scribbled", [&] { scribble(1000); }, "110", 1},
      {"progress of an unknown type", [&] { sql("UPDATE etc_data_tamrick SET type = 'X' WHERE key = 'stageStatArr'"); },
       "110", 1},
      {"progress that is NULL", [&] { sql("UPDATE etc_data_tamrick SET value = NULL WHERE key = 'stickerKaihoArr'"); },
       "110", 1},
      {"progress that is not UTF-8",
       [&] { sql("UPDATE etc_data_tamrick SET value = CAST(x'350aff0a' AS TEXT) WHERE key = 'stageStatArr'"); }, "110",
       1},
      {"a folder in its place", [&] { fs::remove(working()), fs::create_directory(working()); }, "110", 1},
      {"both damaged", [&] { scribble(1000), overwrite(backup(), "damaged"); }, "000", 2},
      {"a folder in its place and no backup",
       [&] { fs::remove(working()), fs::remove(backup()), fs::create_directory(working()); }, "000", 1},
      {"a link to a save elsewhere",
       [&] { fs::rename(working(), elsewhere), fs::create_symlink(elsewhere, working()); }, "110", 1},
      {"a link to nothing", [&] { fs::remove(working()), fs::create_symlink(elsewhere, working()); }, "110", 1},
      {"a link to itself", [&] { fs::remove(working()), fs::create_symlink(working().filename(), working()); }, "110",
       1},
      {"a journal of another database beside it", [&] { leaveJournal(storage() / "other.db", working()); }, "110"},
      {"its own journal, damaged", [&] { leaveJournal(working(), working(), 1000); }, "111"},
      {"missing, and the backup damaged", [&] { fs::remove(working()), overwrite(backup(), "damaged"); }, "000", 1},
      {"emptied, and the backup damaged", [&] { overwrite(working(), ""), overwrite(backup(), "damaged"); }, "000", 1},
  };
  for (const auto& [name, damage, progress, setAside] : cases) {
    SCOPED_TRACE(name);
    saveTwoCopies();
    damage();
    // Only what it holds tells the damage, not its date.
    if (std::error_code loop; fs::is_regular_file(working(), loop) && fs::exists(backup())) {
      fs::last_write_time(working(), fs::last_write_time(backup()));
    }
    const bool newGame = std::string(progress) == "000";
    startAtTheTitle();
    EXPECT_EQ(cleared(), progress);
    if (newGame) {
      EXPECT_THAT(panel(), HasSubstr(machine.paths.storage));
      EXPECT_EQ(machine.log().count("はじめから遊べるようにしました"), 1);
      tap("errBtn");
    }
    EXPECT_EQ(panel(), "");
    EXPECT_TRUE(titleIsOpen());
    EXPECT_EQ(
        std::ranges::count_if(files(), [](const std::string& file) { return file.find("_unreadable_") != file.npos; }),
        setAside);

    // What was restored stays, also in the backup after the next switch.
    switchTo(SceneClass::SelectScene);
    startFromTheBackupAlone();
    EXPECT_EQ(panel(), "");
    EXPECT_EQ(cleared(), progress);
    machine.log().lines.clear();
  }
}

TEST_F(SaveStartTest, KilledAnywhereInAClearAndItsSceneSwitchKeepsEachCommitAndLeavesNothingBehind) {
  keepRowOneCleared();
  for (int nth = 1;; ++nth) {
    SCOPED_TRACE("killed at call " + std::to_string(nth));
    backToRowOneCleared();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      startAtTheTitle();
      const FailingDisk disk(Fault::Killed, nth);
      clear(2);
      switchTo(SceneClass::SelectScene);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    ASSERT_TRUE(finished ? nth > 5 : WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    startAtTheTitle();
    EXPECT_EQ(panel(), "");
    const std::string saved = cleared(2);
    EXPECT_THAT(saved, AnyOf(finished ? "11" : "10", "11"));
    // A journal killed before it was synced begins with zeros; SQLite knows that it holds nothing.
    EXPECT_THAT(files(),
                AnyOf(testing::UnorderedElementsAre("tamrickDB.db", "tamrickDB_BACKUP.db"),
                      testing::UnorderedElementsAre("tamrickDB.db", "tamrickDB_BACKUP.db", "tamrickDB.db-journal")));
    if (fs::exists(working().string() + "-journal")) {
      EXPECT_EQ(bytesOf(working().string() + "-journal").at(0), '\0');
    }
    startFromTheBackupAlone();
    EXPECT_THAT(cleared(2), AnyOf(finished ? "11" : "10", saved));
    kill();
    if (finished) break;
  }
}

TEST_F(SaveStartTest, AFailureAnywhereInAClearAndItsSceneSwitchIsSaidOrLoggedAndTheBackupCatchesUp) {
  keepRowOneCleared();
  for (const Fault fault : {Fault::Once, Fault::Full}) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE((fault == Fault::Once ? "error at call " : "full from call ") + std::to_string(nth));
      backToRowOneCleared();
      startAtTheTitle();
      machine.log().lines.clear();
      std::optional<FailingDisk> disk(std::in_place, fault, nth);
      clear(2);
      switchTo(SceneClass::SelectScene);
      const bool struck = disk->struck();
      const std::vector<std::string> calls = disk->calls;
      disk.reset();
      // SQLite passes over a failed sync of the folder once it has made its journal, and writes on. What it syncs
      // after the journal has gone is what makes a commit last.
      const bool passedOver =
          struck && calls.at(nth - 1) == "sync FOLDER" && std::ssize(calls) > nth && calls.at(nth).starts_with("write");
      const bool stopped = !panel().empty();
      if (stopped) {
        EXPECT_THAT(panel(), HasSubstr("データの書き込みに失敗しました"));
      }
      if (struck && !passedOver) {
        EXPECT_GT(machine.log().count("<ERROR>"), 0);
      }
      switchTo(SceneClass::TitleScene);
      startFromTheBackupAlone();
      EXPECT_EQ(cleared(2), stopped ? "10" : "11");
      if (!struck) break;
    }
  }
}

TEST_F(SaveStartTest, AFlushThatFailsAtQuitIsLogged) {
  startAtTheTitle();
  main().so->data.set("lastStageNo", 7);
  {
    const FailingDisk disk(Fault::Full, 1);
    quit();
  }
  EXPECT_EQ(machine.log().count("exit() @ セーブデータを保存できませんでした。"), 1);
}

}  // namespace
