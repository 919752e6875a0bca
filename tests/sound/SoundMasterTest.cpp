/*
 * Checks the game's view of sound: which track is current, how loud each sound is, and what
 * pauses, mutes and saved volumes do to it. Every test begins with the game started and its title
 * music stopped, so that what plays afterwards was asked for by the test. Results are read from
 * the channel behind a sound, as a gain in thousandths or a position in milliseconds. The value -1
 * for a sound that is not playing must be kept apart from 0, which is one that runs on unheard.
 */
#include "lib/SoundMaster.h"

#include "Main.h"
#include "lib/MySound.h"
#include "support/GameTest.h"
#include "system/BaseSharedObject.h"

namespace {

class SoundMasterTest : public GameTest {
 protected:
  void SetUp() override { startQuietly(); }

  /// The title screen has started its music, and asks for nothing more.
  void startQuietly() {
    start();
    seconds(3);
    sound().stopBGM();
    sound().stopSEAll();
  }

  SoundMaster& sound() { return *main().soundMaster; }
  const MySound& find(const std::string& name) { return *sound().sm.find(name); }
  bool playing(const std::string& name) { return find(name).isPlay(); }
  /// In thousandths; -1 if it is not playing.
  int gain(const std::string& name) {
    return playing(name) ? static_cast<int>(find(name).channel()->gain() * 1000 + 0.5) : -1;
  }

  /// Each gain that the sound has in the next two seconds.
  std::vector<int> gains(const std::string& name) {
    // Starts with the present gain and adds one only when it changes, so a steady sound gives a
    // single entry.
    std::vector<int> seen{gain(name)};
    for (int i = 0; i < 2 * FRAMES_PER_SECOND; ++i) {
      frames(1);
      if (gain(name) != seen.back()) seen.push_back(gain(name));
    }
    return seen;
  }
};

TEST_F(SoundMasterTest, FadesInStepsAndKeepsTheTrackCurrentUntilItIsGone) {
  sound().playFadeBGM("BGM_MAIN", 200);
  // Fades move once every 100 ms: 200 ms make two steps of 200, and the fade-out of 500 ms below
  // makes five steps of 80.
  EXPECT_EQ(gains("BGM_MAIN"), (std::vector{0, 200, 400}));
  sound().stopFadeBGM(500);
  // Neither request has an effect: the track is already current, though fading, and the other name
  // is unknown.
  sound().playBGM("BGM_MAIN");
  sound().playBGM("BGM_UNKNOWN");
  EXPECT_EQ(sound().sm.currentTrack(), "BGM_MAIN");
  EXPECT_EQ(gains("BGM_MAIN"), (std::vector{400, 320, 240, 160, 80, -1}));
  EXPECT_EQ(sound().sm.currentTrack(), "");

  // Less than one step long, so the full gain is there at once. The stop with 99 further down is
  // just as immediate.
  sound().playFadeBGM("BGM_MAIN", 99);
  EXPECT_EQ(gain("BGM_MAIN"), 400);
  sound().stopFadeBGM(1000);
  // A different track does not wait for the fade: it takes over and the old one ends.
  sound().playBGM("BGM_HORN");
  EXPECT_FALSE(playing("BGM_MAIN"));
  EXPECT_EQ(sound().sm.currentTrack(), "BGM_HORN");
  sound().stopFadeBGM(99);
  EXPECT_FALSE(playing("BGM_HORN"));
}

TEST_F(SoundMasterTest, AnInterruptedFadeOutDoesNotCostTheMusic) {
  // Three ways in which a fade-out meets a volume switch or a pause. Each must end the track, and
  // none may leave a fade behind that would lower the music started next.
  const std::function<void()> interruptions[] = {
      [&] { sound().volOffBGM(), sound().stopFadeBGM(); },
      [&] { sound().stopFadeBGM(), sound().volOffBGM(); },
      [&] { sound().stopFadeBGM(), sound().chudanBGM(true), sound().rePlayBGM(true); },
  };
  sound().playBGM("BGM_MAIN");
  for (const auto& interrupt : interruptions) {
    interrupt();
    EXPECT_FALSE(playing("BGM_MAIN"));
    sound().playBGM("BGM_MAIN");
    sound().volOnBGM();
    // A single 400 over two seconds shows that the new start is at full gain and stays there.
    EXPECT_EQ(gains("BGM_MAIN"), std::vector{400});
  }
}

TEST_F(SoundMasterTest, TheEleventhEffectCutsOffTheOneStartedLongestAgo) {
  sound().playSE("SE_RAIN");
  // Pausing and resuming takes the rain out of the count, so although it was started first it is
  // not the one to go.
  sound().chudanSEAll();
  sound().rePlaySEAll();
  sound().playSE("SE_ATTACK_LOOP");
  for (const char* name :
       {"SE_RIVER", "SE_SAZANAMI", "SE_PON", "SE_PAN", "SE_GON", "SE_FUE", "SE_EAT", "SE_DIG", "SE_RUN"}) {
    // Keeps the starts apart in time, so that there is one which lies longest ago.
    elapse(50);
    sound().playSE(name);
  }
  sound().playSE("SE_KAKUDAI");
  EXPECT_TRUE(playing("SE_RIVER"));
  sound().playSE("SE_COIN");
  // SE_ATTACK_LOOP was asked for 50 ms before the river but has begun a new pass since, which
  // makes the river the oldest.
  EXPECT_FALSE(playing("SE_RIVER"));
  EXPECT_TRUE(playing("SE_SAZANAMI"));
  EXPECT_TRUE(playing("SE_ATTACK_LOOP")) << "a new pass counts as a start";
  EXPECT_TRUE(playing("SE_RAIN")) << "a resumed effect is outside the count";
}

TEST_F(SoundMasterTest, CompletedPassesCountUntilTheNextStop) {
  // Counts the steps of 1601 ms that begin while the effect still plays. The limit of 5 ends the
  // loop if it never stops.
  const auto passes = [&] {
    sound().playSE("SE_AZE_WALK");
    int count = 0;
    for (; playing("SE_AZE_WALK") && count < 5; ++count) elapse(1601);
    return count;
  };
  EXPECT_EQ(passes(), 2);
  // The passes of the first request still count, so the second gets fewer; stopSE clears the
  // tally.
  EXPECT_EQ(passes(), 1);
  sound().stopSE("SE_AZE_WALK");
  EXPECT_EQ(passes(), 2);
}

TEST_F(SoundMasterTest, SoundResumesWhereItWasOnceNoKindOfPauseIsLeft) {
  sound().playBGM("BGM_MAIN");
  sound().playSE("SE_RIVER");
  elapse(700);
  app().deactivate();
  // A second pause on top of the app's. The music waits for the app alone, while the effect waits
  // for both and comes back only with rePlaySEAll.
  sound().chudanSEAll();
  sound().playSE("SE_PON");
  EXPECT_FALSE(playing("SE_PON") || playing("BGM_MAIN"));
  elapse(5000);
  app().activate();
  ASSERT_TRUE(playing("BGM_MAIN"));
  // Still 700 ms, so the five seconds away did not move the sound on.
  EXPECT_EQ(find("BGM_MAIN").channel()->position(), 700);
  EXPECT_FALSE(playing("SE_RIVER"));
  sound().rePlaySEAll();
  ASSERT_TRUE(playing("SE_RIVER"));
  EXPECT_EQ(find("SE_RIVER").channel()->position(), 700);

  sound().chudanSEAll();
  // Forgets the paused effect, so the resume that follows has nothing to bring back. The music is
  // not touched.
  sound().sm.no_play_del_all();
  sound().rePlaySEAll();
  EXPECT_FALSE(playing("SE_RIVER"));
  EXPECT_TRUE(playing("BGM_MAIN"));
}

TEST_F(SoundMasterTest, MutesAndTheVolumeSwitchAreIndependent) {
  // Two separate mutes, each of which needs its own unMute. With only one lifted the effect still
  // runs at 0.
  sound().sm.mute(true);
  sound().sm.mute(false);
  sound().playSE("SE_APPEAR");
  sound().volOffBGM();
  sound().playFadeBGM("BGM_MAIN");
  sound().sm.unMute(true);
  EXPECT_EQ(gain("SE_APPEAR"), 0);
  sound().sm.unMute(false);
  EXPECT_EQ(gain("SE_APPEAR"), 2500);
  // The mutes are gone, but the music stays at 0 until its own switch is turned on.
  EXPECT_EQ(gain("BGM_MAIN"), 0);
  sound().volOnBGM();
  EXPECT_EQ(gains("BGM_MAIN"), std::vector{400});
}

TEST_F(SoundMasterTest, SavedVolumesScaleTheCatalogueUnlessDamaged) {
  EXPECT_EQ(main().so->data.get("bgmVol").toNumber(), 1);
  // 0.3333 of the catalogue's 0.4 gives 133 thousandths. The saved "loud" is no number, so the
  // effect keeps its full 600.
  main().so->data.set("bgmVol", 0.3333);
  main().so->data.set("seVol", "loud");
  main().so->flush();
  // Starts the game again, so that the volumes are read from what was just saved.
  startQuietly();
  sound().playBGM("BGM_MAIN");
  sound().playSE("SE_BUTTON");
  EXPECT_EQ(gain("BGM_MAIN"), 133);
  EXPECT_EQ(gain("SE_BUTTON"), 600);
}

}  // namespace
