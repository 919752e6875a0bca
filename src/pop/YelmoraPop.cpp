/*
 * Opens an app's page, or starts the wall. Button codes run on from FIRST_PAGE in the order of
 * PAGE_KEYS, so a tap less FIRST_PAGE is the key's index: the code FIRST_PAGE + 1 opens the page
 * of "nekobako".
 */
#include "pop/YelmoraPop.h"

#include <array>

#include "Main.h"
#include "common/MyUtil.h"
#include "system/Ad/AdManager.h"

namespace {

/// The apps' pages on the maker's host. The art has a button "_<key>Btn" for each.
constexpr std::array PAGE_KEYS{"onigiri", "nekobako", "obake", "purin", "rocket", "kaeru", "kinoko", "penguin", "tako"};

}  // namespace

YelmoraPop::YelmoraPop() : BasePop("YelmoraPop") {
  // Adding a key without moving WALL stops the build here; otherwise the last page and the wall
  // would share a code.
  static_assert(FIRST_PAGE + PAGE_KEYS.size() == WALL);
  addCloseButton(CLOSE);
  int code = FIRST_PAGE;
  for (const char* key : PAGE_KEYS) addButton(clip(std::string("_dialogMC._") + key + "Btn"), code++);
  addButton(clip("_dialogMC._osusumeBtn"), WALL);
}

bool YelmoraPop::_loop() {
  if (stat == 0) return false;
  const int tap = takeButton();
  // WALL lies above FIRST_PAGE, so it is tested before the pages; at() would throw for its index.
  if (tap == CLOSE) {
    closeCommon();
  } else if (tap == WALL) {
    main.adManager->_start_jishaWall();
  } else if (tap >= FIRST_PAGE) {
    MyUtil::webOpen("http://" + main.domain + "/kv-" + PAGE_KEYS.at(tap - FIRST_PAGE));
  }
  return true;
}
