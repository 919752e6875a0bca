/*
 * Runs the stage as a set of steps held in animStat: tapped() and dropped() choose a step, and
 * runStep() leaves it once a clip has finished, a label is reached or a wait is over. Keypad
 * presses travel separately, from their listeners into pendingInput, through _loop() into
 * frameInput and on to dial(), which compares the typed text with the two known numbers. An ending
 * starts or shows its clips, calls beginEnding() with the step that follows, and closes with
 * gotoResult() in runStep(). The hero has two sets of clips, and hero() picks one by whether the
 * phone has been found.
 */
#include <string>
#include <utility>

#include "Main.h"
#include "lib/SoundMaster.h"
#include "mc/ItemMC.h"
#include "runtime/TextField.h"
#include "stage/STAGE_BASE.h"
#include "system/MyClickManager.h"

namespace {

/// A chihuahua has chased the hero up a pole. Its collar has the owner's number; a poster has another.
class STAGE_DOG : public STAGE_BASE {
 public:
  STAGE_DOG() : STAGE_BASE("DOG", ITEM_NO_PHONE) {}

  /// The collar and the phone listen too, once their close-ups have opened.
  bool isIdle() const override {
    return STAGE_BASE::isIdle() || (animStat == STEP_KUBIWA_POP && !kubiwaPopMC.isPlaying()) ||
           (animStat == STEP_PHONE_POP && !phonePopMC.isPlaying());
  }

 private:
  enum Item { ITEM_NO_BALL = 1, ITEM_NO_OKASHI, ITEM_NO_PHONE };
  enum Tap { TAP_HERO = 1, TAP_POCKET, TAP_DOG = 10, KUBIWA_POP_CLOSE, TAP_PHONE = 20, PHONE_POP_CLOSE };
  enum Ending { BAD_END_FALL = 1, BAD_END_BALL, BAD_END_OKASHI, BAD_END_DOLL };
  enum Step {
    STEP_TAIKI = 1,
    STEP_SH_CANCEL_BALL,
    STEP_SH_CANCEL_OKASHI,
    STEP_KUBIWA_POP,
    STEP_PHONE_POP,
    STEP_PHONE_SHAKE,
    STEP_SH_FALL_END = 100,
    STEP_BALL_END = 200,
    STEP_OKASHI_END = 300,
    STEP_DOLL_TELL_DELAY = 400,
    STEP_DOLL_TELL,
    STEP_DOLL_END_DELAY,
    STEP_DOLL_END,
    STEP_CLEAR_END_DELAY = 700,
    STEP_CLEAR_END
  };
  // The place in KEYS decides the button: the first character belongs to _button1MC, so '0' sits
  // on _button10MC and '#' on _button11MC. Reordering the string rewires the keypad.
  static constexpr std::string_view KEYS = "1234567890#", OWNER_NUMBER = "700", DOLL_NUMBER = "444";
  // Both numbers have exactly this length. A longer one could never be entered, because dial()
  // ignores further keys once the text is full.
  static constexpr std::size_t PASSWORD_MAX = 3;
  static constexpr int LAST_DOLL_CALL = 3, MUSIC_FADE_MS = 500;

  struct HeroClips {
    Clip &taiki, &cancel, &fall, &okashi, &ball;
  };
  // What was pressed since the last frame; key 0 means no key. There is one slot, so of two keys
  // in the same frame the later one counts.
  struct KeypadInput {
    char key = 0;
    bool call = false;
  };

  HeroClips fullPocket = heroClips("Pocket"), emptyPocket = heroClips("Nothing");
  Clip& shTaikiTellMC = hidden(picture("_shTaikiTellMC"));
  Clip& shTellDoll1MC = waiting("_shTellDoll1MC");
  Clip& shTellDoll2MC = waiting("_shTellDoll2MC");
  Clip& shTellDollMaxMC = waiting("_shTellDollMaxMC");
  Clip& shClearMC = waiting("_shClearMC");
  Clip& dogNormalMC = idling("_dogNormalMC");
  Clip& dogFallBadMC = waiting("_dogFallBadMC");
  Clip& dogBallBadMC = waiting("_dogBallBadMC");
  Clip& dogOkashiBadMC = waiting("_dogOkashiBadMC");
  Clip& heroinClearMC = waiting("_heroinClearMC");
  Clip& dollMC = standing("_dollMC");
  Clip& kubiwaPopMC = zoom("_kubiwaPopMC");
  Clip& phonePopMC = zoom("_phonePopMC");
  // Must stay below phonePopMC, because members are initialised in the order they are declared and
  // this one is looked up through that clip.
  runtime::TextField& telNoText = phonePopMC.text("_dialogMC._telNoText");
  Clip& shFallHitAreaMC = tapArea("_shFallHitAreaMC", TAP_HERO);
  Clip& pocketHitAreaMC = tapArea("_pocketHitAreaMC", TAP_POCKET);
  Clip& dogHitAreaMC = tapArea("_dogHitAreaMC", TAP_DOG);
  // Stays hidden until holdPhone() reveals it; from then on it reopens the phone after the player
  // has closed it.
  Clip& phoneHitAreaMC = hidden(tapArea("_phoneHitAreaMC", TAP_PHONE));
  Clip& shSwipeHitAreaMC = dropZone("_shSwipeHitAreaMC");
  int dollCallCnt = 0;
  KeypadInput pendingInput, frameInput;

  HeroClips heroClips(const std::string& pocket) {
    // Joins action and pocket into a clip name, so "Taiki" and "Pocket" give "_shTaikiPocketMC".
    // The inner brackets matter: they make the first sum a std::string, as two character pointers
    // can't be added.
    const auto named = [&](const char* action) { return "_sh" + (action + pocket) + "MC"; };
    return {picture(named("Taiki")), waiting(named("Cancel")), waiting(named("Fall")), waiting(named("Okashi")),
            waiting(named("Ball"))};
  }

  HeroClips& hero() { return getHaveItem(ITEM_NO_PHONE) ? emptyPocket : fullPocket; }
  // Only the first two calls come through here; the third uses shTellDollMaxMC.
  Clip& dollCall() { return dollCallCnt == 1 ? shTellDoll1MC : shTellDoll2MC; }

  void _start() override {
    emptyPocket.taiki.hide();
    tapArea("_kubiwaPopMC._closeHitAreaMC", KUBIWA_POP_CLOSE);
    tapArea("_phonePopMC._closeHitAreaMC", PHONE_POP_CLOSE);
    int keyNo = 0;
    for (const char key : KEYS) {
      // Each listener keeps its own copy of the key. It merely notes the press, and the next
      // _loop() decides whether it counts.
      onKeypad("_button" + std::to_string(++keyNo) + "MC", [this, key] { pendingInput.key = key; });
    }
    onKeypad("_shinseiBtn", [this] { pendingInput.call = true; });
    getNoPopItem(ITEM_NO_BALL);
  }

  void onKeypad(const std::string& name, const std::function<void()>& press) {
    main.myClickManager->addEventListener(
        phonePopMC.clip("_dialogMC." + name), [press](const auto&) { press(); }, lifetime());
  }

  void _loop() override {
    // Taking the input and emptying the slot in one go makes a press last a single frame. Keys hit
    // while the phone is opening, closing or shaking are therefore dropped, not typed later.
    frameInput = std::exchange(pendingInput, {});
    // The keypad is read after the close area, which wins when both come in one frame.
    const bool dialling = animStat == STEP_PHONE_POP && !phonePopMC.isPlaying();
    STAGE_BASE::_loop();
    if (dialling && !phonePopMC.isPlaying()) dial();
  }

  void runStep() override {
    // beginCall() and the close area both send the phone away, and four steps below wait for this
    // label before going on.
    const bool phoneAway = phonePopMC.currentLabel() == "POP_CLOSE_END";
    switch (animStat) {
      case STEP_TAIKI:
        hear(dogNormalMC);
        break;
      case STEP_SH_CANCEL_BALL:
      case STEP_SH_CANCEL_OKASHI:
        // The two cancel steps play the same clip; they are kept apart only to remember which item
        // goes back to the player.
        if (finished(hero().cancel)) takeBack(animStat == STEP_SH_CANCEL_BALL ? ITEM_NO_BALL : ITEM_NO_OKASHI);
        break;
      case STEP_KUBIWA_POP:
        kubiwaPopMC.atLastFrame() ? changeAnimStat(STEP_TAIKI) : keepTap();
        break;
      case STEP_PHONE_POP:
        phoneAway ? changeAnimStat(STEP_TAIKI) : keepTap();
        break;
      case STEP_PHONE_SHAKE:
        // The shake ends on the last frame of the phone's timeline. That is why closing is
        // recognised by a label here, while the collar's close-up can use its last frame.
        if (phonePopMC.atLastFrame()) clearNumber(STEP_PHONE_POP);
        break;
      case STEP_DOLL_TELL_DELAY:
        if (phoneAway) dollAnswers();
        break;
      case STEP_DOLL_TELL:
        if (finished(dollCall())) dollHangsUp();
        break;
      case STEP_DOLL_END_DELAY:
        if (phoneAway) dollComes();
        break;
      case STEP_DOLL_END:
        if (finished(shTellDollMaxMC)) gotoResult("BAD4");
        break;
      case STEP_CLEAR_END_DELAY:
        if (phoneAway) ownerAnswers();
        break;
      case STEP_CLEAR_END:
        if (reached(heroinClearMC, "HAVE_DOG")) ownerTakesDog();
        if (finished(shClearMC)) gotoResult("CLEAR1");
        break;
      case STEP_SH_FALL_END:
        hear({hero().fall, dogFallBadMC});
        if (waited(2.5)) gotoResult("BAD1");
        break;
      case STEP_BALL_END:
        hear(dogBallBadMC);
        if (finished(hero().ball)) gotoResult("BAD2");
        break;
      case STEP_OKASHI_END:
        hear(dogOkashiBadMC);
        if (finished(hero().okashi)) gotoResult("BAD3");
        break;
    }
  }

  void tapped(int code) override {
    // While a close-up is the current step, its close area is the only code heeded, so taps meant
    // for the scene behind it do nothing.
    if (animStat == STEP_KUBIWA_POP) {
      if (code == KUBIWA_POP_CLOSE) zoomOut(kubiwaPopMC);
    } else if (animStat == STEP_PHONE_POP) {
      if (code == PHONE_POP_CLOSE) zoomOut(phonePopMC);
    } else if (code == TAP_HERO) {
      fallOff();
    } else if (code == TAP_POCKET) {
      searchPocket();
    } else if (code == TAP_DOG && !kubiwaPopMC.isPlaying()) {
      openZoom(kubiwaPopMC, STEP_KUBIWA_POP);
    } else if (code == TAP_PHONE && !phonePopMC.isPlaying()) {
      openZoom(phonePopMC, STEP_PHONE_POP);
    }
  }

  bool dropped(const ItemMC& item) override {
    const bool ball = item.itemNo() == ITEM_NO_BALL;
    // The hero's area is tried before the dog's, so he gets the item where the two overlap. He
    // refuses the ball and the sweets but takes the phone; the dog takes anything except the
    // phone.
    if (lands(item, shSwipeHitAreaMC)) {
      item.itemNo() == ITEM_NO_PHONE ? holdPhone() : refuse(ball ? STEP_SH_CANCEL_BALL : STEP_SH_CANCEL_OKASHI);
      return true;
    }
    if (item.itemNo() == ITEM_NO_PHONE || !lands(item, dogHitAreaMC)) return false;
    // The hero may be standing with or without the phone at his ear, so both standing clips are
    // dismissed whichever is showing.
    dismiss({hero().taiki, shTaikiTellMC, dogNormalMC});
    if (ball) {
      start({hero().ball, dogBallBadMC});
      beginEnding(BAD_END_BALL, 2, STEP_BALL_END);
    } else {
      start({hero().okashi, dogOkashiBadMC});
      beginEnding(BAD_END_OKASHI, 3, STEP_OKASHI_END);
    }
    soundControler("SE_PAKA");
    return true;
  }

  void fallOff() {
    dismiss({shFallHitAreaMC, hero().taiki, dogNormalMC});
    start({hero().fall, dogFallBadMC});
    beginEnding(BAD_END_FALL, 1, STEP_SH_FALL_END);
    soundControler("SE_CHAR_TAP");
  }

  void searchPocket() {
    // The first tap yields ITEM_NO_OKASHI. The next one finds it already held and yields the
    // phone, and the pocket's tap area goes with it, so there is no third find.
    if (!getHaveItem(ITEM_NO_OKASHI)) return getItem(ITEM_NO_OKASHI);
    pickUp(ITEM_NO_PHONE, {pocketHitAreaMC, fullPocket.taiki});
    emptyPocket.taiki.show();
  }

  void refuse(Step step) {
    hero().taiki.hide();
    start({hero().cancel});
    takeOver(step);
  }

  // Undoes refuse(): the item returns, the cancel clip is rewound for another refusal, and the
  // standing hero is shown again.
  void takeBack(Item item) {
    getItem(item);
    rewind({hero().cancel});
    hero().taiki.show();
    checkFooterUp();
    changeAnimStat(STEP_TAIKI);
  }

  void holdPhone() {
    park(shSwipeHitAreaMC);
    // With his tap area dismissed the hero can no longer be made to fall by tapping him.
    dismiss({shFallHitAreaMC, hero().taiki});
    reveal({phoneHitAreaMC, shTaikiTellMC});
    openZoom(phonePopMC, STEP_PHONE_POP);
  }

  void openZoom(Clip& view, Step step) {
    zoomIn(view);
    changeAnimStat(step);
  }

  void dial() {
    // The key is added before the call button is looked at, so with "44" on the display, a 4 and a
    // call in the same frame dial "444". Any text other than the two numbers, even an empty one,
    // makes the phone shake, and it is cleared when the shake ends.
    if (frameInput.key != 0 && telNoText.text().size() < PASSWORD_MAX) {
      telNoText.setText(telNoText.text() + frameInput.key);
      soundControler("SE_PHONE_PUSH");
    }
    if (!frameInput.call) return;
    if (telNoText.text() == OWNER_NUMBER) return callOwner();
    if (telNoText.text() == DOLL_NUMBER) return callDoll();
    phonePopMC.gotoAndPlay("POP_SHAKE");
    changeAnimStat(STEP_PHONE_SHAKE);
    soundControler("SE_SUMAHO_VIBE");
  }

  void clearNumber(Step next) {
    telNoText.setText("");
    changeAnimStat(next);
  }

  // Shows the caller's clip without starting it, since the phone is still closing. The step that
  // waits for the phone to be away starts it.
  void beginCall(Clip& caller) {
    phonePopMC.gotoAndPlay("POP_CLOSE");
    shTaikiTellMC.hide();
    caller.show();
  }

  void callOwner() {
    beginCall(shClearMC);
    heroinClearMC.show();
    beginEnding(CLEAR_END, 6, STEP_CLEAR_END_DELAY);
    soundControler("SE_PHONE_CALL");
  }

  void ownerAnswers() {
    start({shClearMC, heroinClearMC});
    beginWait(STEP_CLEAR_END);
  }

  void ownerTakesDog() {
    dismiss({dogNormalMC});
    soundControler("SE_AZE_RUN_STOP");
  }

  void callDoll() {
    // Counts before dollCall() reads the counter: call 1 uses the first clip, call 2 the second,
    // and call 3 reaches LAST_DOLL_CALL and becomes the ending.
    if (++dollCallCnt >= LAST_DOLL_CALL) {
      beginCall(shTellDollMaxMC);
      beginEnding(BAD_END_DOLL, 5, STEP_DOLL_END_DELAY);
    } else {
      beginCall(dollCall());
      // Sticker 4 belongs to the first call and not to an ending; the endings use 1, 2, 3, 5 and
      // 6.
      if (dollCallCnt == 1) awardSticker(4);
      takeOver(STEP_DOLL_TELL_DELAY);
    }
    silenceMusic(MUSIC_FADE_MS);
    soundControler("SE_PHONE_PUSH");
  }

  void dollAnswers() {
    start({dollCall()});
    soundControler(dollCallCnt == 1 ? "SE_DOLL_1" : "SE_DOLL_2");
    // The number is wiped while the phone is out of sight, so it is blank when dollHangsUp()
    // brings the phone back.
    clearNumber(STEP_DOLL_TELL);
  }

  // Reverses what callDoll() did to the scene, music included, and reopens the phone so that the
  // player can dial again.
  void dollHangsUp() {
    dismiss({dollCall()});
    shTaikiTellMC.show();
    bgmChangeFlg = 0;
    sound().playFadeBGM("BGM_MAIN");
    checkFooterUp();
    openZoom(phonePopMC, STEP_PHONE_POP);
  }

  void dollComes() {
    start({shTellDollMaxMC, dollMC});
    soundControler("SE_DOLL_3");
    changeAnimStat(STEP_DOLL_END);
  }
};

const runtime::ClipClass<STAGE_DOG> registered("STAGE_DOG");

}  // namespace
