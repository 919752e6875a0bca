/*
 * Leads through three panels of which one is visible at a time: the question, the invitation to
 * review and the end. The answer is saved as soon as it is tapped, and only the undecided one
 * stores REVIEW_LATER. A player who enjoys the game sees the invitation; the other answers, and
 * both buttons of the invitation, lead to the end panel with its close button.
 */
#include "pop/ReviewPop.h"

#include "Main.h"
#include "lib/Pro.h"
#include "lib/SoundMaster.h"
#include "system/Utils/SysUtil.h"

ReviewPop::ReviewPop() : BasePop("ReviewPop") {
  addButton(_questionMC.clip("_omosiroBtn"), ENJOYS);
  addButton(_questionMC.clip("_madaBtn"), UNDECIDED);
  addButton(_questionMC.clip("_tumaranaBtn"), DISLIKES);
  addButton(_reviewMC.clip("_reviewBtn"), REVIEW);
  addButton(_reviewMC.clip("_noReviewBtn"), NO_REVIEW);
  addButton(_endMC.clip("_closeBtn"), CLOSE);
}

void ReviewPop::_open() {
  openCommon();
  main.soundMaster->playSE("SE_BUTTON");
  showPanel(_questionMC);
}

// Compares addresses, so `shown` must be one of the three members; another clip would hide them
// all.
void ReviewPop::showPanel(const Clip& shown) {
  for (Clip* panel : {&_questionMC, &_reviewMC, &_endMC}) panel->setVisible(panel == &shown);
}

bool ReviewPop::_loop() {
  if (stat == 0) return false;
  switch (const int tap = takeButton()) {
    case ENJOYS:
    case UNDECIDED:
    case DISLIKES:
      main.pro->setReviewFlg(tap == UNDECIDED ? Pro::REVIEW_LATER : Pro::REVIEW_NEVER);
      showPanel(tap == ENJOYS ? _reviewMC : _endMC);
      break;
    case REVIEW:
      SysUtil::openReview();
      [[fallthrough]];
    case NO_REVIEW:
      showPanel(_endMC);
      break;
    case CLOSE:
      closeCommon();
      break;
  }
  return true;
}
