/*
 * Runs the title screen: plays the main music unless the tutorial flag is set, starts the own
 * full-screen ad while its counter is zero, and passes each loop to TitleMC.
 */
#include "TitleScene.h"

#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "mc/TitleMC.h"
#include "runtime/TextField.h"
#include "system/Ad/AdManager.h"

TitleScene::TitleScene() : MenuScene("TitleScene"), _titleMC(child<TitleMC>("_titleMC")) {}

void TitleScene::_start() {
  startLoop();
  text("_testTxt").hide();
  if (main.adManager->zengamenCnt == 0) main.adManager->_start_jishaZengamen();
  _titleMC.titleTutorialSet();
  if (!main.pro->getTutorialFlg()) main.soundMaster->playBGM("BGM_MAIN");
}

void TitleScene::play_loop() { _titleMC._loop(); }
