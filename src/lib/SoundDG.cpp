/*
 * Passes the call on to Main's instance, which must already hold its soundMaster.
 */
#include "lib/SoundDG.h"

#include "Main.h"
#include "lib/SoundMaster.h"

void SoundDG::regist() { Main::getInstance()->soundMaster->muteSet(); }
