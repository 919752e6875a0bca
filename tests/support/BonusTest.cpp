/*
 * Carries out the steps shared by tests of bonus games and registers the standard set for each of
 * them. A BonusPlays object stores a strategy under its tag and registers PlayTest objects with
 * GoogleTest, which later start the play, drive it with that strategy and compare the result.
 * Score and parts are read from the stage on show.
 */
#include "support/BonusTest.h"

#include "support/Damage.h"

#include "GameScene.h"
#include "Main.h"
#include "Tables.h"
#include "drive/Play.h"
#include "lib/Pro.h"
#include "runtime/TextField.h"
#include "stage/STAGE_BASE.h"

using Skill = BonusPlayer::Skill;

void BonusTest::startPlay(const std::string& tag, unsigned seed) {
  // The seed has to be set before the stage starts.
  machine.setSeed(seed);
  startInStage(tag);
  run("tap BonusPop._closeBtn; until _setumeiPopMC POP_SHOWN; tap _setumeiPopMC._closeBtn; idle");
}

void BonusTest::playUpTo(int goal, BonusPlayer::Strategy strategy, Skill skill, unsigned seed) {
  BonusPlayer player(*this, stage(), skill, seed);
  const auto playing = [&] { return stage().isIdle() && score() < goal; };
  // Goes on past the goal until the finger is up, so that no press is left without its release.
  // Within a turn the strategy plans, act delivers, and then the frame passes.
  while (playing() || !player.isFree()) {
    if (player.isFree()) strategy(player);
    player.act();
    frames(1);
  }
}

const STAGE_BASE& BonusTest::stage() {
  return *dynamic_cast<GameScene&>(drive::Play::of(main()).value().scene()).stage();
}

runtime::Clip& BonusTest::part(const std::string& path) { return stage().clip(path); }

void BonusTest::flick(const std::string& path) {
  const runtime::Point middle = part(path).stageBounds().centre();
  press(middle);
  release(middle);
}

void BonusTest::pauseAfterNextFrame() {
  // Press and release come without a frame between them, so the next frame is the first to pass
  // after the tap.
  const runtime::Point middle = find("_menuBtn")->stageBounds().centre();
  press(middle);
  release(middle);
  run("wait 40; tap MenuPop._closeBtn");
  waitFor("the menu to close", [&] { return !isShown("MenuPop._closeBtn"); });
}

int BonusTest::score() {
  const runtime::Clip& panel = part("_pointTotalMC");
  // The score field has one of two names, depending on the panel. A text that does not begin with
  // a number makes stoi throw.
  return std::stoi(panel.text(panel.find("_text") ? "_text" : "_pointTotalText").text());
}

namespace {

class PlayTest : public BonusTest {
 public:
  using Body = std::function<void(PlayTest&)>;
  PlayTest(std::string tag, BonusPlayer::Strategy strategy, Body body)
      : tag(std::move(tag)), strategy(std::move(strategy)), body(std::move(body)) {}

  void TestBody() override { body(*this); }

  void earnTrophy(Skill skill, unsigned seed) {
    startPlay(tag, seed);
    Tables& tables = *main()._tables;
    // The goal comes from the game's own tables, in the row of the stage being played.
    const int goal = skill == Skill::Human ? tables.getBonusCondi1(row()) : tables.getBonusCondi3(row());
    playUpTo(goal, strategy, skill, seed);
    declineContinue();
    EXPECT_GE(main().bonusPoint, goal);
    EXPECT_EQ(summary(), "ending=CLEAR1 stickers=-");
  }

  void doNothing() {
    // Standing still is right for one passer-by in three, so about one seed in twenty, 1 among them, clears BAREBARE.
    startPlay(tag, 2);
    declineContinue();
    EXPECT_EQ(summary(), "ending=BAD1 stickers=-");
  }

  // Plays to a first score, continues, and must then beat that score. The second play closes with
  // finish alone, as no second offer is expected.
  void continueOnce() {
    startPlay(tag);
    playUpTo(1, strategy);
    takeContinue();
    const int first = main().bonusPoint, played = row();
    EXPECT_GT(first, 0);
    playUpTo(first + 1, strategy);
    finish();
    const int second = main().bonusPoint;
    EXPECT_GT(second, first);
    // Restarts the game, so the score read below must come from the save.
    kill();
    start();
    EXPECT_EQ(main().pro->getScore(played), second);
  }

 private:
  int row() { return main().pro->getStageSelectNo(); }

  std::string tag;
  BonusPlayer::Strategy strategy;
  Body body;
};

}  // namespace

// The map is created on first use. BonusPlays objects in different files are built at start-up in
// no fixed order, so a plain global might not exist yet.
std::map<std::string, BonusPlayer::Strategy>& BonusPlays::all() {
  static std::map<std::string, BonusPlayer::Strategy> known;
  return known;
}

BonusPlays::BonusPlays(const std::string& tag, const BonusPlayer::Strategy& strategy, std::source_location place) {
  all()[tag] = strategy;
  DamageTest::add(tag, place);
  // The factory copies tag, strategy and body, because GoogleTest calls it long after this
  // constructor has returned.
  const auto add = [&](const std::string& name, const PlayTest::Body& body) {
    // GoogleTest takes the test over as a plain pointer.
    const auto make = [=]() -> BonusTest* { return std::make_unique<PlayTest>(tag, strategy, body).release(); };
    testing::RegisterTest(("Bonus_" + tag).c_str(), name.c_str(), nullptr, nullptr, place.file_name(), place.line(),
                          make);
  };
  for (const unsigned seed : {1, 2, 3}) {
    // The seed becomes part of the name, as in AHumanEarnsTheFirstTrophy2, which keeps the three
    // tests apart.
    add("AHumanEarnsTheFirstTrophy" + std::to_string(seed),
        [seed](PlayTest& test) { test.earnTrophy(Skill::Human, seed); });
  }
  add("APerfectPlayerEarnsTheThird", [](PlayTest& test) { test.earnTrophy(Skill::Perfect, 1); });
  add("AnIdlePlayerFails", &PlayTest::doNothing);
  add("AContinueWorksOnceAndTheBestScoreIsSaved", &PlayTest::continueOnce);
}
