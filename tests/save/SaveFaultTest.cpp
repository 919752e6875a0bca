/*
 * Runs the save store on a disk that fails, fills up, refuses writes or kills the process, and on
 * save files damaged by hand, then checks what the next start finds. The level read after open()
 * tells where the data came from: startAtLevel2() leaves 2 in the save and 1 in the backup, and 0
 * means a new game. killEverywhere() and failEverywhere() repeat one piece of work with the fault
 * moved on by one disk call a round, until a round gets through untouched. backupLevel() writes
 * the backup over the save, so a check has to read what it wants from the save first.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "save/FailingDisk.h"
#include "save/StoreTest.h"
#include "system/SaveData/Migration.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using Fault = FailingDisk::Fault;

const auto WRITE_FAILED = HasSubstr("データの書き込みに失敗しました");
const auto LOAD_FAILED = HasSubstr("セーブデータの読み込みに失敗しました");

class SaveFaultTest : public StoreTest {
 protected:
  /// Level 2 is saved, and level 1 is in the backup.
  void startAtLevel2() {
    // The backup has to be made between the two saves: that is what gives the two files different
    // levels, so that a later read can tell them apart.
    wipe();
    open();
    saveLevel(1);
    so->backupEXE();
    saveLevel(2);
  }

  // Reads the backup by putting its bytes in the save's place and starting on them. The save is
  // lost by this, and `so` is a new store afterwards.
  int backupLevel() {
    so.reset();
    // A journal left beside the save belongs to the old bytes; SQLite could roll it back into the
    // copied ones.
    fs::remove(working().string() + "-journal");
    overwrite(working(), bytesOf(backup()));
    open();
    return level();
  }

  /// Kills a process at each disk call of `work` in turn, until one gets through. `work` starts with the store closed.
  void killEverywhere(const std::function<void()>& prepare, const std::function<void()>& work,
                      const std::function<void(bool finished)>& check) {
    // The count starts at 1 and has no upper bound: the loop ends with the first child that exits
    // by itself, having made fewer than `nth` disk calls.
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE("killed at call " + std::to_string(nth));
      prepare();
      // An SQLite connection must not be carried across a fork, so the store is closed first and
      // `work` opens its own in the child.
      so.reset();
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // Made in the child alone, so the parent's own disk calls, in prepare() and check(), go
        // through.
        const FailingDisk disk(Fault::Killed, nth);
        work();
        // Leaves without running destructors, so the store is not closed in an orderly way even
        // when `work` gets through. What `work` wants on the disk it has to have written itself.
        _exit(0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      const bool finished = status == 0;
      // A child that got through before the sixth round would mean that `work` hardly touched the
      // disk and the test proved little. Any end other than exit code 0 or SIGKILL, such as a
      // crash, fails here too.
      ASSERT_TRUE(finished ? nth > 5 : WTERMSIG(status) == SIGKILL);
      // This is the start after the kill, and it has to put things right without telling the
      // player anything.
      open();
      EXPECT_EQ(panel(), "");
      check(finished);
      if (finished) return;
    }
  }

  /// Fails each disk call of `work` in turn, starting from level 2.
  void failEverywhere(const std::function<bool()>& work, const std::function<void(bool reportedOk)>& check) {
    // Once fails a single call and lets the later ones through; Full fails that call and those
    // after it.
    for (const Fault fault : {Fault::Once, Fault::Full}) {
      int failures = 0;
      for (int nth = 1;; ++nth) {
        SCOPED_TRACE((fault == Fault::Once ? "error at call " : "full from call ") + std::to_string(nth));
        startAtLevel2();
        // Held in an optional so that the fault can be lifted before check() runs, while the store
        // that met it is still open. Checks can then see whether it goes on refusing on a disk
        // that works again.
        std::optional<FailingDisk> disk(std::in_place, fault, nth);
        const bool ok = work();
        const bool struck = disk->struck();
        // With nth = 4 these are the first three calls. In the last round fewer than `nth` were
        // made, so the count is capped and the list holds them all.
        callsBefore.assign(disk->calls.begin(), disk->calls.begin() + std::min<int>(nth - 1, disk->calls.size()));
        disk.reset();
        failures += !ok;
        check(ok);
        // An unstruck disk means that `work` ended before its nth call. That round ran without a
        // fault, so it has to succeed, and it closes the loop for this kind of fault.
        if (struck) continue;
        EXPECT_TRUE(ok);
        break;
      }
      // Guards the test itself: if hardly any fault made `work` report a failure, the faults would
      // not be reaching it.
      EXPECT_GT(failures, 2);
    }
  }

  /// The bytes of each save set aside, in the order of their names.
  std::vector<std::string> unreadable() const {
    // A directory is listed in no particular order, so the map sorts by path. A backup set aside
    // has a different prefix and is not counted.
    std::map<fs::path, std::string> kept;
    for (const auto& entry : fs::directory_iterator(storage())) {
      if (entry.path().filename().string().starts_with("tamrickDB_unreadable_")) kept[entry.path()] = bytesOf(entry);
    }
    std::vector<std::string> bytes;
    for (const auto& [name, held] : kept) bytes.push_back(held);
    return bytes;
  }

  /// In failEverywhere's check: the calls before the first that went wrong.
  std::vector<std::string> callsBefore;
};

TEST_F(SaveFaultTest, KilledInTheFirstStart) {
  // Whatever a killed first start left in the folder, the next one must be able to save on it.
  killEverywhere([&] { wipe(); }, [&] { open(); }, [&](bool) { EXPECT_TRUE(saveLevel(1)); });
}

TEST_F(SaveFaultTest, KilledInFlushOrBackup) {
  killEverywhere([&] { startAtLevel2(); }, [&] { open(), saveLevel(3), so->backupEXE(); },
                 [&](bool finished) {
                   const int saved = level();
                   // After a finished run both alternatives are 3, so nothing else passes; after a
                   // kill either the old level or the new one may stand, depending on whether the
                   // commit was reached.
                   EXPECT_THAT(saved, AnyOf(finished ? 3 : 2, 3));
                   // The backup is made from what is saved, so it may lag at 1 or match the save,
                   // but not hold a level that the save lacks.
                   EXPECT_THAT(backupLevel(), AnyOf(finished ? 3 : 1, saved));
                 });
}

TEST_F(SaveFaultTest, KilledInTheMigrationOfAnOlderSave) {
  const auto migrate = [&] { Migration::migrate(so->data), so->flush(), so->backupEXE(); };
  // In the order of the keys, as the query sorts them. The query asks for the three old keys as
  // well, so one left behind by the migration would show as an extra row.
  const SqlRows migrated{{"System.KVUserId", "me"}, {"System.LastLaunch", "8"}, {"System.NoAds", "true"}};
  killEverywhere(
      [&] {
        wipe();
        open();
        sql("INSERT INTO etc_data_tamrick VALUES ('lastAppData', '8', 'P'), ('noad', '1', 'P'),"
            "('system_kv_user_id', 'me', 'P')");
        // Which also backs it up.
        open();
      },
      [&] { open(), migrate(); },
      [&](bool) {
        // The backup may be a step behind, in either format; restored, it comes to the same.
        for (const bool restored : {false, true}) {
          SCOPED_TRACE(restored ? "from the backup" : "from the save");
          if (restored) backupLevel();
          migrate();
          EXPECT_EQ(sql("SELECT key, value FROM etc_data_tamrick WHERE key IN ('lastAppData', 'noad', "
                        "'system_kv_user_id', 'System.LastLaunch', 'System.NoAds', 'System.KVUserId') ORDER BY key"),
                    migrated);
        }
      });
}

TEST_F(SaveFaultTest, KilledInImport) {
  serveTransfer(uploadOfLevel(9));
  killEverywhere([&] { startAtLevel2(); }, [&] { open(), import(); },
                 [&](bool finished) {
                   const int saved = level();
                   EXPECT_THAT(saved, AnyOf(finished ? 9 : 2, 9));
                   // With 9 saved the backup must hold 2: the old save is copied there before the
                   // import replaces it. With 2 still saved, the kill may have come before that
                   // copy (1) or after it (2).
                   EXPECT_THAT(backupLevel(), AnyOf(saved == 9 ? 2 : 1, 2));
                 });
}

TEST_F(SaveFaultTest, KilledInRecovery) {
  killEverywhere(
      [&] {
        startAtLevel2();
        overwrite(working(), "damaged");
        // Equal dates count as no newer, so the backup is restored without asking. With a newer
        // damaged save the start would stop at the panel instead.
        fs::last_write_time(working(), fs::last_write_time(backup()));
      },
      [&] { open(); }, [&](bool) { EXPECT_EQ(level(), 1); });
}

TEST_F(SaveFaultTest, AFailedFlushSaysSoAndKeepsTheLastOne) {
  failEverywhere([&] { return saveLevel(3); },
                 [&](bool ok) {
                   if (!ok) {
                     EXPECT_THAT(panel(), WRITE_FAILED);
                     // The disk works again by now, yet the store has to go on refusing until it
                     // is reopened.
                     EXPECT_FALSE(so->flush());
                     EXPECT_FALSE(so->backupEXE());
                   }
                   open();
                   // Once the journal is gone the commit is made, but until the folder is synced it might not outlast
                   // a power loss, so it is not reported as done.
                   const bool journalGone =
                       std::ranges::count(callsBefore, "unlink " + working().string() + "-journal") > 0;
                   // If the journal's unlink went through and the sync after it failed,
                   // saveLevel(3) returned false but 3 is what the next start reads. If the fault
                   // came before the unlink, the journal rolls the save back to 2.
                   EXPECT_EQ(level(), ok || journalGone ? 3 : 2);
                 });
}

// A change made in play is committed on a thread of its own; by the next frame (42 ms on) the game waits for it and
// tells a failure then.
TEST_F(SaveFaultTest, ASaveMadeInPlayIsOnTheDiskByTheNextFrameOrSaysSoThen) {
  failEverywhere(
      [&] {
        setLevel(3);
        so->flushSoon();
        world.advanceTo(world.now() + 42);
        // flushSoon() is given no result to check here; a failed commit shows on the panel once
        // the frame has run, so the panel gives the answer.
        return panel().empty();
      },
      [&](bool ok) {
        if (ok) {
          // Read beside the store: the frame has waited for the commit.
          EXPECT_EQ(sql("SELECT count(*) FROM etc_data_tamrick WHERE value LIKE '3 %'"), SqlRows{{"3"}});
        } else {
          EXPECT_THAT(panel(), WRITE_FAILED);
          EXPECT_FALSE(so->flush());
          EXPECT_FALSE(so->backupEXE());
        }
        open();
        const bool journalGone = std::ranges::count(callsBefore, "unlink " + working().string() + "-journal") > 0;
        EXPECT_EQ(level(), ok || journalGone ? 3 : 2);
      });
}

// As a stage's progress is saved at its end and the mark of its clear sent in the frame after: a kill at any moment
// keeps each save whole or not at all, and the later one only with the one before.
TEST_F(SaveFaultTest, KilledInSavesMadeInPlayOneFrameAfterAnother) {
  killEverywhere([&] { startAtLevel2(); },
                 [&] {
                   open();
                   setLevel(3);
                   so->flushSoon();
                   world.advanceTo(world.now() + 42);
                   so->data.set("d", "4");
                   so->flushSoon();
                   // The child exits without closing the store, so this last frame is what makes a
                   // finished run mean that both saves are on the disk.
                   world.advanceTo(world.now() + 42);
                 },
                 [&](bool finished) {
                   const int saved = level(), later = so->data.get("d").toInt();
                   // Read together before backupLevel() or another open() could change them. A
                   // missing "d" reads as 0, which stands for the second save not being there.
                   EXPECT_THAT(saved, AnyOf(finished ? 3 : 2, 3));
                   EXPECT_THAT(later, AnyOf(finished ? 4 : 0, 4));
                   EXPECT_TRUE(later == 0 || saved == 3) << "the later save kept without the one before";
                 });
}

TEST_F(SaveFaultTest, WhatIsAskedOfTheStoreAfterASaveMadeInPlayWaitsForIt) {
  struct Case {
    std::string what;
    std::function<void()> ask;
    // The level that the backup must hold afterwards: 1, as startAtLevel2() left it, unless `ask`
    // is the backup itself.
    int backupLevel;
  };
  const std::vector<Case> cases{
      {"a flush of a later change",
       [&] {
         so->data.set("d", "4");
         EXPECT_TRUE(so->flush());
       },
       1},
      {"another save made in play",
       [&] {
         so->data.set("d", "4");
         so->flushSoon();
         world.advanceTo(world.now() + 42);
       },
       1},
      {"the backup", [&] { EXPECT_TRUE(so->backupEXE()); }, 3},
      {"the end of the store", [&] { so.reset(); }, 1},
  };
  for (const auto& [what, ask, backedUp] : cases) {
    SCOPED_TRACE(what);
    startAtLevel2();
    setLevel(3);
    so->flushSoon();
    // No frame passes between flushSoon() and this, so it is `ask` that has to wait for the commit
    // under way.
    ask();
    open();
    EXPECT_EQ(level(), 3);
    // Goes by the first letter of the case's name: the two that begin with "a" set "d" to 4, the
    // two that begin with "the" do not. A renamed or added case has to keep to this.
    EXPECT_EQ(so->data.get("d").toInt(), what.starts_with("a") ? 4 : 0);
    EXPECT_EQ(backupLevel(), backedUp);
  }
}

TEST_F(SaveFaultTest, AFailedBackupKeepsTheOldOneIsLoggedAndIsTriedAgain) {
  int errors = 0;
  failEverywhere([&] { return so->backupEXE(); },
                 [&](bool ok) {
                   // The log is not cleared between rounds, so `errors` is a running total over
                   // both kinds of fault, raised by one for each failed backup.
                   EXPECT_EQ(machine.log().count("[OneSQL] <ERROR>"), errors += !ok);
                   // Kept because the retry below replaces the backup; it is put back at the end
                   // to see what the faulty attempt had left.
                   const std::string left = bytesOf(backup());
                   // Unlike a failed flush, a failed backup does not stop the store: a second try
                   // and a later save both have to work.
                   EXPECT_TRUE(so->backupEXE());
                   EXPECT_FALSE(fs::exists(backup().string() + ".new"));
                   EXPECT_EQ(bytesOf(backup()), bytesOf(working()));
                   EXPECT_TRUE(saveLevel(3));
                   overwrite(backup(), left);
                   EXPECT_EQ(backupLevel(), ok ? 2 : 1);
                 });
}

TEST_F(SaveFaultTest, ASendNeverUploadsAnOldSave) {
  serveTransfer();
  std::size_t uploads = 0;
  failEverywhere([&] { return send().has_value(); },
                 [&](bool ok) {
                   // A running total as well: a send that failed must not have uploaded anything,
                   // and one that succeeded exactly one save.
                   EXPECT_EQ(machine.http().sent("save_json").size(), uploads += ok);
                   if (!ok) return;
                   EXPECT_EQ(backupLevel(), 2);
                   // backupLevel() has just started the store on the backup, so this shows that
                   // the key reached the backup too, not just the save.
                   EXPECT_EQ(so->data.get("savekey"), "abcd1234");
                 });
}

TEST_F(SaveFaultTest, AnImportOnAFailingDiskIsWholeOrNotAtAll) {
  serveTransfer(uploadOfLevel(9));
  failEverywhere([&] { return import(); },
                 [&](bool ok) {
                   EXPECT_EQ(so->torikomiSaikidou, ok);
                   // After a finished import the store must refuse to save until it is reopened;
                   // otherwise level 3 would go over the imported 9. After a failed one it must
                   // carry on as before.
                   EXPECT_EQ(saveLevel(3), !ok);
                   open();
                   EXPECT_EQ(level(), ok ? 9 : 3);
                 });
}

TEST_F(SaveFaultTest, ADamagedSaveIsRecoveredUnaskedOnlyIfItIsNoNewerThanTheBackup) {
  const struct {
    const char* name;
    std::function<void()> damage;
    // Whether the damaged file is worth setting aside. An empty file or a table without rows is
    // replaced and not kept.
    bool holdsSomething = true;
  } damages[] = {
      {"garbage", [&] { overwrite(working(), std::string(9000, 'x')); }},
      {"empty", [&] { overwrite(working(), ""); }, false},
      {"truncated", [&] { fs::resize_file(working(), 6000); }},
      {"a page zeroed", [&] { overwrite(working(), bytesOf(working()).replace(4096, 4096, 4096, '\0')); }},
      {"foreign", [&] { fs::remove(working()), sql("CREATE TABLE other (x)"); }},
      {"other columns", [&] { fs::remove(working()), sql("CREATE TABLE etc_data_tamrick (x)"); }},
      {"no rows", [&] { sql("DELETE FROM etc_data_tamrick"); }, false},
      {"progress in an unknown type", [&] { sql("INSERT INTO etc_data_tamrick VALUES ('stageStatArr', '5', 'Q')"); }},
  };
  for (const auto& [name, damage, holdsSomething] : damages) {
    for (const bool newer : {false, true}) {
      SCOPED_TRACE(name + std::string(newer ? ", newer" : ""));
      startAtLevel2();
      so.reset();
      damage();
      // Set after the damage, as writing the file has just given it a new date. The pair differs
      // by one second or not at all, which tests the boundary.
      fs::last_write_time(working(), fs::last_write_time(backup()) + (newer ? 1s : 0s));
      const std::string damaged = bytesOf(working());
      open();
      if (newer) {
        EXPECT_THAT(panel(), LOAD_FAILED);
        // Nothing may be written while the player has not yet chosen, or the damaged save would be
        // lost.
        EXPECT_FALSE(saveLevel(5));
        EXPECT_FALSE(so->backupEXE());
        pressPanelButton();
        EXPECT_THAT(panel(), HasSubstr("復旧に成功しました"));
        // Even after a successful recovery this store stays closed to writes; the player has to
        // start again.
        EXPECT_FALSE(saveLevel(5));
        open();
      }
      EXPECT_EQ(panel(), "");
      EXPECT_EQ(level(), 1);
      // What it held is still there, as it was.
      const auto kept = unreadable();
      // Compared with == inside EXPECT_TRUE so that a failure prints the number of files and not
      // thousands of raw bytes.
      EXPECT_TRUE(kept == (holdsSomething ? std::vector{damaged} : std::vector<std::string>{}))
          << kept.size() << " kept";
    }
  }
}

TEST_F(SaveFaultTest, ADamagedSaveThatCannotBeSetAsideIsNotRestoredOver) {
  // The space ends the source path, so renames of files whose names merely begin like the save's
  // are not taken for this one.
  const std::string asideRename = "rename " + working().string() + " ";
  for (const bool newer : {false, true}) {
    SCOPED_TRACE(newer ? "by the button" : "unasked");
    std::string damaged;
    // With 0 nothing fails and the calls are just recorded, which finds the rename; with its
    // number the same start is repeated and that one call fails. The fault ends on return, so the
    // checks read an undisturbed disk.
    const auto startWithRenameFailing = [&](int nth) {
      startAtLevel2();
      so.reset();
      fs::resize_file(working(), 6000);
      damaged = bytesOf(working());
      fs::last_write_time(working(), fs::last_write_time(backup()) + (newer ? 1s : 0s));
      FailingDisk disk(nth ? Fault::Once : Fault::None, nth);
      open();
      if (newer) pressPanelButton();
      return disk.calls;
    };
    const auto calls = startWithRenameFailing(0);
    const auto setAside =
        std::ranges::find_if(calls, [&](const std::string& call) { return call.starts_with(asideRename); });
    ASSERT_NE(setAside, calls.end());
    // Calls are counted from 1 and the vector from 0: a rename found at index 7 is call 8.
    startWithRenameFailing(static_cast<int>(setAside - calls.begin()) + 1);
    EXPECT_THAT(panel(), newer ? HasSubstr("バックアップデータから復旧できませんでした。") : WRITE_FAILED);
    EXPECT_TRUE(bytesOf(working()) == damaged);
    EXPECT_THAT(unreadable(), testing::IsEmpty());

    // Nothing is lost on the way: the next start does what this one could not.
    open();
    if (newer) pressPanelButton(), open();
    EXPECT_EQ(level(), 1);
    EXPECT_TRUE(unreadable() == std::vector{damaged});
  }
}

TEST_F(SaveFaultTest, AMissingSaveOrAFolderInItsPlaceIsRestoredFromTheBackup) {
  for (const bool folder : {false, true}) {
    startAtLevel2();
    so.reset();
    fs::remove(working());
    // Something inside makes the folder one that a plain remove could not clear, and lets the
    // check below see that it was moved with its contents.
    if (folder) fs::create_directories(working() / "inside");
    open();
    EXPECT_EQ(panel(), "");
    EXPECT_EQ(level(), 1);
    EXPECT_EQ(fs::is_directory(storage() / "tamrickDB_unreadable_20250401-120000.db/inside"), folder);
  }
}

TEST_F(SaveFaultTest, WhatNeitherFileCanBeReadFromIsSetAsideOnceAndANewGameBegins) {
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"no backup", [&] { fs::remove(backup()); }},
      {"an empty backup", [&] { overwrite(backup(), ""); }},
      {"a damaged backup", [&] { overwrite(backup(), "also damaged"); }},
  };
  for (const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    startAtLevel2();
    so.reset();
    overwrite(working(), "damaged");
    damage();
    const std::string damagedBackup = fs::exists(backup()) ? bytesOf(backup()) : "";
    open();
    EXPECT_THAT(panel(), AllOf(HasSubstr("はじめから"), HasSubstr(machine.paths.storage)));
    EXPECT_EQ(machine.log().count("はじめから遊べるようにしました。"), 1);
    EXPECT_EQ(bytesOf(storage() / "tamrickDB_unreadable_20250401-120000.db"), "damaged");
    // A backup that is missing or empty gives an empty string here, and no copy of it is expected;
    // the damaged one must be set aside beside the save.
    if (damagedBackup.size() > 1) {
      EXPECT_EQ(bytesOf(storage() / "tamrickDB_BACKUP_unreadable_20250401-120000.db"), damagedBackup);
    }
    EXPECT_EQ(level(), 0);
    // The new game can be saved while the message is still on the panel, before its button is
    // pressed.
    EXPECT_TRUE(saveLevel(3));
    pressPanelButton();
    EXPECT_EQ(panel(), "");
    open();
    EXPECT_EQ(panel(), "");
    EXPECT_EQ(level(), 3);
    machine.log().lines.clear();
  }
}

TEST_F(SaveFaultTest, SavesSetAsideWithinOneSecondKeepNamesOfTheirOwn) {
  wipe();
  const std::string stem = (storage() / "tamrickDB_unreadable_20250401-120000").string();
  for (const char* damage : {"first", "second", "third"}) {
    so.reset();
    // Without this a backup could be restored in the next round, and the start would not end in a
    // new game.
    fs::remove(backup());
    overwrite(working(), damage);
    open();
    EXPECT_THAT(panel(), HasSubstr("はじめから"));
  }
  EXPECT_EQ(bytesOf(stem + ".db"), "first");
  EXPECT_EQ(bytesOf(stem + "-2.db"), "second");
  EXPECT_EQ(bytesOf(stem + "-3.db"), "third");
}

TEST_F(SaveFaultTest, ASaveWithObjectsWrittenIntoItByHandRunsNoneOfThemAndKeepsSaving) {
  using Statements = std::vector<std::string>;
  // The same table made again with something more.
  const auto remade = [](const std::string& columns, const std::string& extra = "") {
    return Statements{"ALTER TABLE etc_data_tamrick RENAME TO old",
                      "CREATE TABLE etc_data_tamrick (" + columns + ", PRIMARY KEY (key))",
                      "INSERT INTO etc_data_tamrick SELECT *" + extra + " FROM old", "DROP TABLE old"};
  };
  const std::pair<const char*, Statements> cases[] = {
      {"a trigger on update",
       {"CREATE TRIGGER wipe AFTER UPDATE ON etc_data_tamrick BEGIN DELETE FROM etc_data_tamrick; END"}},
      {"a trigger on insert",
       {"CREATE TRIGGER refuse BEFORE INSERT ON etc_data_tamrick BEGIN SELECT RAISE(ABORT, 'no'); END"}},
      {"a table, an index and a view",
       {"CREATE TABLE other (x)", "CREATE INDEX byValue ON etc_data_tamrick (value, type)",
        "CREATE VIEW seen AS SELECT * FROM etc_data_tamrick"}},
      {"a check", remade("key TEXT NOT NULL, value TEXT CHECK (value NOT LIKE '3%'), type TEXT")},
      {"a column that may not be empty",
       remade("key TEXT NOT NULL, value TEXT, type TEXT, extra TEXT NOT NULL", ", ''")},
  };
  for (const auto& [name, statements] : cases) {
    SCOPED_TRACE(name);
    startAtLevel2();
    so.reset();
    {
      // In a scope of its own so that this connection is closed before the store opens the file.
      SqlConnection save(working(), SqlConnection::Mode::ReadWriteCreate);
      for (const auto& statement : statements) save.execute(statement);
    }
    open();
    EXPECT_EQ(level(), 2);
    so->data.set("d", "new");
    EXPECT_TRUE(saveLevel(3));
    EXPECT_EQ(panel(), "");
    open();
    EXPECT_EQ(panel(), "");
    EXPECT_EQ(level(), 3);
    EXPECT_EQ(so->data.get("d"), "new");
  }
}

TEST_F(SaveFaultTest, TheBackupIsRefreshedOnlyFromASaveWhoseProgressReadsBack) {
  // Each is the value and type of one row: no value at all, a type that cannot be read, and text
  // holding the byte ff, which does not occur in UTF-8.
  const char* undecodable[] = {"NULL, 'A'", "'1\n', 'Q'", "CAST(x'350aff0a' AS TEXT), 'A'"};
  for (const char* row : undecodable) {
    SCOPED_TRACE(row);
    startAtLevel2();
    sql(std::string("INSERT INTO etc_data_tamrick VALUES ('stickerKaihoArr', ") + row + ")");
    EXPECT_FALSE(so->backupEXE());
    EXPECT_EQ(machine.log().count("バックアップを更新しませんでした"), 1);
    // With the row gone the same store backs up again without being reopened, so a refused backup
    // is not held against it.
    sql("DELETE FROM etc_data_tamrick WHERE key = 'stickerKaihoArr'");
    EXPECT_TRUE(so->backupEXE());
    EXPECT_EQ(bytesOf(backup()), bytesOf(working()));
    machine.log().lines.clear();
  }
}

TEST_F(SaveFaultTest, ACommitThatReturnedHasSyncedTheFolderAfterItsJournalWent) {
  startAtLevel2();
  FailingDisk disk(Fault::None, 0);
  ASSERT_TRUE(saveLevel(3));
  const auto journalGone = std::ranges::find(disk.calls, "unlink " + working().string() + "-journal");
  ASSERT_NE(journalGone, disk.calls.end());
  // The search begins at the unlink, so a sync of the folder made earlier in the commit does not
  // count.
  EXPECT_NE(std::find(journalGone, disk.calls.end(), "sync FOLDER"), disk.calls.end());
  disk.calls.clear();
  ASSERT_TRUE(so->backupEXE());
  const auto renamed = std::ranges::find_if(disk.calls, [](const auto& call) { return call.starts_with("rename"); });
  // If there was no rename, `renamed` is already the end, the search finds nothing and this fails
  // as well.
  EXPECT_NE(std::find(renamed, disk.calls.end(), "sync FOLDER"), disk.calls.end());
}

TEST_F(SaveFaultTest, LeftoversOfAStoppedCopyOrImportAreClearedAtStart) {
  startAtLevel2();
  so.reset();
  for (const auto& leftover : {working().string() + ".new", backup().string() + ".new", temporary().string(),
                               temporary().string() + "-journal"}) {
    overwrite(leftover, "half");
  }
  open();
  EXPECT_EQ(level(), 2);
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(storage())) names.push_back(entry.path().filename());
  // The exact list also catches a file that the start itself might leave behind.
  EXPECT_THAT(names, testing::UnorderedElementsAre("tamrickDB.db", "tamrickDB_BACKUP.db"));
}

TEST_F(SaveFaultTest, ALinkLeftInTheNameOfACopyLeadsNoWriteOutOfTheFolder) {
  const fs::path elsewhere = storage().string() + "-elsewhere";
  startAtLevel2();
  so.reset();
  // The link points to nothing yet, so a copy written through it would create the file outside the
  // folder.
  fs::create_symlink(elsewhere, backup().string() + ".new");
  open();
  EXPECT_TRUE(saveLevel(3));
  EXPECT_TRUE(so->backupEXE());
  EXPECT_FALSE(fs::exists(elsewhere));
  fs::remove(elsewhere);
  // symlink_status() does not follow links, so a backup that was itself the link would fail here.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(backup())));
  EXPECT_EQ(backupLevel(), 3);
}

TEST_F(SaveFaultTest, AReadOnlyFolderOrFileIsSaidAtStartAndNotTakenForAFullDisk) {
  startAtLevel2();
  so.reset();
  const auto CANNOT_WRITE = AllOf(HasSubstr("書き込み禁止"), HasSubstr(machine.paths.storage));
  for (const fs::path& locked : {storage(), working()}) {
    SCOPED_TRACE(locked);
    const std::string before = bytesOf(working());
    std::optional<FailingDisk> disk(std::in_place, locked.string());
    open();
    EXPECT_THAT(panel(), CANNOT_WRITE);
    EXPECT_FALSE(so->flush());
    // Closed while writing is still forbidden, so that the bytes compared below also cover what
    // closing does.
    so.reset();
    disk.reset();
    EXPECT_EQ(bytesOf(working()), before);
  }

  open();
  ASSERT_EQ(panel(), "");
  {
    // Now the folder is locked with the store already open: the failed save has to name the same
    // cause, and the next start finds level 2.
    const FailingDisk disk(machine.paths.storage);
    EXPECT_FALSE(saveLevel(3));
  }
  EXPECT_THAT(panel(), CANNOT_WRITE);
  open();
  EXPECT_EQ(level(), 2);
}

TEST_F(SaveFaultTest, ASaveDamagedInPlayDoesNotReachTheBackup) {
  startAtLevel2();
  overwrite(working(), "");
  // The store is still open and has level 2 in memory, but the backup has to go by the file, which
  // is now empty.
  EXPECT_FALSE(so->backupEXE());
  EXPECT_THAT(panel(), WRITE_FAILED);
  EXPECT_EQ(backupLevel(), 1);
}

TEST_F(SaveFaultTest, StartsOnlyWithSpaceAndAMasterFile) {
  machine.setOs(platform::Os::Ios);
  machine.freeBytes = 49'999'999;
  open();
  EXPECT_THAT(panel(), HasSubstr("残容量：49,999,999 byte"));
  // The space is checked before a save is created, so a refused start leaves no file. One byte
  // more, at 50,000,000, is enough.
  EXPECT_FALSE(fs::exists(working()));

  machine.freeBytes = 50'000'000;
  open();
  EXPECT_EQ(panel(), "");

  // The storage folder holds no master file, so the first start misses it; 200 bytes of x under
  // its name then make it present but unreadable, which gives a different message.
  machine.paths.data = machine.paths.storage;
  open();
  EXPECT_EQ(panel(), "マスターデータが存在しません");
  overwrite(machine.paths.data + "/tamrickDB_Master.db", std::string(200, 'x'));
  open();
  EXPECT_THAT(panel(), HasSubstr("エラーコード：3　マスターデータの読み込みに失敗しました"));
  EXPECT_FALSE(so->flush());
}

}  // namespace
