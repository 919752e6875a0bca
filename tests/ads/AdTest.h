/*
 * Lets a test play the ad SDK against a running game: status() sends in the SDK's events,
 * holdVideos() sets what it answers about readiness, and calls() reads what the game asked of it.
 * One of the start methods has to run before ads() is used. Video results gather in `results`, in
 * order.
 */
#pragma once

#include <gmock/gmock.h>

#include "Main.h"
#include "jp/korvandell/max/Max.h"
#include "support/GameTest.h"
#include "system/Ad/AdManager.h"

/// The game on its title screen, with the native side of the ad extension played by the test.
class AdTest : public GameTest {
 protected:
  using Results = std::vector<VideoAdResult>;
  // Both platforms get the same short ids, so a test can switch the system and still name its
  // units RV, IS, BN and MR.
  static constexpr auto UNIT_IDS =
      "max_re_and=RV&max_in_and=IS&max_ban_and=BN&max_rec_and=MR&max_re_ios=RV&max_in_ios=IS&max_ban_ios=BN&max_rec_"
      "ios=MR";

  AdTest() {
    machine.setOs(platform::Os::Android);
    machine.settings.domain = "maker.test";
    machine.http().reply("get_max.php", UNIT_IDS);
  }

  /// Starts the game and gets its own full-screen ad out of the way.
  void startAtTitle() {
    startInScene(SceneClass::TitleScene);
    ads().closeJishaZengamen();
  }
  void startSdk() {
    startAtTitle();
    ads().setup("", true);
    status("didInitializeSdk");
  }

  AdManager& ads() { return *main().adManager; }
  static std::string native(const std::string& function) { return "jp.korvandell.Max." + function; }
  const auto& calls(const std::string& function) { return machine.extensions().calls(native(function)); }
  void status(const std::string& code, const std::string& unit = "") {
    // The unit goes in unescaped, so a test can append further fields after a comma, such as
    // "other,Revenue:0.25".
    machine.extensions().status(jp::korvandell::max::Max::EXTENSION_ID, code, "AdUnitID:" + unit);
  }
  void holdVideos(bool held) {
    for (const char* query : {"IsReadyInterstitialAd", "IsReadyRewardedAd"})
      machine.extensions().answer(native(query), held);
  }
  AdManager::VideoCallback record() {
    return [this](VideoAdResult result) { results.push_back(result); };
  }
  void requestReward() { ads().playRewardedAd("Continue", owner, record()); }

  Results results;
  platform::Lifetime owner;
};
