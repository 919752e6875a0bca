#include <sys/wait.h>
#include <unistd.h>

#include "save/FailingDisk.h"
#include "save/StoreTest.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::AnyOf;
using testing::HasSubstr;
using Fault = FailingDisk::Fault;

const auto WRITE_FAILED = HasSubstr("データの書き込みに失敗しました");
const auto LOAD_FAILED = HasSubstr("セーブデータの読み込みに失敗しました");

class SaveFaultTest : public StoreTest {
 protected:
  /// Level 2 is saved, and level 1 is in the backup.
  void startAtLevel2() {
    wipe();
    open();
    saveLevel(1);
    so->backupEXE();
    saveLevel(2);
  }

  int backupLevel() {
    so.reset();
    fs::remove(working().string() + "-journal");
    overwrite(working(), bytesOf(backup()));
    open();
    return level();
  }

  /// Kills a process at each disk call of `work` in turn, until one gets through. `work` starts with the store closed.
  void killEverywhere(const std::function<void()>& prepare, const std::function<void()>& work,
                      const std::function<void(bool finished)>& check) {
    for (int nth = 1;; ++nth) {
      SCOPED_TRACE("killed at call " + std::to_string(nth));
      prepare();
      so.reset();
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        const FailingDisk disk(Fault::Killed, nth);
        work();
        _exit(0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      const bool finished = status == 0;
      ASSERT_TRUE(finished ? nth > 5 : WTERMSIG(status) == SIGKILL);
      open();
      EXPECT_EQ(panel(), "");
      check(finished);
      if (finished) return;
    }
  }

  /// Fails each disk call of `work` in turn, starting from level 2.
  void failEverywhere(const std::function<bool()>& work, const std::function<void(bool reportedOk)>& check) {
    for (const Fault fault : {Fault::Once, Fault::Full}) {
      int failures = 0;
      for (int nth = 1;; ++nth) {
        SCOPED_TRACE((fault == Fault::Once ? "error at call " : "full from call ") + std::to_string(nth));
        startAtLevel2();
        std::optional<FailingDisk> disk(std::in_place, fault, nth);
        const bool ok = work();
        const bool struck = disk->struck();
        disk.reset();
        failures += !ok;
        check(ok);
        if (struck) continue;
        EXPECT_TRUE(ok);
        break;
      }
      EXPECT_GT(failures, 2);
    }
  }
};

TEST_F(SaveFaultTest, KilledInTheFirstStart) {
  killEverywhere([&] { wipe(); }, [&] { open(); }, [&](bool) { EXPECT_TRUE(saveLevel(1)); });
}

TEST_F(SaveFaultTest, KilledInFlushOrBackup) {
  killEverywhere([&] { startAtLevel2(); }, [&] { open(), saveLevel(3), so->backupEXE(); },
                 [&](bool finished) {
                   const int saved = level();
                   EXPECT_THAT(saved, AnyOf(finished ? 3 : 2, 3));
                   EXPECT_THAT(backupLevel(), AnyOf(finished ? 3 : 1, saved));
                 });
}

TEST_F(SaveFaultTest, KilledInImport) {
  serveTransfer(uploadOfLevel(9));
  killEverywhere([&] { startAtLevel2(); }, [&] { open(), import(); },
                 [&](bool finished) {
                   const int saved = level();
                   EXPECT_THAT(saved, AnyOf(finished ? 9 : 2, 9));
                   EXPECT_THAT(backupLevel(), AnyOf(saved == 9 ? 2 : 1, 2));
                 });
}

TEST_F(SaveFaultTest, KilledInRecovery) {
  killEverywhere(
      [&] {
        startAtLevel2();
        overwrite(working(), "damaged");
        fs::last_write_time(working(), fs::last_write_time(backup()));
      },
      [&] { open(); }, [&](bool) { EXPECT_EQ(level(), 1); });
}

TEST_F(SaveFaultTest, AFailedFlushSaysSoAndKeepsTheLastOne) {
  failEverywhere([&] { return saveLevel(3); },
                 [&](bool ok) {
                   if (!ok) {
                     EXPECT_THAT(panel(), WRITE_FAILED);
                     EXPECT_FALSE(so->flush());
                     EXPECT_FALSE(so->backupEXE());
                   }
                   open();
                   EXPECT_EQ(level(), ok ? 3 : 2);
                 });
}

TEST_F(SaveFaultTest, AFailedBackupKeepsTheOldOneAndIsTriedAgain) {
  failEverywhere([&] { return so->backupEXE(); },
                 [&](bool ok) {
                   const std::string left = bytesOf(backup());
                   EXPECT_TRUE(so->backupEXE());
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
                   EXPECT_EQ(machine.http().sent("save_json").size(), uploads += ok);
                   if (!ok) return;
                   EXPECT_EQ(backupLevel(), 2);
                   EXPECT_EQ(so->data.get("savekey"), "abcd1234");
                 });
}

TEST_F(SaveFaultTest, AnImportOnAFailingDiskIsWholeOrNotAtAll) {
  serveTransfer(uploadOfLevel(9));
  failEverywhere([&] { return import(); },
                 [&](bool ok) {
                   EXPECT_EQ(so->torikomiSaikidou, ok);
                   EXPECT_EQ(saveLevel(3), !ok);
                   open();
                   EXPECT_EQ(level(), ok ? 9 : 3);
                 });
}

TEST_F(SaveFaultTest, ADamagedSaveIsRecoveredUnaskedOnlyIfItIsNoNewerThanTheBackup) {
  const std::pair<const char*, std::function<void()>> damages[] = {
      {"garbage", [&] { overwrite(working(), std::string(9000, 'x')); }},
      {"empty", [&] { overwrite(working(), ""); }},
      {"truncated", [&] { fs::resize_file(working(), 6000); }},
      {"a page zeroed", [&] { overwrite(working(), bytesOf(working()).replace(4096, 4096, 4096, '\0')); }},
      {"foreign", [&] { fs::remove(working()), sql("CREATE TABLE other (x)"); }},
      {"other columns", [&] { fs::remove(working()), sql("CREATE TABLE etc_data_tamrick (x)"); }},
  };
  for (const auto& [name, damage] : damages) {
    for (const bool newer : {false, true}) {
      SCOPED_TRACE(name + std::string(newer ? ", newer" : ""));
      startAtLevel2();
      so.reset();
      damage();
      fs::last_write_time(working(), fs::last_write_time(backup()) + (newer ? 1s : 0s));
      open();
      if (newer) {
        EXPECT_THAT(panel(), LOAD_FAILED);
        EXPECT_FALSE(saveLevel(5));
        EXPECT_FALSE(so->backupEXE());
        pressPanelButton();
        EXPECT_THAT(panel(), HasSubstr("復旧に成功しました"));
        EXPECT_FALSE(saveLevel(5));
        open();
      }
      EXPECT_EQ(panel(), "");
      EXPECT_EQ(level(), 1);
    }
  }
}

TEST_F(SaveFaultTest, AnUnsoundBackupIsNeverRestored) {
  for (const char* content : {"garbage", "", static_cast<const char*>(nullptr)}) {
    startAtLevel2();
    overwrite(working(), "damaged");
    content ? overwrite(backup(), content) : void(fs::remove(backup()));
    open();
    EXPECT_THAT(panel(), LOAD_FAILED);
    pressPanelButton();
    EXPECT_THAT(panel(), HasSubstr("復旧できませんでした"));
    EXPECT_EQ(bytesOf(working()), "damaged");
  }
}

TEST_F(SaveFaultTest, ASaveDamagedInPlayDoesNotReachTheBackup) {
  startAtLevel2();
  overwrite(working(), "");
  EXPECT_FALSE(so->backupEXE());
  EXPECT_THAT(panel(), WRITE_FAILED);
  EXPECT_EQ(backupLevel(), 1);
}

TEST_F(SaveFaultTest, StartsOnlyWithSpaceAndAMasterFile) {
  machine.setOs(platform::Os::Ios);
  machine.freeBytes = 49'999'999;
  open();
  EXPECT_THAT(panel(), HasSubstr("残容量：49,999,999 byte"));
  EXPECT_FALSE(fs::exists(working()));

  machine.freeBytes = 50'000'000;
  open();
  EXPECT_EQ(panel(), "");

  machine.paths.data = machine.paths.storage;
  open();
  EXPECT_EQ(panel(), "マスターデータが存在しません");
  overwrite(machine.paths.data + "/tamrickDB_Master.db", std::string(200, 'x'));
  open();
  EXPECT_THAT(panel(), HasSubstr("エラーコード：3　マスターデータの読み込みに失敗しました"));
  EXPECT_FALSE(so->flush());
}

}  // namespace
