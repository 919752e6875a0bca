#include "save/StoreTest.h"
#include "server/StandInServer.h"

namespace {

namespace fs = std::filesystem;
using testing::MatchesRegex;

class SaveTransferTest : public StoreTest {
 protected:
  /// From now on requests really go to the server.
  void connect(const StandInServer& server, const std::string& caFile) {
    // The tests call this before they open a store, so that the store starts with the server's
    // domain already in place.
    machine.settings.domain = server.domain();
    sendForReal(machine.http(), caFile);
  }

  void useFolder(const std::string& name) {
    machine.paths.storage = root + "/" + name;
    fs::create_directory(machine.paths.storage);
    open();
  }

  // Taken before useFolder() points the machine's storage elsewhere, so that "old" and "new" lie
  // side by side. It has to be declared before certificate, which is built from it.
  const std::string root = machine.paths.storage;
  const std::string certificate = root + "/ca.pem";
};

TEST_F(SaveTransferTest, MovesASaveBetweenTwoFoldersOverHttps) {
  const StandInServer server(transferEndpoints());
  server.writeCertificate(certificate);
  connect(server, certificate);

  useFolder("old");
  saveLevel(9);
  const auto cancelled = send();
  ASSERT_TRUE(cancelled);
  int accepted = 0;
  so->sendSaveCan(cancelled->savekey, cancelled->rand_id, [&](bool ok) { accepted += ok; });
  await(accepted);
  const auto codes = send();
  ASSERT_TRUE(codes);

  useFolder("new");
  saveLevel(2);
  EXPECT_FALSE(import(*cancelled));
  EXPECT_TRUE(import(*codes));
  // After an import the running store still holds level 2 in memory. It must refuse to flush, or
  // level 3 would replace the imported save; only the next open() reads the 9.
  EXPECT_FALSE(saveLevel(3));
  EXPECT_FALSE(fs::exists(temporary()));
  open();
  EXPECT_EQ(level(), 9);
  EXPECT_FALSE(import(*codes)) << "the server was not told that the transfer is complete";
}

TEST_F(SaveTransferTest, RefusesAnUntrustedCertificateAndOneForAnotherHost) {
  const StandInServer untrusted(transferEndpoints());
  connect(untrusted, "");
  open();
  EXPECT_FALSE(send());

  // This time the certificate is given to the client as trusted, so the host name is the one thing
  // left to refuse.
  const StandInServer misnamed(transferEndpoints(), 0, "DNS:other.test");
  misnamed.writeCertificate(certificate);
  connect(misnamed, certificate);
  open();
  EXPECT_FALSE(send());
}

TEST_F(SaveTransferTest, SpeaksTheProtocol) {
  open();
  serveTransfer();
  send();
  send();
  const auto sent = machine.http().sent();
  // Each send makes two requests, first for the codes and then the upload, so sent[2] opens the
  // second send. Its body equals that of sent[0] because the generated user id is kept. The size
  // is asserted since the lines below index into the list.
  ASSERT_EQ(sent.size(), 4);
  EXPECT_THAT(sent[0].url,
              MatchesRegex(R"(https://server.test/ikou_ver2/get_savekey.php\?\?xram=[0-9]+&xtime=[0-9]{13})"));
  EXPECT_THAT(sent[0].body, MatchesRegex("app_id=185&kv_user_id=[a-zA-Z]{16}"));
  EXPECT_THAT(sent[1].body, MatchesRegex("app_id=185&jsonStr=U1FMaXRl[a-zA-Z0-9%]+&rand_id=wxyz&savekey=abcd1234"));
  EXPECT_EQ(sent[2].body, sent[0].body);
}

TEST_F(SaveTransferTest, SendsNothingWithoutADomain) {
  machine.settings.domain = "";
  open();
  EXPECT_FALSE(send());
  EXPECT_TRUE(machine.http().sent().empty());
}

TEST_F(SaveTransferTest, ASendNeedsBothRepliesWholeAndInTime) {
  open();
  for (const char* step : {"get_savekey", "save_json"}) {
    // Restores good replies for both requests, so that in each round only the named step differs.
    // A reply without rand_id fails; a complete one fails after 5200 ms and passes after 4800 ms,
    // which puts the limit between the two.
    serveTransfer();
    machine.http().reply(step, "res_stat=ok&savekey=abcd1234");
    EXPECT_FALSE(send()) << step;
    machine.http().reply(step, "res_stat=ok&savekey=abcd1234&rand_id=wxyz", 200, 5200);
    EXPECT_FALSE(send()) << step;
    machine.http().reply(step, "res_stat=ok&savekey=abcd1234&rand_id=wxyz", 200, 4800);
    EXPECT_TRUE(send()) << step;
  }
}

TEST_F(SaveTransferTest, NoHostileReplyTouchesTheSaveOrStopsSaving) {
  const std::string good = uploadOfLevel(9);
  // Uses the working file as a workbench: it lays down a good upload, changes it by SQL and
  // returns the bytes. No store is open meanwhile, because uploadOfLevel() ends with wipe().
  const auto altered = [&](const std::vector<std::string>& statements) {
    overwrite(working(), good);
    for (const auto& statement : statements) sql(statement);
    return bytesOf(working());
  };
  const auto download = [&](const std::string& bytes) { return [this, bytes] { serveTransfer(bytes); }; };
  const auto answer = [&](const char* step, const std::string& body, int status = 200) {
    return [this, step, body, status] { machine.http().reply(step, body, status); };
  };
  // The download cases spoil the file itself. In "another key" the savekey row no longer matches
  // the code asked for, and in "a view" the right rows are there, but not in a real table. The
  // save_check cases leave the download good and spoil only the confirmation, which shows that the
  // working file is not replaced before the server has agreed.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"no body", answer("save_get", "")},
      {"a web page", answer("save_get", "<html>100%</html>")},
      {"no save", answer("save_get", "res_stat=ok&savekey=abcd1234&rand_id=wxyz")},
      {"no Base64", answer("save_get", "res_stat=ok&savekey=abcd1234&rand_id=wxyz&jsonStr=%21%3F=")},
      {"no database", download("not a database")},
      {"truncated", download(good.substr(0, good.size() - 4096))},
      {"damaged", download(std::string(good).replace(4096, 4096, 4096, 'x'))},
      {"no table", download(altered({"DROP TABLE etc_data_tamrick"}))},
      {"another key", download(altered({"UPDATE etc_data_tamrick SET value = 'other' WHERE key = 'savekey'"}))},
      {"a view", download(altered(
                     {"ALTER TABLE etc_data_tamrick RENAME TO t", "CREATE VIEW etc_data_tamrick AS SELECT * FROM t"}))},
      {"write-ahead mode", download(altered({"PRAGMA journal_mode = WAL"}))},
      {"check refused", answer("save_check", "res_stat=ng")},
      {"check with its own as_stat", answer("save_check", "res_stat=ok&as_stat=9")},
      {"check undecodable", answer("save_check", "res_stat=ok&x=%zz")},
      {"check as an error page", answer("save_check", "res_stat=ok", 500)},
      {"check unanswered", [&] { machine.http().hang("save_check"); }},
  };
  for (const auto& [name, arrange] : cases) {
    SCOPED_TRACE(name);
    wipe();
    open();
    saveLevel(2);
    const std::string before = bytesOf(working());
    // Has to come before arrange(), which in most cases replaces a single reply; the other way
    // round, the good replies would undo it.
    serveTransfer(good);
    arrange();
    EXPECT_FALSE(import());
    EXPECT_EQ(bytesOf(working()), before);
    EXPECT_FALSE(fs::exists(temporary()));
    EXPECT_EQ(panel(), "");
    EXPECT_TRUE(saveLevel(3));
  }
  // The counterpart: the store that refused the last case takes the good file, so the refusals
  // came from the changed replies.
  serveTransfer(good);
  EXPECT_TRUE(import());
}

TEST_F(SaveTransferTest, KeepsOnlyTheRowsOfADownloadInAFileOfItsOwn) {
  const std::string good = uploadOfLevel(9);
  overwrite(working(), good);
  // What a file may carry besides the rows: its own settings, and old data on free pages.
  for (const char* statement :
       {"PRAGMA user_version = 7", "PRAGMA application_id = 99", "PRAGMA page_size = 512", "VACUUM",
        "CREATE TABLE scratch (x)", "INSERT INTO scratch VALUES (zeroblob(50000))", "DROP TABLE scratch"}) {
    sql(statement);
  }
  const std::string foreign = bytesOf(working());
  wipe();
  open();
  serveTransfer(foreign);
  EXPECT_TRUE(import());
  EXPECT_NE(bytesOf(working()), foreign);
  // Dropping scratch leaves its 50,000 bytes behind as free pages in the foreign file. An import
  // that copies rows into a new file loses them, so the result is smaller and its freelist_count
  // is 0.
  EXPECT_LT(fs::file_size(working()), foreign.size());
  for (const char* setting : {"user_version", "application_id", "freelist_count"}) {
    EXPECT_EQ(sql(std::string("PRAGMA ") + setting), SqlRows{{"0"}}) << setting;
  }
  open();
  EXPECT_EQ(level(), 9);
}

}  // namespace
