/*
 * Sets the flags for the next scene and then requests it: Retry and Next both open GameScene and
 * differ in those flags, while StageSelect sets only the timing.
 */
#include "game/StageExit.h"

#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "system/SceneController.h"

void leaveStage(Main& main, StageExit exit, const std::string& timing) {
  Pro& pro = *main.pro;
  pro.setSceneChangeTimingFlg(timing);
  if (exit == StageExit::Retry) pro.setRetryFlg(1);
  if (exit == StageExit::Next) {
    pro.setNextStageSelectNo();
    pro.setRetryFlg(0);
    pro.setNextFlg(1);
  }
  main.sceneController->toScene(exit == StageExit::StageSelect ? SceneClass::SelectScene : SceneClass::GameScene);
  // Stopping comes first, or the button sound would be cut off too.
  main.soundMaster->stopSEAll();
  main.soundMaster->playSE("SE_BUTTON");
}
