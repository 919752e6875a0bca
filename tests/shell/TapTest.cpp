/*
 * Checks how presses turn into handler calls, first on MyClickManager and then on ButtonManager,
 * which adds shrinking, a sound and a pause between clicks. Two nested squares on the title screen
 * are the targets, and handlers append to one string of calls. Handlers do not run within press or
 * release but a little later, so called() lets a millisecond pass before it takes the string.
 * Order in that string is therefore the order in which the handlers ran.
 */
#include "ButtonManager.h"
#include "Main.h"
#include "lib/MySound.h"
#include "lib/SoundMaster.h"
#include "lib/Tutility.h"
#include "runtime/Box.h"
#include "support/GameTest.h"

using runtime::Clip;
using runtime::Point;
using runtime::PointerEvent;

namespace {

// BESIDE is 40 from the centre and so still inside the inner square, which reaches 50. OFF is 400
// away, outside the outer one as well, which reaches 150.
constexpr Point ON{320, 500}, BESIDE{360, 500}, OFF{320, 900};

/// A square inside a larger one, on top of the title screen.
class TapTest : public GameTest {
 protected:
  TapTest() {
    startInScene(SceneClass::TitleScene);
    outer = square(main(), 300);
    outer->setPosition(ON);
    inner = square(*outer, 100);
  }

  // The box is centred on the clip's origin, so a position is the middle of the square and scaling
  // leaves the middle in place.
  static std::shared_ptr<Clip> square(runtime::Container& parent, double side) {
    auto clip = parent.add<Clip>();
    clip->add<runtime::Box>(runtime::Rect{-side / 2, -side / 2, side, side}, runtime::Color{});
    return clip;
  }
  MyClickManager& taps() { return *main().myClickManager; }
  MyClickManager::Handler note(const std::string& text) {
    return [this, text](const PointerEvent&) { calls += text; };
  }
  /// The handlers that have been called since the last time.
  std::string called() {
    // Gives the scheduled handlers their turn; without it they would show up in the next check.
    elapse(1);
    return std::exchange(calls, "");
  }
  std::string click(Point down = ON, Point up = ON) {
    press(down);
    move(up);
    release(up);
    return called();
  }

  std::shared_ptr<Clip> outer, inner;
  std::string calls;
};

TEST_F(TapTest, CallsNestedHandlersLaterAndInnermostFirst) {
  taps().addEventListenerDownUp(*inner, note("d"), note("u"));
  // The inner square has its handlers already, and this later one is never called.
  taps().addEventListener(*inner, note("refused"));
  taps().addEventListener(*outer, note("C"));
  press(ON);
  EXPECT_EQ(calls, "");
  release(ON);
  EXPECT_EQ(called(), "duC");
  // A press that began elsewhere is no click, even if it is released on the square.
  EXPECT_EQ(click(OFF, ON), "");
  Tutility::toEnabled(*inner, false);
  EXPECT_EQ(click(), "C");
}

TEST_F(TapTest, SlidingOffCancelsThePress) {
  taps().addEventListener(*inner, note("click"));
  taps().addEventListenerOut(*inner, note("out"));
  press(ON);
  // Leaves twice and comes back twice, but "out" is reported once and the release does not click.
  for (const Point point : {OFF, ON, OFF, ON}) move(point);
  release(ON);
  EXPECT_EQ(called(), "out");
}

TEST_F(TapTest, DragsEachFrameAwayFromThePressUntilAPause) {
  std::vector<Point> seen;
  taps().addEventListenerMove(*inner, [&](const PointerEvent& event) {
    seen.insert(seen.end(), {event.stage, event.local});
  });
  press(ON);
  // These frames report nothing, as the pointer has not left the place of the press. After the
  // move each frame reports once, though the pointer rests.
  frames(2);
  move(BESIDE);
  frames(2);
  leaveFor(1000);
  move(BESIDE);
  frames(2);
  // Two events of two points each: the place on the stage and the place in the square, here 40 to
  // the right of its centre. The frames after the pause add none.
  EXPECT_EQ(seen, (std::vector<Point>{BESIDE, BESIDE - ON, BESIDE, BESIDE - ON}));
}

TEST_F(TapTest, AScheduledCallOutlivesItsRegistrationButNotItsOwner) {
  taps().addEventListenerDown(*inner, note("once"));
  press(ON);
  taps().removeEventListener(*inner);
  EXPECT_EQ(called(), "once");

  platform::Lifetime owner;
  taps().addEventListenerDown(*inner, note("gone"));
  taps().addEventListenerDown(*outer, note("disowned"), owner);
  press(ON);
  // The exchange empties the test's own pointer but holds the clip until removeFromParent has
  // returned.
  world().later(0, inner->lifetime(), [&] { std::exchange(inner, nullptr)->removeFromParent(); });
  owner.renew();
  EXPECT_EQ(called(), "");
}

TEST_F(TapTest, RemovingAllKeepsOnlyTheTargetsKeys) {
  taps().addEventListener(*inner, note("inner"));
  taps().addEventListener(*outer, note("outer"));
  taps().setKey(*outer, 7);
  taps().removeEventListenerAll(*outer);
  // Removing from the outer square also removes what its children had registered.
  EXPECT_FALSE(taps().hitCheck(*inner));
  taps().addEventListener(*outer, [&](const PointerEvent& event) { calls += std::to_string(taps().getKey(event)); });
  // The key belongs to the square that was hit: the inner one has none and gives 0. With it
  // hidden, the outer one is hit and still has its 7.
  EXPECT_EQ(click(), "0");
  inner->hide();
  EXPECT_EQ(click(), "7");
}

TEST_F(TapTest, AButtonShrinksWithoutLosingTheFinger) {
  // At scale 1.2 the inner square reaches 60, so 59 is inside. Shrunk by 0.9 to a scale of 1.08 it
  // reaches only 54, yet the release must still count as a click.
  constexpr Point EDGE{ON.x + 59, ON.y};
  inner->setScale(1.2);
  main().buttonManager->addEventListenerDownUp(
      *inner, [&](const PointerEvent& event) { calls += std::to_string(taps().getKey(event)); }, 0.9, 2);
  elapse(100);
  press(EDGE);
  elapse(150);
  EXPECT_DOUBLE_EQ(inner->scaleX(), 1.08);
  release(EDGE);
  EXPECT_EQ(called(), "2");
  EXPECT_DOUBLE_EQ(inner->scaleY(), 1.2);

  EXPECT_EQ(click(ON, OFF), "");
  EXPECT_DOUBLE_EQ(inner->scaleY(), 1.2);
  // Lets the button's pause between clicks run out, so that the silence below comes from the
  // removal.
  elapse(100);
  main().buttonManager->removeEventListenerAll(*outer);
  EXPECT_EQ(click(), "");
}

TEST_F(TapTest, AButtonSoundsAfterItsHandlerSoThatTheHandlerCannotSilenceIt) {
  SoundMaster& sound = *main().soundMaster;
  main().buttonManager->addEventListenerDownUp(*inner, [&](const PointerEvent&) { sound.stopSEAll(); });
  const auto heard = [&](Point up = ON) {
    // Clears the sound of the click before and waits until the button accepts a press again.
    sound.stopSEAll();
    elapse(100);
    click(ON, up);
    std::string names;
    for (const char* name : {"SE_BUTTON", "SE_CAMERA"}) names += sound.sm.find(name)->isPlay() ? name : "";
    return names;
  };
  EXPECT_EQ(heard(), "SE_BUTTON");
  EXPECT_EQ(heard(OFF), "");
  // The name is also the expected result: an empty one leaves the button silent.
  for (const char* name : {"SE_CAMERA", ""}) {
    main().buttonManager->changeSoundEfect(*inner, name);
    EXPECT_EQ(heard(), name);
  }
}

TEST_F(TapTest, AButtonSwallowsPressesWithinATenthOfASecond) {
  main().buttonManager->addEventListenerDownUp(*inner, note("x"));
  // Each click takes 1 ms.
  for (const auto& [wait, expected] : {std::pair{99, ""}, {0, "x"}, {59, ""}, {39, "x"}}) {
    elapse(wait);
    EXPECT_EQ(click(), expected) << wait;
  }
}

}  // namespace
