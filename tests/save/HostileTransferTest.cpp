#include <glib.h>

#include <filesystem>

#include "Main.h"
#include "drive/Search.h"
#include "lib/Pro.h"
#include "platform/Http.h"
#include "runtime/TextField.h"
#include "save/StoreTest.h"
#include "server/StandInServer.h"
#include "support/GameTest.h"
#include "system/BaseSharedObject.h"

namespace {

namespace fs = std::filesystem;
using Fields = StandInServer::Fields;

// The same codes are stored in the sender's save, returned by the server and pasted into the
// dialog, so a case that changes one of them creates a mismatch.
const std::string SAVEKEY = "abcd1234", RAND_ID = "wxyz";
const std::string REFUSED_TEXT = "取り込めませんでした。\nコードと通信環境を確認してください。";
const std::string DONE_TEXT = "データを取り込みました！";
// The two counts must differ, or cleared() could not tell the sender's save from the player's.
constexpr int SENDER_CLEARED = 7, PLAYER_CLEARED = 4;

/// What a hostile server gives for a download, and for the check that follows.
struct Hostile {
  /// The body of the download's reply; by default the sound save.
  std::optional<std::string> download;
  /// Statements that alter the sound save before it is sent.
  std::vector<std::string> alter;
  std::optional<StandInServer::Flood> flood;
  std::string check = "res_stat=ok";
};

std::string base64(const std::string& bytes) {
  const std::unique_ptr<char, decltype(&g_free)> text(
      g_base64_encode(reinterpret_cast<const guchar*>(bytes.data()), bytes.size()), g_free);
  // The text is copied into the result before the pointer frees GLib's buffer.
  return text.get();
}

std::string accepted(const std::string& database) {
  return StandInServer::encodeForm(
      {{"res_stat", "ok"}, {"savekey", SAVEKEY}, {"rand_id", RAND_ID}, {"jsonStr", base64(database)}});
}

/// The table rebuilt under another definition, with its rows.
std::vector<std::string> rebuilt(const std::string& definition, const std::string& rows = "key, value, type") {
  // The order matters: the old table must give up its name before the new one takes it, and may be
  // dropped only after its rows are copied. `rows` needs one expression for each new column, hence
  // the fourth, '', for the table with an extra one.
  return {"ALTER TABLE etc_data_tamrick RENAME TO old", "CREATE TABLE etc_data_tamrick " + definition,
          "INSERT INTO etc_data_tamrick SELECT " + rows + " FROM old", "DROP TABLE old"};
}

std::string lines(int count, const std::string& line) {
  std::string text;
  for (int n = 0; n < count; ++n) text += line + "\n";
  return text;
}

class HostileTransferTest : public GameTest {
 protected:
  HostileTransferTest() {
    // The save moves one folder down, as play() deletes the whole save folder and would otherwise
    // take the certificate and the altered database with it. `aside` already has its value here,
    // since member initializers run before this body.
    machine.paths.storage = aside + "/save";
    sound = saveOf("sender", SENDER_CLEARED);
  }

  Pro& pro() { return *main().pro; }

  int cleared() {
    int count = 0;
    for (int row = 1; row <= pro().STAGE_MAX; ++row) count += pro().isCleared(row);
    return count;
  }

  /// Starts a new game in an empty folder, and plays so far.
  void play(const std::string& mark, int rows) {
    // The game is stopped before its folder is deleted, and starts again on an empty one, so
    // nothing carries over from an earlier case.
    kill();
    fs::remove_all(machine.paths.storage);
    fs::create_directory(machine.paths.storage);
    start();
    for (int row = 1; row <= rows; ++row) {
      pro().setStageSelectNo(row);
      pro().setEndFlg("CLEAR1");
    }
    pro()._loop();
    main().so->data.set("mark", mark);
    ASSERT_TRUE(main().so->flush());
  }

  /// What a device that has played so far uploads under the codes.
  std::string saveOf(const std::string& mark, int rows) {
    play(mark, rows);
    // The codes go into the save itself, as a download whose stored key differs from the one
    // entered is to be refused.
    main().so->data.set("savekey", SAVEKEY);
    main().so->data.set("rand_id", RAND_ID);
    main().so->flush();
    kill();
    return bytesOf(machine.paths.storage + "/tamrickDB.db");
  }

  std::string altered(const std::vector<std::string>& statements) {
    const std::string file = aside + "/altered.db";
    // Starts from the sound bytes again, so alterations do not add up from case to case. Each
    // statement has a connection of its own, closed at the end of that statement, so the file is
    // complete when it is read back.
    overwrite(file, sound);
    for (const auto& statement : statements)
      SqlConnection(file, SqlConnection::Mode::ReadWriteCreate).execute(statement);
    return bytesOf(file);
  }

  /// The visible texts under the object.
  std::string texts(const std::string& name) {
    std::string found;
    drive::visitTree(*find(name), [&](runtime::DisplayObject& object) {
      const auto* field = dynamic_cast<runtime::TextField*>(&object);
      // Hidden fields are left out, and the texts are joined without a separator, so callers look
      // for a part of the result.
      if (field && object.shown()) found += field->text();
    });
    return found;
  }

  /// Plays a little, tries the import from the server in the dialog, and restarts. Whether it was imported.
  bool importFrom(const Hostile& hostile) {
    auto endpoints = transferEndpoints();
    const std::string database = altered(hostile.alter);
    // The handlers refer to `hostile` and `database` instead of copying them. Both outlive the
    // server, which is declared later and so destroyed first.
    endpoints["/ikou_ver2/save_get.php"] = [&](const Fields&) { return hostile.download.value_or(accepted(database)); };
    endpoints["/ikou_ver2/save_check.php"] = [&](const Fields&) { return hostile.check; };
    StandInServer::Floods floods;
    if (hostile.flood) floods["/ikou_ver2/save_get.php"] = *hostile.flood;
    const StandInServer server(endpoints, 0, "IP:127.0.0.1", floods);
    server.writeCertificate(certificate);
    sendForReal(machine.http(), certificate);
    machine.settings.domain = server.domain();

    machine.settings.transfer = true;
    // play() starts the game anew, so the server's domain and the transfer switch have to be set
    // before it.
    play("player", PLAYER_CLEARED);
    run("tap torikomuBtn");
    machine.clipboard().held = SAVEKEY;
    tap("haritukeBtn");
    machine.clipboard().held = RAND_ID;
    tap("haritukeBtn2");
    run("tap jusinBtn; wait 10");
    // The panel that is shown decides the result, and its text must agree, so a refusal without
    // its message fails the test too.
    const bool imported = isShown("jusin2_in");
    EXPECT_THAT(texts(imported ? "jusin2_in" : "jusin_in.ng_mc"),
                testing::HasSubstr(imported ? DONE_TEXT : REFUSED_TEXT));

    // After an import the dialog stays up until a restart, so the result can be judged only in the
    // game started here.
    machine.settings.transfer = false;
    restart();
    untilScene(SceneClass::TitleScene);
    return imported;
  }

  /// The progress is what the mark says, and it can be saved.
  void expectProgressOf(const std::string& mark, int rows) {
    EXPECT_EQ(main().so->data.get("mark").toText(), mark);
    EXPECT_EQ(cleared(), rows);
    // Clears one more row and restarts: a player with 4 rows clears row 5 and must then have 5. A
    // save that can be read but no longer written would pass the checks above and fail here.
    pro().setStageSelectNo(rows + 1);
    pro().setEndFlg("CLEAR1");
    pro()._loop();
    EXPECT_TRUE(main().so->flush());
    restart();
    untilScene(SceneClass::TitleScene);
    EXPECT_EQ(cleared(), rows + 1);
    EXPECT_TRUE(drive::findAll(world().root(), "errorPanel").empty());
  }

  /// Beside the save folder.
  const std::string aside = machine.paths.storage, certificate = aside + "/ca.pem";
  // The sender's database as it was uploaded; after the constructor it is only read.
  std::string sound;
};

TEST_F(HostileTransferTest, RefusesEveryHostileDownloadAndKeepsTheSave) {
  const std::string truncated = sound.substr(0, sound.size() / 2);
  // Each case departs from the sound save in one respect. The stage state out of range comes in a
  // list of 38 lines, so only the value 9 is wrong, while the list with a stage too many has 39
  // lines of the valid 5. The garbage is given with its length, as it contains a zero byte that
  // would otherwise end it.
  const std::pair<const char*, Hostile> cases[] = {
      {"garbage", {.download = std::string("\x89\x01\xff\xfe garbage \x00\x7f", 16)}},
      {"truncated", {.download = accepted(truncated)}},
      {"not SQLite", {.download = accepted("これはセーブデータではありません。")}},
      {"wrong codes", {.download = "res_stat=ng"}},
      {"another save key", {.alter = {"UPDATE etc_data_tamrick SET value = 'zzzz9999' WHERE key = 'savekey'"}}},
      {"an extra table", {.alter = {"CREATE TABLE notes (text TEXT)"}}},
      {"an index", {.alter = {"CREATE INDEX byValue ON etc_data_tamrick (value)"}}},
      {"a view", {.alter = {"CREATE VIEW everything AS SELECT * FROM etc_data_tamrick"}}},
      {"a trigger",
       {.alter = {"CREATE TRIGGER forget AFTER UPDATE ON etc_data_tamrick BEGIN DELETE FROM etc_data_tamrick; END"}}},
      {"a CHECK constraint",
       {.alter = rebuilt("(key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC), "
                         "CHECK (length(value) < 1000))")}},
      {"an extra NOT NULL column",
       {.alter = rebuilt("(key  TEXT NOT NULL, value  TEXT, type  TEXT, extra TEXT NOT NULL, PRIMARY KEY (key ASC))",
                         "key, value, type, ''")}},
      {"a NULL value", {.alter = {"UPDATE etc_data_tamrick SET value = NULL WHERE key = 'mark'"}}},
      {"a value that is no UTF-8",
       {.alter = {"UPDATE etc_data_tamrick SET value = CAST(X'ff' AS TEXT) WHERE key = 'mark'"}}},
      {"a value that is a blob", {.alter = {"UPDATE etc_data_tamrick SET value = X'31' WHERE key = 'mark'"}}},
      {"an unknown type", {.alter = {"UPDATE etc_data_tamrick SET type = 'Q' WHERE key = 'stageStatArr'"}}},
      {"a stage too many",
       {.alter = {"UPDATE etc_data_tamrick SET value = '" + lines(39, "5") + "' WHERE key = 'stageStatArr'"}}},
      {"a million stages",
       {.alter = {"UPDATE etc_data_tamrick SET value = '" + lines(1'000'000, "5") + "' WHERE key = 'stageStatArr'"}}},
      {"a stage state out of range",
       {.alter = {"UPDATE etc_data_tamrick SET value = '" + lines(38, "9") + "' WHERE key = 'stageStatArr'"}}},
      {"a sticker too many",
       {.alter = {"UPDATE etc_data_tamrick SET value = '" +
                  lines(38, "\t100\t100\t100\t100\t100\t100\t100\t100\t100\t100\t100\t") +
                  "' WHERE key = 'stickerKaihoArr'"}}},
      {"a hint list that is no list", {.alter = {"UPDATE etc_data_tamrick SET type = 'P' WHERE key = 'hintKaihoArr'"}}},
      {"a bonus too many",
       {.alter = {"UPDATE etc_data_tamrick SET value = '" + lines(40, "1") + "' WHERE key = 'bonusScoreArr'"}}},
      {"check refused", {.check = "res_stat=ng"}},
  };
  for (const auto& [name, hostile] : cases) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(importFrom(hostile));
    expectProgressOf("player", PLAYER_CLEARED);
  }
  // The unaltered save goes the same way and is accepted, so the refusals above are due to the
  // alterations and not to the setup.
  EXPECT_TRUE(importFrom({}));
  expectProgressOf("sender", SENDER_CLEARED);
}

TEST_F(HostileTransferTest, StopsReadingAHugeReplyAsItArrives) {
  constexpr std::size_t HUGE = 400'000'000;
  const std::string head = "res_stat=ok&savekey=" + SAVEKEY + "&rand_id=" + RAND_ID + "&jsonStr=";
  // Without a length in advance, the client can notice the size only by counting what arrives, so
  // both ways are tried.
  for (const bool announced : {true, false}) {
    SCOPED_TRACE(announced ? "with its length" : "in chunks");
    const StandInServer::Flood flood{.head = head, .size = HUGE, .announced = announced};
    EXPECT_FALSE(importFrom({.flood = flood}));
    // The server may have pushed more into the connection's buffers than the client read, so the
    // bound leaves room above the limit yet stays far below the full size. `flood` was copied on
    // its way to the server, so `sent` has to point to a count that the copies share.
    EXPECT_LT(*flood.sent, 8 * platform::HTTP_REPLY_MAX);
    expectProgressOf("player", PLAYER_CLEARED);
  }
}

}  // namespace
