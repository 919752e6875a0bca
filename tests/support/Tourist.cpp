/*
 * Plays the game through its menus, from the tutorial over each row in turn, with restarts
 * between. A row is entered from stage select, played by a stored route or a bonus play, and left
 * for stage select again. Settling there is what makes the next step possible, since popups may
 * come up at that point.
 */
#include "support/Tourist.h"

#include <sstream>

#include "Main.h"
#include "Tables.h"
#include "drive/Play.h"
#include "lib/Pro.h"
#include "system/SceneController.h"

namespace {

// QUIET_FRAMES counts checks in a row that find stage select with nothing to dismiss.
constexpr int ROWS_PER_CHAPTER = 6, ROWS_BETWEEN_RESTARTS = 4, QUIET_FRAMES = 130;

}  // namespace

const Route& Tourist::clearRoute(const std::string& tag) {
  for (const Route& route : Routes::all()[tag]) {
    if (route.expected.starts_with("ending=CLEAR1")) return route;
  }
  throw drive::StepError("no route clears " + tag);
}

void Tourist::playEverything() {
  playTutorial();
  // The tutorial stands for row 1. Restarts follow rows 4, 8, 12 and so on, with a kill before the
  // start after rows 8, 16 and so on.
  for (int row = 2; row <= main()._tables->getStageNum(); ++row) {
    SCOPED_TRACE(main()._tables->getStageTag(row));
    playRow(row);
    if (row % ROWS_BETWEEN_RESTARTS != 0) continue;
    if (row % (2 * ROWS_BETWEEN_RESTARTS) == 0) kill();
    startAtSelect();
  }
}

void Tourist::startAtSelect() {
  start();
  run("tap _startHitAreaBtn");
  settleOnSelect();
}

void Tourist::playTutorial() {
  start();
  run("tap _startHitAreaBtn");
  untilScene(SceneClass::GameScene);
  run("idle; tap _kokubankeshiHitAreaMC; tap _doorHitAreaMC; idle; drag 1 _shSwipeHitAreaMC; tap _hitAreaBtn");
  settleOnSelect();
}

void Tourist::playRow(int row) {
  const std::string tag = main()._tables->getStageTag(row);
  if (main()._tables->getStageIsBonus(row)) {
    enterRow(row);
    earnTrophy(tag, row);
    return leaveResult();
  }
  playRoute(row, clearRoute(tag));
  for (const Route& route : Routes::all()[tag]) {
    // Asked just before each route, so a sticker won by an earlier one is not played for again.
    if (addsSticker(row, route)) playRoute(row, route);
  }
}

void Tourist::playRoute(int row, const Route& route) {
  SCOPED_TRACE(route.name);
  enterRow(row);
  run(route.steps);
  // Only the part before the first space must agree, such as "ending=CLEAR1"; the stickers after
  // it may differ.
  EXPECT_TRUE(summary().starts_with(route.expected.substr(0, route.expected.find(' ')))) << summary();
  leaveResult();
}

bool Tourist::addsSticker(int row, const Route& route) {
  // Reads the numbers after the last '=', passing over one separating character after each.
  // Without a number there the route adds nothing.
  std::istringstream numbers(route.expected.substr(route.expected.rfind('=') + 1));
  for (int local; numbers >> local; numbers.ignore()) {
    if (main().pro->getStickerStatLocal(row, local) != Tables::STICKER_STEP_KAIHO) return true;
  }
  return false;
}

void Tourist::enterRow(int row) {
  // Each chapter has two pages, the second for its sixth row alone. Row 8 is chapter 1, place 2,
  // so "_page3._stageMC2"; row 12 is place 6, so "_page4._stageMC". The last row of all also goes
  // without a number.
  const int chapter = (row - 1) / ROWS_PER_CHAPTER, place = (row - 1) % ROWS_PER_CHAPTER + 1;
  const bool alone = place == ROWS_PER_CHAPTER || row == main()._tables->getStageNum();
  const std::string page = std::to_string(2 * chapter + (place == ROWS_PER_CHAPTER ? 2 : 1));
  tap("_footerMC._pageMC" + page);
  settleOnSelect();
  // The first tap selects, unless the frame is selected already.
  for (int taps = 0; taps < 2 && main().sceneController->currentClass() == SceneClass::SelectScene; ++taps) {
    tap("_page" + page + "._stageMC" + (alone ? "" : std::to_string(place)));
  }
  waitFor("the stage to begin", [&] {
    const auto play = drive::Play::of(main());
    return play && !play->inCutIn();
  });
  // A tap may have opened a neighbour, and the route would then fail in puzzling ways.
  if (main().pro->getStageSelectNo() != row) throw drive::StepError("another row has opened");
}

void Tourist::earnTrophy(const std::string& tag, int row) {
  const auto ruling = [&] { return part("_setumeiPopMC").currentLabel() == "POP_SHOWN"; };
  // The bonus popup may come before the rules or be absent, so either one ends the wait.
  waitFor("the rules", [&] { return isShown("BonusPop._closeBtn") || ruling(); });
  if (!ruling()) tap("BonusPop._closeBtn");
  waitFor("the rules", [&] { return isShown("_setumeiPopMC._closeBtn"); });
  run("tap _setumeiPopMC._closeBtn; idle");
  playUpTo(main()._tables->getBonusCondi1(row), BonusPlays::all().at(tag));
  declineContinue();
}

void Tourist::leaveResult() {
  if (drive::Play::of(main())) run("wait 140; tap ResultPop._stageBtn");
  settleOnSelect();
}

void Tourist::settleOnSelect() {
  int quiet = 0;
  waitFor("a quiet stage select", [&] {
    const bool busy = dismissSomething() || main().sceneController->currentClass() != SceneClass::SelectScene;
    // One busy check starts the count again.
    quiet = busy ? 0 : quiet + 1;
    return quiet >= QUIET_FRAMES;
  });
}

bool Tourist::dismissSomething() {
  // Looks only at every eighth frame; the frames between count as having nothing to dismiss.
  if (frameCount() % 8 != 0) return false;
  for (const char* button : {"videoClose", "InterAdMC.closeButton", "_madaBtn", "_endMC._closeBtn"}) {
    if (!isShown(button)) continue;
    tap(button);
    frames(12);
    return true;
  }
  return false;
}
