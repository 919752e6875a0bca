/*
 * Checks the text form in which the save store keeps values in its SQLite table, and how it treats
 * legacy or unreadable rows. A test sets values on so->data, flushes, and then looks at the table
 * through a separate connection. Calling open() again replaces the store, so what is read after
 * that comes from the file and not from the values just set.
 */
#include <cmath>

#include "save/StoreTest.h"
#include "system/SaveData/Migration.h"

namespace {

using Kind = SaveValue::ListKind;
using SaveStoreTest = StoreTest;

SaveValue list(std::vector<SaveValue> items, Kind kind = Kind::Plain, bool nested = false) {
  return SaveValue::List{std::move(items), kind, nested};
}

TEST_F(SaveStoreTest, ValuesHaveTheirStoredFormAndReadBack) {
  const SaveValue hole;
  // Reading does not simply undo writing: 5 comes back as the text "5", while the stored texts
  // true and false come back as booleans. An Unsigned -1 is stored as it stands and read as
  // 4294967295; an Int 2.9 is cut to 2. In an AA value each line is an inner list whose items end
  // in a tab, so the bare 7, which has none, comes back as an empty list.
  const struct {
    SaveValue written;
    std::string text, type;
    SaveValue read;
  } cases[] = {
      {5, "5", "P", "5"},
      {-0.5, "-0.5", "P", "-0.5"},
      {1'798'000'000'123LL, "1798000000123", "P", "1798000000123"},
      {true, "true", "P", true},
      {"false", "false", "P", false},
      {"'); DROP TABLE タ;\n", "'); DROP TABLE タ;\n", "P", "'); DROP TABLE タ;\n"},
      {list({}), "", "A", list({})},
      {list({hole, 3, 100000, 0.1, nullptr, true, NAN, "undefined"}), "\n3\n100000\n0.1\nnull\ntrue\n\n\n", "A",
       list({"", "3", "100000", "0.1", "null", true, "", ""})},
      {list({"a\r", "b\r"}), "a\r\nb\r\n", "A", list({"a", "b\r"})},
      {list({hole, list({hole, 0, 1}), 7}), "\n\t0\t1\t\n7\n", "AA", list({list({}), list({"", "0", "1"}), list({})})},
      {list({NAN, 1.5}, Kind::Real), "0\n1.5\n", "VN", list({0, 1.5}, Kind::Real)},
      {list({-1}, Kind::Unsigned), "-1\n", "VUI", list({4294967295U}, Kind::Unsigned)},
      {list({list({2.9}, Kind::Int)}, Kind::Int), "2.9\t\n", "VVI", list({list({2}, Kind::Int)}, Kind::Int, true)},
  };
  for (const auto& [written, text, type, read] : cases) {
    SCOPED_TRACE(text);
    wipe();
    open();
    so->data.set("k", written);
    ASSERT_TRUE(so->flush());
    EXPECT_EQ(sql("SELECT value, type FROM etc_data_tamrick"), (SqlRows{{text, type}}));
    open();
    EXPECT_EQ(so->data.get("k"), read);
  }
}

TEST_F(SaveStoreTest, OnlyChangesAreWrittenAndBackedUp) {
  open();
  EXPECT_EQ(bytesOf(backup()), bytesOf(working()));
  so->data.set("number", 5);
  so->data.set("list", list({1}));
  so->data.set("gone", "x");
  so->flush();

  open();
  // These bytes must survive setting number to 5 once more: the row already holds "5", the stored
  // form of 5, so there is nothing to write or back up.
  const std::string before = bytesOf(working()), firstBackup = bytesOf(backup());
  so->data.set("number", 5);
  EXPECT_TRUE(so->data.get("never set").isNull());
  EXPECT_TRUE(so->flush());
  EXPECT_TRUE(so->backupEXE());
  EXPECT_EQ(bytesOf(working()), before);
  EXPECT_EQ(bytesOf(backup()), firstBackup);

  so->data.set("gone", nullptr);
  so->flush();
  EXPECT_TRUE(so->backupEXE());
  EXPECT_EQ(bytesOf(backup()), bytesOf(working()));
  so->data.set("list", 2);
  EXPECT_TRUE(so->flush());
  EXPECT_EQ(sql("SELECT * FROM etc_data_tamrick ORDER BY key"), (SqlRows{{"list", "2", "P"}, {"number", "5", "P"}}));
}

TEST_F(SaveStoreTest, UnreadableRowsCountAsAbsentAndCanBeWrittenAgain) {
  open();
  // If b or c were read as 1 while a is absent, level() would give -1, so a 0 shows that none of
  // the three rows counts.
  sql("INSERT INTO etc_data_tamrick VALUES ('a', NULL, 'A'), ('b', '1', 'Z'), ('c', '1', NULL)");
  open();
  EXPECT_EQ(level(), 0);
  EXPECT_TRUE(saveLevel(4));
  open();
  EXPECT_EQ(level(), 4);
}

TEST_F(SaveStoreTest, MigrationMovesLegacyKeysOnce) {
  open();
  sql("INSERT INTO etc_data_tamrick VALUES ('System.LastAppData', '7', 'P'), ('lastAppData', '8', 'P'),"
      "('pushFlg', '0', 'P'), ('noad', 'true', 'P'), ('system_kv_user_id', 'me', 'P')");
  open();
  Migration::migrate(so->data);
  so->flush();
  // Of the two old launch keys, System.LastAppData wins with 7 over lastAppData with 8, and a
  // pushFlg of '0' becomes "false". Comparing the whole table also shows that the old keys are
  // gone.
  const SqlRows migrated{{"System.EventUserKubun", "0"}, {"System.KVUserId", "me"}, {"System.LastLaunch", "7"},
                         {"System.MigrationNo", "1"},    {"System.NoAds", "true"},  {"System.RefundCount", "0"},
                         {"System.VqPushFlg", "false"}};
  EXPECT_EQ(sql("SELECT key, value FROM etc_data_tamrick ORDER BY key"), migrated);
  open();
  EXPECT_EQ(Migration::migrate(so->data).get("System.LastLaunch"), "7");
}

}  // namespace
