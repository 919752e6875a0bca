/*
 * Gives the menu tests a game that starts from a chosen save, and short ways to tap clips and read
 * their state. enter() starts the game once to reach its tables and save data, writes the wanted
 * values, kills it and starts it again in the wanted scene, so the scene under test reads them as
 * a real save.
 */
#pragma once

#include <map>

#include "Main.h"
#include "Tables.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "runtime/TextField.h"
#include "support/GameTest.h"
#include "system/BaseSharedObject.h"
#include "system/SceneController.h"

/// The game with a prepared save, for the title, stage select and the album.
class MenuTest : public GameTest {
 protected:
  MenuTest() { machine.settings.domain = "maker.test"; }

  struct Save {
    /// By row. The first rows are open unless named here.
    std::map<int, int> states;
    int lastRow = 0;
    /// By sticker number.
    std::map<int, int> stickers;
    int candyScore = 0;
  };

  void enter(SceneClass scene, const Save& save) {
    startInScene(SceneClass::TitleScene);
    Tables& tables = *main()._tables;
    tables.loadStageData();
    SaveMap& data = main().so->data;
    // Saved states are filed under a number from the table, not under the row itself.
    for (const auto& [row, state] : save.states) data.edit("stageStatArr").edit(tables.getSaveKanriNo(row)) = state;
    for (const auto& [no, state] : save.stickers) {
      const int row = tables.getStickerStageNo(no);
      // The save counts stickers within their row, so this steps back until the row changes.
      // Sticker 3 shares row 2 with sticker 2 but not with 1, which gives 2. It relies on a row's
      // stickers having consecutive numbers.
      int local = 1;
      while (tables.getStickerStageNo(no - local) == row) ++local;
      data.edit("stickerKaihoArr").edit(tables.getSaveKanriNo(row)).edit(local) = state;
    }
    // The score and the last row are written on every call, even as 0. States and stickers that
    // are not named keep what an earlier call in the same test saved.
    data.edit("bonusScoreArr").edit(1) = save.candyScore;
    data.set("lastStageNo", save.lastRow);
    // Without the flush, the kill would lose the edits.
    main().so->flush();
    kill();
    startInScene(scene);
  }

  /// Enters stage select and lets its stamps and unlocks play.
  void enterSelect(const Save& save) {
    enter(SceneClass::SelectScene, save);
    seconds(4);
  }

  runtime::Point middleOf(const std::string& name) { return object(name).localToGlobal({}); }
  void tapWithinOneFrame(const std::string& name) {
    // Press and release come with no frame between them, so running animations do not move on
    // during the tap.
    press(middleOf(name));
    release(middleOf(name));
    frames(2);
  }

  runtime::Clip& clip(const std::string& name) { return dynamic_cast<runtime::Clip&>(object(name)); }
  std::string text(const std::string& name) { return dynamic_cast<runtime::TextField&>(object(name)).text(); }
  runtime::DisplayObject& object(const std::string& name) {
    // Names the missing clip in the failure, where a plain dereference would crash the test.
    if (!find(name)) throw drive::StepError("there is no " + name);
    return *find(name);
  }
  std::string track() { return main().soundMaster->sm.currentTrack(); }
  int state(int row) { return main().pro->checkStageStat(row); }
  SceneClass scene() { return *main().sceneController->currentClass(); }
  const std::vector<std::string>& openedPages() { return machine.urlOpener().opened; }
};
