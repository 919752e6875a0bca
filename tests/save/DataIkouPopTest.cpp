/*
 * Drives the transfer dialog by taps, with the clipboard and the server's replies set by the test.
 * The fixture switches transfer on and registers an accepting reply before the game starts. Two of
 * the tests then switch transfer off and restart, which shows whether the dialog comes up by
 * itself for a send that is still pending.
 */
#include "Main.h"
#include "runtime/TextField.h"
#include "support/GameTest.h"
#include "system/BaseSharedObject.h"

namespace {

class DataIkouPopTest : public GameTest {
 protected:
  DataIkouPopTest() {
    machine.settings.domain = "server.test";
    machine.settings.transfer = true;
    machine.http().reply("ikou_ver2", ACCEPTED);
    start();
  }

  void paste(const std::string& savekey, const std::string& rand_id) {
    machine.clipboard().held = savekey;
    tap("haritukeBtn");
    machine.clipboard().held = rand_id;
    tap("haritukeBtn2");
  }

  // Member initializers run before the constructor's body, which already uses this text.
  const std::string ACCEPTED = "res_stat=ok&savekey=abcd1234&rand_id=wxyz";
};

TEST_F(DataIkouPopTest, APendingSendKeepsItsCodesOnScreenUntilItIsCancelled) {
  machine.http().fail("save_json");
  run("tap okuruBtn; tap sendBtn; wait 5");
  EXPECT_TRUE(isShown("sousin_in.ng_mc"));

  // This reply is still outstanding right after the tap, so the tap at 320,855 falls into the
  // wait. Two requests for two taps on sendBtn show that it started no third send.
  machine.http().reply("save_json", ACCEPTED, 200, 1000);
  tap("sendBtn");
  EXPECT_TRUE(isShown("tushinchu"));
  tap("320,855");
  seconds(1);
  EXPECT_EQ(machine.http().sent("get_savekey").size(), 2);
  EXPECT_TRUE(isShown("sousin2_in"));

  // With transfer off, only the pending send can bring the dialog back, and its codes have to come
  // from the save.
  machine.settings.transfer = false;
  restart();
  tap("copyBtn2");
  EXPECT_EQ(machine.clipboard().held, "wxyz");
  EXPECT_TRUE(isShown("copyMC2"));
  EXPECT_EQ(dynamic_cast<runtime::TextField&>(*find("send_ok_mc.savekey_txt")).text(), "abcd1234");
  seconds(2);
  EXPECT_FALSE(isShown("copyMC2"));

  // A cancel that fails must leave the send pending; only the accepted one lets the next restart
  // reach the title without the dialog.
  machine.http().fail("save_can");
  tap("canBtn");
  EXPECT_TRUE(isShown("sousin2_in.ng_mc"));
  machine.http().reply("save_can", ACCEPTED);
  run("tap canBtn; tap sousin_in.closeBtn");
  EXPECT_FALSE(isShown("DataIkouPop"));
  restart();
  untilScene(SceneClass::TitleScene);
  EXPECT_FALSE(isShown("DataIkouPop"));
}

TEST_F(DataIkouPopTest, ChecksTheCodesBeforeItAsksTheServer) {
  const struct {
    const char *savekey, *rand_id;
    bool keyNotice, idNotice;
  } cases[] = {
      {"", "", true, true}, {"", "abc", true, false}, {"   ", "abc", true, true}, {"abcd1234", "あa", false, true}};
  tap("torikomuBtn");
  for (const auto& [savekey, rand_id, keyNotice, idNotice] : cases) {
    paste(savekey, rand_id);
    tap("jusinBtn");
    EXPECT_EQ(isShown("ng_mc2"), keyNotice) << savekey << "/" << rand_id;
    EXPECT_EQ(isShown("ng_mc3"), idNotice) << savekey << "/" << rand_id;
  }
  // The line break after the pasted key and the wide space after the typed code must both be gone
  // from the request. That it is the only request shows that none of the cases above reached the
  // server.
  paste("abcd1234\n", "");
  tap("input_mc.rand_id_txt");
  world().typeText("wxyz　");
  tap("jusinBtn");
  const auto sent = machine.http().sent("ikou_ver2");
  ASSERT_EQ(sent.size(), 1);
  EXPECT_EQ(sent[0].body, "app_id=185&rand_id=wxyz&savekey=abcd1234");
  EXPECT_TRUE(isShown("jusin_in.ng_mc"));
}

TEST_F(DataIkouPopTest, AnImportBlocksPlayUntilTheRestartAndIsNotPendingThen) {
  main().so->data.set("mark", "sender");
  run("tap okuruBtn; tap sendBtn; tap canBtn; tap sousin_in.closeBtn");
  // The uploaded body is served back as the download, so the import reads just what the send
  // wrote. The mark is then overwritten and flushed, and finding "sender" at the end proves that
  // the save was replaced.
  machine.http().reply("save_get", "res_stat=ok&" + machine.http().sent("save_json").at(0).body);
  main().so->data.set("mark", "receiver");
  main().so->flush();

  restart();
  tap("torikomuBtn");
  paste("abcd1234", "wxyz");
  run("tap jusinBtn; wait 5");
  EXPECT_TRUE(isShown("jusin2_in"));
  // Even a corner of the screen belongs to the dialog, so no tap gets through to the game.
  EXPECT_TRUE(world().targetAt({5, 5})->isUnder(*find("DataIkouPop")));
  leaveFor(Main::rebootMinutes * 60'000 + 1000);
  seconds(4);
  EXPECT_TRUE(isShown("jusin2_in"));

  machine.settings.transfer = false;
  restart();
  untilScene(SceneClass::TitleScene);
  EXPECT_EQ(main().so->data.get("mark"), "sender");
  EXPECT_FALSE(isShown("DataIkouPop"));
}

}  // namespace
