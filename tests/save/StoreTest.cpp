/*
 * Implements the tools that the save tests share: opening and wiping a store on real files,
 * reading those files from outside, and playing the transfer server. Time is simulated, so send()
 * and import() start a request and leave it to await() to move the clock and count the answers.
 * After wipe() there is no store, and open() has to come before anything that uses so.
 */
#include "save/StoreTest.h"

#include <glib.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "drive/Search.h"
#include "platform/desktop/CurlHttp.h"
#include "runtime/TextField.h"
#include "server/StandInServer.h"

namespace {

// Three values of a digit and 3000 spaces make 9003 characters, more than two pages of 4096 bytes
// can hold. toInt() still has to find the number in front of the spaces.
constexpr int PADDING = 3000;

}  // namespace

void sendForReal(platform::FakeHttp& http, const std::string& caFile) {
  http.on("", [caFile](const platform::HttpRequest& request) {
    platform::CurlHttp client(caFile);
    const platform::Lifetime owner;
    std::optional<platform::HttpReply> reply;
    client.send(request, owner, [&](const platform::HttpReply& arrived) { reply = arrived; });
    // Blocks until the client has answered, so the fake network gets a finished reply and no
    // simulated time passes. The loop has no limit of its own and relies on the client to report
    // failures too.
    for (; !reply; std::this_thread::sleep_for(std::chrono::milliseconds(1))) client.poll();
    return reply;
  });
}

StoreTest::StoreTest() { machine.settings.domain = "server.test"; }

void StoreTest::open() {
  // The old store has to end first. Assigning alone would open the new one while the old one still
  // had the same files open.
  so.reset();
  so = MySqlLite::getLocal("tamrick");
}

void StoreTest::wipe() {
  so.reset();
  std::filesystem::remove_all(machine.paths.storage);
  std::filesystem::create_directory(machine.paths.storage);
}

void StoreTest::setLevel(int value) {
  for (const char* key : {"a", "b", "c"}) so->data.set(key, std::to_string(value) + std::string(PADDING, ' '));
}

bool StoreTest::saveLevel(int value) {
  setLevel(value);
  return so->flush();
}

int StoreTest::level() const {
  const SaveValue& a = so->data.get("a");
  return a == so->data.get("b") && a == so->data.get("c") ? a.toInt() : -1;
}

std::string bytesOf(const std::filesystem::path& file) {
  // A missing file gives the same empty text as an empty one, so two missing files compare as
  // equal.
  return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

void overwrite(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

SqlRows StoreTest::sql(const std::string& statement) const {
  return SqlConnection(working(), SqlConnection::Mode::ReadWriteCreate).execute(statement);
}

std::string StoreTest::panel() {
  const auto found = drive::findAll(world.root(), "errorPanel.textF");
  return found.empty() ? "" : dynamic_cast<runtime::TextField&>(*found.front()).text();
}

void StoreTest::pressPanelButton() {
  const runtime::Rect button = drive::findAll(world.root(), "errBtn").at(0)->stageBounds();
  const runtime::Point inside{button.x + 10, button.y + 10};
  world.pointerDown(inside);
  world.pointerUp(inside);
}

void StoreTest::await(const int& answers) {
  // Always runs the full 200 steps of 100 ms, 20 simulated seconds, even after an answer, so that
  // a second answer would be counted. answers is a reference because the callbacks raise it during
  // the loop.
  for (int step = 0; step < 200; ++step) {
    machine.clock().advance(100);
    world.advanceTo(machine.clock().monotonicMs());
    machine.poll();
  }
  EXPECT_EQ(answers, 1);
}

std::optional<StoreTest::Codes> StoreTest::send() {
  int answers = 0;
  std::optional<Codes> codes;
  so->sendSaveData([&](bool ok, const std::string& savekey, const std::string& rand_id) {
    // Refusals count as answers too; the result tells them apart by staying empty.
    ++answers;
    if (ok) codes = {savekey, rand_id};
  });
  await(answers);
  return codes;
}

bool StoreTest::import(const Codes& codes) {
  int answers = 0;
  bool imported = false;
  so->getSaveData(codes.savekey, codes.rand_id, [&](bool ok) { ++answers, imported = ok; });
  await(answers);
  return imported;
}

void StoreTest::serveTransfer(const std::string& database) {
  const std::unique_ptr<char, decltype(&g_free)> base64(
      g_base64_encode(reinterpret_cast<const guchar*>(database.data()), database.size()), g_free);
  const std::string accepted = "res_stat=ok&savekey=abcd1234&rand_id=wxyz";
  // The general reply comes first and the one for save_get then overrides it for the download. The
  // line break at its end must not become part of the rand_id.
  machine.http().reply("ikou_ver2", accepted + "\r\n");
  machine.http().reply("save_get", accepted + "&" + StandInServer::encodeForm({{"jsonStr", base64.get()}}));
}

std::string StoreTest::uploadOfLevel(int value) {
  open();
  saveLevel(value);
  serveTransfer();
  EXPECT_TRUE(send());
  // Taken after the send, so that the file carries the savekey row that an import compares with
  // its code.
  const std::string bytes = bytesOf(backup());
  wipe();
  return bytes;
}
