/*
 * Picks music by comparing the stage's tag with fixed lists. Both openings share playOpening() and
 * differ only in fade time; themeOf() also tells fadesOut() whether the next stage has a theme.
 * fadesOut() only answers the question and touches no sound.
 */
#include "game/StageMusic.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "lib/SoundMaster.h"

namespace {

constexpr int CUT_IN_FADE_MS = 200, RETRY_FADE_MS = 1000;

bool among(std::string_view tag, std::initializer_list<std::string_view> tags) {
  return std::ranges::find(tags, tag) != tags.end();
}

bool isBonusGame(std::string_view tag) { return among(tag, {"HOSHI", "WARI", "CANDY", "BAREBARE", "SUPER", "WHICH"}); }

/// These begin without the scene's music.
bool choosesItsOwn(std::string_view tag) { return among(tag, {"DARUMA", "SNAKE"}); }

/// Empty for a stage that has none.
std::string themeOf(const std::string& tag) {
  if (among(tag, {"KYOJIN", "CHRISTMAS", "MAO", "RUN"})) return "BGM_" + tag;
  if (tag == "DATUGOKU") return "BGM_MISTERY";
  return isBonusGame(tag) ? "BGM_OPENING" : "";
}

void playOpening(SoundMaster& sound, const std::string& tag, int fadeMs) {
  if (choosesItsOwn(tag)) return;
  if (const std::string theme = themeOf(tag); theme.empty()) {
    sound.playBGM("BGM_MAIN");
  } else {
    sound.playFadeBGM(theme, fadeMs);
  }
}

}  // namespace

void StageMusic::playAfterCutIn(SoundMaster& sound, const std::string& tag) { playOpening(sound, tag, CUT_IN_FADE_MS); }

void StageMusic::playForRetry(SoundMaster& sound, const std::string& tag) { playOpening(sound, tag, RETRY_FADE_MS); }

void StageMusic::playForResult(SoundMaster& sound, const std::string& tag, bool cleared) {
  // A clear leaves MUSIC running, a failure KYOJIN, KIMODAMESHI and DATUGOKU; CHRISTMAS and the
  // bonus games run on either way.
  const bool keepsPlaying = tag == "CHRISTMAS" || isBonusGame(tag) ||
                            (cleared ? tag == "MUSIC" : among(tag, {"KYOJIN", "KIMODAMESHI", "DATUGOKU"}));
  if (!keepsPlaying) sound.playFadeBGM(tag == "RUN" ? "BGM_RUN" : "BGM_MAIN");
}

bool StageMusic::fadesOut(const Leaving& way) {
  const bool next = !way.nextTag.empty();
  // The next stage decides first. An empty nextTag is in no list, so other ways out fall through
  // to the rules for the stage being left, where the first match wins.
  if (!themeOf(way.nextTag).empty() || choosesItsOwn(way.nextTag) || way.nextTag == "LONG") return true;

  if (among(way.tag, {"KYOJIN", "CHRISTMAS", "MAO", "DATUGOKU", "LONG"})) return !way.retry;
  if (choosesItsOwn(way.tag)) return !next && way.retry;
  if (among(way.tag, {"MUSIC", "KIMODAMESHI"})) return next && way.bgmChanged;
  if (way.tag == "DOG") return !next && way.retry && way.bgmChanged;
  // Leaving RUN without a retry fades from the result screen in any case, but from the menu only
  // while the track is unchanged.
  if (way.tag == "RUN") return !way.retry && (way.timing == "result" || (way.timing == "menu" && !way.bgmChanged));
  if (isBonusGame(way.tag)) return next ? !way.retry : way.retry;
  return false;
}
