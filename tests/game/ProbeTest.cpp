/*
 * Swaps one stage of the game for a ProbeStage with generated art, so that the scene around it can
 * be tested without a puzzle. standInFor() prepares the data folder and the clip registry,
 * startProbe() also starts the game there, and the other helpers drive the probe and read what the
 * scene shows. The destructor puts the registry back, since it outlives the test.
 */
#include "game/ProbeTest.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "runtime/TextField.h"
#include "system/SceneController.h"

namespace fs = std::filesystem;

namespace {

constexpr int ITEMS = 7, ENDINGS = 2, STICKERS = 3;

void writeArt(const fs::path& file, const std::string& tag) {
  std::ofstream art(file);
  art << "STAGE_" << tag << ":\n  layers:\n"
      << "    - {rect: [0, 0, 640, 1120], color: sky}\n"
      << "    - {rect: [640, 0, 640, 1120], color: green}\n"
      << "    - {name: _clockMC, frames: 1000, use: iconClock, at: [320, 400]}\n"
      << "CUTIN_STAGE_NAME_" << tag << ": {use: cutInName, with: {title: それゆけスーパータムリック}}\n"
      << "ClearMC_" << tag << "_1: {use: clearPicture, with: {picture: resultDefaultBad, title: できた}}\n";
  for (int n = 1; n <= ENDINGS; ++n) art << "BadMC_" << tag << "_" << n << ": {use: BadMC_DEFAULT}\n";
  for (int n = 1; n <= ITEMS; ++n) art << "ITEM_BMP_" << tag << "_" << n << ": {use: BMP_ITEM_SAMPLE}\n";
  for (int n = 1; n <= STICKERS; ++n) {
    art << "STICKER_BMP_" << tag << "_" << n << ": {use: stickerImage, with: {picture: itemParcel}}\n";
  }
}

}  // namespace

bool ProbeStage::hitCheck(const ItemMC& item) {
  note("drop", item.itemNo());
  lastDrop = item.position();
  // An accepted drop always writes getItemNo. With exchange at 5, the first one sets 5 and the
  // next sets 0; a refused drop leaves both values alone.
  if (accepts) getItemNo = std::exchange(exchange, 0);
  return accepts;
}

void ProbeStage::callBackContinuePop() { note("continue", std::exchange(main.continueFlg, 0)); }

ProbeTest::~ProbeTest() { runtime::clipClasses() = realClasses; }

void ProbeTest::standInFor(const std::string& tag) {
  const fs::path shipped = machine.paths.data, data = fs::path(machine.paths.storage) / "data";
  if (fs::create_directories(data)) {
    for (const auto& entry : fs::directory_iterator(shipped)) {
      // Everything but art is linked. Art is copied, because the stage's folder is deleted and
      // rewritten below, and through a link that would hit the shipped files.
      if (entry.path().filename() != "art") fs::create_symlink(entry.path(), data / entry.path().filename());
    }
    fs::copy(fs::canonical(shipped / "art"), data / "art", fs::copy_options::recursive);
  }
  const fs::path folder = data / "art" / "stage" / tag;
  fs::remove_all(folder);
  fs::create_directories(folder);
  writeArt(folder / "probe.yaml", tag);
  machine.paths.data = data;

  // The tag is looked up from the selected stage when the clip is made, not captured here.
  runtime::clipClasses()["STAGE_" + tag] = []() -> std::shared_ptr<runtime::Clip> {
    Main& game = *Main::getInstance();
    return std::make_shared<ProbeStage>(game._tables->getStageTag(game.pro->getStageSelectNo()));
  };
}

void ProbeTest::startProbe(const std::string& tag) {
  standInFor(tag);
  startInStage(tag);
  seconds(1.5);
}

GameScene& ProbeTest::scene() { return dynamic_cast<GameScene&>(*main().sceneController->currentScene()); }

ProbeStage& ProbeTest::probe() { return dynamic_cast<ProbeStage&>(scene().childAt(0)); }

void ProbeTest::hold(const std::vector<int>& items) {
  probe().getNoPopItemNoArr = items;
  // A bar still raised from an earlier call would end the wait at once, so the scene gets one
  // frame with the new items first.
  frames(1);
  waitFor("the bar", [&] { return scene().isBarRaised(); });
}

void ProbeTest::endWith(const std::string& tag) {
  probe().endTag = tag;
  waitFor("the result screen's buttons", [&] { return isShown("ResultPop._retryBtn"); });
  seconds(0.5);
}

std::string ProbeTest::textOf(const std::string& name) { return dynamic_cast<runtime::TextField&>(*find(name)).text(); }

int ProbeTest::frameOf(const std::string& name) { return dynamic_cast<runtime::Clip&>(*find(name)).currentFrame(); }
