/*
 * Exercises the display runtime through small scenes written as text: timelines, scripts and
 * timers, hit tests and pointer events, then drawing, remembered pixels and text. Ticks move the
 * timelines, while pixel() draws a frame and reads one point of it. Whether a picture was painted
 * or came from remembered pixels is told by counters in its paint function. They are atomic, as
 * painting ahead runs on other threads, and tests that depend on those threads draw until a count
 * is reached or a deadline passes.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "RuntimeTest.h"
#include "runtime/Bitmap.h"
#include "runtime/Box.h"
#include "runtime/TextField.h"
#include "runtime/Timer.h"

using namespace runtime;

namespace {

/// Pictures here paint into counters of the test's own, so a test that paints ahead ends its runtime, and with it the
/// threads that paint ahead, before those counters go.
class ClipTest : public RuntimeTest {
 protected:
  /// Draws frames until `done`, as pictures are painted ahead beside them, for at most ten seconds.
  template <typename Done>
  void drawUntil(Done done) {
    // The limit turns a picture that is never painted into a failed expectation in the calling
    // test instead of a hang.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) {
      pixel(0, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  /// A hidden green square of 200 units at 100,300, painted ahead, whose painting begins with `slowness`.
  Clip& slowlyPaintedAhead(Clip& root, std::atomic<int>& paints, std::function<void()> slowness) {
    // Copies `slowness`, since the parameter is gone when the painting begins, but refers to
    // `paints`, which the calling test must keep alive.
    const auto slow = std::make_shared<Image>(Rect{0, 0, 200, 200}, [&paints, slowness](Canvas& canvas) {
      slowness();
      // Counted after the delay, so the count stays at 0 for as long as a test holds the painting
      // back.
      ++paints;
      canvas.fill({0, 0, 200, 200}, Color::rgb(0x00ff00));
    });
    auto& later = *root.add<Clip>();
    later.add<Bitmap>(slow)->setPosition(100, 300);
    later.hide();
    world->paintAhead(later);
    return later;
  }
  /// Waits till what is painted ahead is done: a frame that shows a part of it still under way paints that for itself.
  void awaitPaintedAhead() { EXPECT_TRUE(world->awaitPaintingAhead(std::chrono::seconds(10))); }
  /// Draws until so many tiles are painted ahead, and some frames more, in which no other may be.
  void expectPaintedAhead(const std::atomic<int>& paints, int tiles, const char* which) {
    drawUntil([&] { return paints >= tiles; });
    // A count that has been reached may still be overshot; these frames give a surplus tile the
    // chance to show.
    for (int frame = 0; frame < 4; ++frame) pixel(0, 0);
    EXPECT_EQ(paints, tiles) << which;
    awaitPaintedAhead();
  }
};

TEST_F(ClipTest, ATickAdvancesAllThenRunsScriptsThenCallbacksInOrder) {
  Clip& root = show("{layers: [{name: a, frames: 3}, {name: b, frames: 3, hidden: true}]}");
  std::string log;
  // Reads the other clip's frame to prove that both had advanced before the script ran, the hidden
  // one included.
  root.clip("a").addFrameScript(2, [&] { log += "script" + std::to_string(root.clip("b").currentFrame()); });
  FrameLoop first, second;
  first.start([&] { log += " first"; });
  second.start([&] { log += " second"; });
  // The loop is already running, so this start neither replaces its callback nor adds another: "
  // again" is missing from the log.
  first.start([&] { log += " again"; });
  ticks(1);
  EXPECT_EQ(log, "script2 first second");
  // From frame 2 to 3, and then around to 1.
  ticks(2);
  EXPECT_EQ(root.clip("b").currentFrame(), 1);
}

TEST_F(ClipTest, GotosRunOnlyTheirTargetsScriptAndPlayWrapsFromTheEnd) {
  // Frame 1 hides, frame 2 shows and frame 3 stops. The jump to frame 3 skips the second script,
  // so the clip stays hidden, and runs the third, so it does not play.
  Clip& clip = show("{once: 5, labels: {3: MID}, script: {1: hide, 2: show, 3: stop}}");
  EXPECT_FALSE(clip.visible());
  clip.gotoAndPlay("MID");
  EXPECT_FALSE(clip.visible());
  EXPECT_FALSE(clip.isPlaying());
  EXPECT_EQ(clip.currentLabel(), "MID");
  clip.play();
  // On to frame 4, which has no label.
  ticks(1);
  EXPECT_EQ(clip.currentLabel(), "");
  // More ticks than are left: the clip plays once and stays on its last frame, 5.
  ticks(9);
  EXPECT_EQ(clip.currentFrame(), 5);
  clip.play();
  // Played from its end, the clip wraps to frame 1, which hides it, and goes on to frame 2, which
  // shows it again.
  ticks(2);
  EXPECT_EQ(clip.currentFrame(), 2);
  EXPECT_TRUE(clip.visible());
}

TEST_F(ClipTest, AtRateZeroOnlyTimersAndInputGoOn) {
  Clip& clip = show("{frames: 9, area: [0, 0, 50, 50]}");
  std::vector<long long> times;
  FrameLoop loop;
  // The negative numbers stand for calls that must not come: from a frame loop at rate zero, a
  // stopped timer and a timer already destroyed.
  loop.start([&] { times.push_back(-1); });
  clip.onPointer(PointerKind::Down).connect(life, [&](const PointerEvent& event) { times.push_back(event.timeMs); });
  Timer kept, stopped;
  kept.start(30, [&] { times.push_back(world->now()); });
  stopped.start(10, [&] { times.push_back(-2); });
  stopped.stop();
  // A temporary, destroyed at the end of this statement and its pending call with it.
  Timer().start(20, [&] { times.push_back(-3); });
  world->setFrameRate(0);
  ticks(3);
  // The timer falls due on the way to 70 and sees its own time, 30, as now. The press that follows
  // carries 70.
  world->advanceTo(70);
  world->pointerDown({5, 5});
  EXPECT_EQ(times, (std::vector<long long>{30, 70}));
  EXPECT_EQ(clip.currentFrame(), 1);
}

TEST_F(ClipTest, WhatCodeSetsOnAChildSurvivesTheParentsTimeline) {
  Clip& root = show(
      "{frames: 11, layers: [{name: a, text: old, keys: {1-11: {at: [100, 100], ease: linear}}}, {name: b, poses: "
      "3}]}");
  TextField& a = root.text("a");
  // Only x is taken over by code; y goes on following the keyframes.
  a.setX(7);
  a.setText("new");
  root.clip("b").gotoAndStop(2);
  root.swapChildren(a, root.clip("b"));
  const auto added = root.add<Clip>();
  // From frame 1, 16 ticks pass the end of the 11 frames and reach frame 6, halfway, where the
  // keyframes put y at 50. The parent's wrap must not undo the text, frame, order or child set by
  // code.
  ticks(16);
  EXPECT_EQ(a.position(), (Point{7, 50}));
  EXPECT_EQ(a.text(), "new");
  EXPECT_EQ(root.clip("b").currentFrame(), 2);
  EXPECT_EQ(root.childIndex(a), 1);
  EXPECT_EQ(added->parent(), &root);
}

TEST_F(ClipTest, UnnamedArtFollowsThePlayheadAndItsLoopsRunOnUntilStopped) {
  Clip& root = show("{once: 10, layers: [{use: slide, during: 6-}]}",
                    "slide: {frames: 101, area: [0, 0, 1, 1], keys: {1-101: {x: 100, ease: linear}}}");
  const auto x = [&] { return root.localBounds().x; };
  // The slide enters at frame 6, so at frame 8 it is on its own third frame. It moves one unit a
  // frame from 0, which gives 2.
  root.gotoAndPlay(8);
  EXPECT_NEAR(x(), 2, 1e-9);
  // The parent stops at its frame 10, but the slide runs on for all 12 ticks, from 2 to 14.
  ticks(12);
  EXPECT_NEAR(x(), 14, 1e-9);
  root.setAllPaused(true);
  ticks(5);
  root.setAllPaused(false);
  // The paused ticks are not made up for: the slide resumes where it was and moves by one.
  ticks(1);
  EXPECT_NEAR(x(), 15, 1e-9);
  root.stopAll();
  ticks(5);
  EXPECT_NEAR(x(), 15, 1e-9);
}

TEST_F(ClipTest, DropTestsGoThroughTransformsAndCountHiddenObjects) {
  Clip& root =
      show(R"({layers: [{name: a, at: [100, 100], scale: 2, layers: [{name: disc, svg: '<circle r="20"/>', x: 10}]},
                                 {name: box, area: [155, 135, 10, 10]}]})");
  // On the stage the disc has its centre at 120,100 and a radius of 40: its x of 10 and its radius
  // of 20 are doubled by the parent's scale. Its bounds therefore start at x 80.
  Clip& disc = root.clip("a.disc");
  disc.hide();
  disc.setAlpha(0);
  EXPECT_NEAR(root.clip("a").stageBounds().x, 80, 2.1);
  // 157,137 lies in the corner of the disc's bounds, about 52 from its centre: inside the box but
  // outside the shape. 150,100 is 30 from the centre and so inside both.
  EXPECT_TRUE(disc.hitTestPoint({157, 137}));
  EXPECT_FALSE(disc.hitTestShape({157, 137}));
  EXPECT_TRUE(disc.hitTestShape({150, 100}));
  // The box touches only that empty corner, so objects are tested by their bounds.
  EXPECT_TRUE(disc.hitTestObject(root.clip("box")));
}

TEST_F(ClipTest, APressReachesTheTopmostObjectThatTakesTaps) {
  Clip& root = show(R"({layers: [{name: low, area: [0, 0, 300, 100]}, {rect: [200, 0, 100, 100], color: "#fff"},
                                 {name: high, layers: [{name: inner, area: [0, 0, 100, 100], alpha: 0}]}]})");
  Clip &high = root.clip("high"), &low = root.clip("low");
  // An alpha of 0 does not keep an object from taking the press.
  EXPECT_EQ(world->targetAt({50, 50}), &root.clip("high.inner"));
  // Here the unnamed rectangle lies above `low`. Such art is no target itself, so the press goes
  // to the clip that holds it.
  EXPECT_EQ(world->targetAt({250, 50}), &root);
  // With its children closed to taps the clip takes the press in their place; closed itself as
  // well, it lets the press through to what lies below.
  high.setChildTapsEnabled(false);
  EXPECT_EQ(world->targetAt({50, 50}), &high);
  high.setTapsEnabled(false);
  EXPECT_EQ(world->targetAt({50, 50}), &low);
  // The visible area now begins at x 60, so a press at x 50 reaches nothing.
  world->setVisibleArea({60, 0, 500, 500});
  EXPECT_EQ(world->targetAt({50, 50}), nullptr);
}

TEST_F(ClipTest, EventsBubbleRollOutAndOutliveARemoval) {
  Clip& root = show("{layers: [{name: a, area: [0, 0, 100, 100]}, {name: b, area: [100, 0, 100, 100]}]}");
  std::string log;
  const auto note = [&](DisplayObject& object, PointerKind kind, std::string word) {
    object.onPointer(kind).connect(life, [&log, word](const auto&) { log += word; });
  };
  note(root.clip("a"), PointerKind::RollOut, "a-out ");
  note(root, PointerKind::RollOut, "root-out ");
  note(root, PointerKind::Down, "root-down ");
  // Moving from a to b leaves a but not the root that holds both; the root's roll-out comes only
  // when the pointer leaves altogether.
  world->pointerMove({50, 50});
  world->pointerMove({150, 50});
  world->pointerLeave();
  const Ref<> watched(root);
  // Removes the root while the press is still on its way up to it. The root's own listener must be
  // called all the same, and the root is gone only after that.
  root.clip("b").onPointer(PointerKind::Down).connect(life, [&](const auto&) { root.removeFromParent(); });
  world->pointerDown({150, 50});
  EXPECT_EQ(log, "a-out root-out root-down ");
  EXPECT_FALSE(watched);
}

TEST_F(ClipTest, AlphaIsStoredAsSetAndAGroupFadesAsOne) {
  Clip& root =
      show(R"({layers: [{rect: [0, 0, 20, 20], color: "#f00"}, {svg: '<path d="M0 0h20v20H0z" fill="#00f"/>'}]})");
  root.setAlpha(1.5);
  // The value is kept as set, although drawing takes it as fully opaque.
  EXPECT_EQ(root.alpha(), 1.5);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(pixel(10, 10), 0xff0000ff) << "painted, then remembered";
  root.setAlpha(0.5);
  // Blue at half strength on black without any red: the group is put together first and faded
  // afterwards. Faded one by one, the red square would shine through the blue.
  EXPECT_EQ(pixel(10, 10), 0xff000080);
  root.setScale(0);
  EXPECT_EQ(pixel(10, 10), 0xff000000);
  // The snapshot leaves out the clip's own scale of 0 and its alpha, and looks at its content in
  // the clip's own coordinates: 2,2 from 15,15 is still in the blue square.
  EXPECT_EQ(world->snapshot(root, {15, 15, 10, 10})->render().argb(2, 2), 0xff0000ff);
}

TEST_F(ClipTest, APictureThatGrowsIsResampledAndASnapshotCopiesWhatTheScreenRemembers) {
  Clip& root = show("{layers: []}");
  std::atomic<int> paints = 0;
  const auto square = std::make_shared<Image>(Rect{-50, -50, 100, 100}, [&](Canvas& canvas) {
    ++paints;
    canvas.fill({-50, -50, 100, 100}, Color::rgb(0xff0000));
  });
  auto& shown = *root.add<Bitmap>(square);
  shown.setPosition(320, 560);
  // Counts the paints that one action causes, so each expectation stands apart from what was
  // painted earlier.
  const auto paintsIn = [&](const auto& frame) {
    const int before = paints;
    frame();
    return paints - before;
  };
  for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(pixel(320, 560), 0xffff0000) << "painted, then remembered";
  EXPECT_EQ(paintsIn([&] { pixel(320, 560); }), 0);
  EXPECT_EQ(paintsIn([&] { world->snapshot(root, {0, 0, 640, 1120}); }), 0) << "copied at the screen's density";
  // At twice the density the remembered pixels are too coarse, so the picture has to be painted
  // again.
  EXPECT_GT(paintsIn([&] { world->snapshot(root, {0, 0, 640, 1120}, 2); }), 0);

  int paintedFrames = 0;
  for (int frame = 1; frame <= 12; ++frame) {
    // Grows from 1.04 to 1.48 times its size, a little each frame; painting anew each time would
    // make 12 painted frames.
    shown.setScale(1 + 0.04 * frame);
    if (paintsIn([&] { EXPECT_EQ(pixel(320, 560), 0xffff0000); }) > 0) ++paintedFrames;
  }
  EXPECT_LE(paintedFrames, 3) << "while it grows, remembered pixels are stretched";
  world.reset();
}

/// A hidden clip holding a green square at 100, 300, 400 wide, whose paints are counted: four tiles of kept pixels.
Clip& hiddenSquare(Clip& root, std::atomic<int>& paints) {
  // Refers to the caller's counter, which must outlive the painting of this picture.
  const auto square = std::make_shared<Image>(Rect{0, 0, 400, 400}, [&](Canvas& canvas) {
    ++paints;
    canvas.fill({0, 0, 400, 400}, Color::rgb(0x00ff00));
  });
  auto& later = *root.add<Clip>();
  later.add<Bitmap>(square)->setPosition(100, 300);
  later.hide();
  return later;
}

/// Pictures seen meanwhile, each drawn twice, fill the remembered pixels far beyond their budget. Each is as large as
/// a frame keeps at once, as the pixels of a larger one are painted ahead only once it has been drawn twice.
void seeOthers(Clip& root, const std::function<void()>& draw) {
  for (int frame = 0; frame < 60; ++frame) {
    // A new image each time, so that its pixels cannot be shared with those of an earlier one and
    // take up room of their own.
    const auto passing = std::make_shared<Image>(Rect{0, 0, 640, 400}, [](Canvas& canvas) {
      canvas.fill({0, 0, 640, 400}, Color::rgb(0x0000ff));
    });
    auto& shown = *root.add<Bitmap>(passing);
    draw(), draw();
    shown.removeFromParent();
  }
}

TEST_F(ClipTest, APicturePaintedAheadIsReadyWhenItIsFirstSeenAndKeptTillThen) {
  Clip& root = show("{layers: []}");
  std::atomic<int> paints = 0;
  Clip& later = hiddenSquare(root, paints);
  world->paintAhead(later);
  const auto seeOthers = [&] { ::seeOthers(root, [&] { pixel(0, 0); }); };
  // The hidden picture must hold its place while others compete for the remembered pixels.
  seeOthers();
  drawUntil([&] { return paints == 4; });
  awaitPaintedAhead();
  later.show();
  // Shown but fully faded, it is not visible in any frame, and yet its pixels must outlast the
  // second round of others.
  later.setAlpha(0);
  seeOthers();
  later.setAlpha(0.5);
  const int before = paints;
  // The point lies inside the square, which spans 100 to 500 across and 300 to 700 down; half of
  // full green on black is 0x80.
  EXPECT_EQ(pixel(300, 500), 0xff008000);
  EXPECT_EQ(paints, before) << "painted ahead, and not let go while it was shown but faded out";
  world.reset();
}

TEST_F(ClipTest, APicturePaintedAheadEveryTimeIsReadyEachTimeItComesBack) {
  Clip& root = show("{layers: []}");
  std::atomic<int> paints = 0;
  Clip& later = hiddenSquare(root, paints);
  std::atomic<int> offScreen = 0;
  const auto beside = std::make_shared<Image>(Rect{0, 0, 400, 400}, [&](Canvas& canvas) {
    ++offScreen;
    canvas.fill({0, 0, 400, 400}, Color::rgb(0xff00ff));
  });
  // Starts at 700, to the right of the 640 units that the screen shows.
  later.add<Bitmap>(beside)->setPosition(700, 300);
  // Asked for with `true`, the clip is made ready again each time it is hidden, not just for its
  // first showing.
  world->paintAhead(later, true);
  for (int time = 1; time <= 2; ++time) {
    // While the clip is away the others crowd the remembered pixels; the count is taken after
    // that, so only paints made by showing the clip would raise it.
    seeOthers(root, [&] { pixel(0, 0); });
    const int before = paints;
    later.show();
    EXPECT_EQ(pixel(300, 500), 0xff00ff00);
    EXPECT_EQ(paints, before) << "painted ahead before it was shown the time " << time;
    later.hide();
  }
  EXPECT_EQ(offScreen, 0) << "what it shows beside the screen is not kept while it is away";
  world->stopPaintingAhead(later);
  // Without the request nothing protects the pixels any longer: the others push them out, and the
  // next showing has to paint.
  seeOthers(root, [&] { pixel(0, 0); });
  const int before = paints;
  later.show();
  EXPECT_EQ(pixel(300, 500), 0xff00ff00);
  EXPECT_GT(paints, before) << "no longer painted ahead";
  world.reset();
}

TEST_F(ClipTest, APictureNoLongerWantedAheadIsPaintedOnlyWhenSeen) {
  Clip& root = show("{layers: []}");
  std::atomic<int> paints = 0;
  Clip& later = hiddenSquare(root, paints);
  world->paintAhead(later);
  world->paintAhead(later);
  // A single stop ends the request even though it was made twice.
  world->stopPaintingAhead(later);
  for (int frame = 0; frame < 20; ++frame) pixel(0, 0);
  EXPECT_EQ(paints, 0);
  later.show();
  EXPECT_EQ(pixel(300, 500), 0xff00ff00);
  EXPECT_GT(paints, 0);
  world.reset();
}

TEST_F(ClipTest, AFrameDoesNotWaitForAPartPaintedAheadBeyondItsShare) {
  Clip& root = show("{layers: []}");
  std::atomic<bool> begun = false, released = false;
  std::atomic<int> paints = 0;
  Clip& later = slowlyPaintedAhead(root, paints, [&] {
    begun = true;
    // A picture of many shapes, which takes till the test lets it go.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Holds the painting until the test releases it. The limit lets the thread end even if the
    // test fails before that.
    while (!released && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  drawUntil([&] { return begun.load(); });
  // If these frames waited for the part, they would last until the limit above passed, and the
  // count would then be 1 instead of 0.
  for (int frame = 0; frame < 3; ++frame) pixel(0, 0);
  EXPECT_EQ(paints, 0) << "frames waited for the part";
  released = true;
  drawUntil([&] { return paints == 1; });
  awaitPaintedAhead();
  later.show();
  EXPECT_EQ(pixel(150, 350), 0xff00ff00);
  EXPECT_EQ(paints, 1) << "seen at once, from the pixels painted ahead";
  world.reset();
}

TEST_F(ClipTest, AFrameThatShowsAPartBeingPaintedAheadPaintsItRatherThanWaitForIt) {
  Clip& root = show("{layers: []}");
  std::atomic<bool> begun = false, released = false, waitedOut = false;
  std::atomic<int> paints = 0;
  Clip& later = slowlyPaintedAhead(root, paints, [&] {
    // The painting ahead, on a thread that a busy machine leaves waiting, takes till the test lets it go.
    if (!begun.exchange(true)) {
      while (!released) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  drawUntil([&] { return begun.load(); });
  ASSERT_TRUE(begun);
  // Should the frame wait for the held part, neither would ever finish. After 20 seconds this
  // thread lets the part go and records that it had to, so the test fails instead of hanging.
  std::jthread watchdog([&](const std::stop_token& stop) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!stop.stop_requested() && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The exchange yields false only if the test had not released the part itself.
    if (!released.exchange(true)) waitedOut = true;
  });
  later.show();
  EXPECT_EQ(pixel(150, 350), 0xff00ff00);
  EXPECT_FALSE(waitedOut) << "the frame waited for the part painted ahead";
  released = true;
  watchdog.request_stop();
  watchdog.join();
  EXPECT_GT(paints, 0) << "painted for the frame";
  // The count is settled only when the held painting has ended too; taken earlier, it could still
  // rise during the frames below.
  awaitPaintedAhead();
  const int before = paints;
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(pixel(150, 350), 0xff00ff00);
  EXPECT_EQ(paints, before) << "then kept as painted ahead";
  world.reset();
}

TEST_F(ClipTest, AHiddenPictureIsPaintedAheadOnlyOnceItKeepsItsSize) {
  Clip& root = show("{layers: []}");
  std::atomic<int> paints = 0;
  Clip& later = hiddenSquare(root, paints);
  world->paintAhead(later);
  // A twinkle on a page not yet shown, say: its pixels at one size would not be drawn.
  for (int frame = 1; frame <= 12; ++frame) {
    // From 0.98 down to 0.76 of its size, different in each frame, so pixels painted for one frame
    // would not fit the next.
    later.setScale(1 - 0.02 * frame);
    pixel(0, 0);
  }
  EXPECT_EQ(paints, 0);
  // At rest the square is 304 units wide, which still takes four tiles.
  drawUntil([&] { return paints == 4; });
  EXPECT_EQ(paints, 4) << "painted ahead once it stands still";
  world.reset();
}

TEST_F(ClipTest, APictureBehindACoverIsPaintedAheadWhereItFallsOnTheScreenTillTheCoverLifts) {
  Clip& root = show("{layers: []}");
  std::atomic<int> paints = 0, offScreen = 0;
  Clip& behind = hiddenSquare(root, paints);
  // Shown, unlike in the tests above: here it is the cover that keeps the picture from being seen.
  behind.show();
  const auto beside = std::make_shared<Image>(Rect{0, 0, 400, 400}, [&](Canvas& canvas) {
    ++offScreen;
    canvas.fill({0, 0, 400, 400}, Color::rgb(0xff00ff));
  });
  behind.add<Bitmap>(beside)->setPosition(700, 300);
  auto& cover = *root.add<Box>(Rect{0, 0, 640, 1120}, Color::rgb(0x000000));
  world->paintBehindCover(behind);
  // The cover's black shows that the picture is not visible while it is being painted.
  for (int frame = 0; frame < 4; ++frame) EXPECT_EQ(pixel(300, 500), 0xff000000);
  drawUntil([&] { return paints == 4; });
  EXPECT_EQ(paints, 4);
  EXPECT_EQ(offScreen, 0) << "what lies beside the screen waits till it comes in";
  awaitPaintedAhead();
  cover.hide();
  const int before = paints;
  EXPECT_EQ(pixel(300, 500), 0xff00ff00);
  EXPECT_EQ(paints, before) << "seen at once, from the pixels painted behind the cover";

  // Once uncovered it is no longer painted ahead: another picture put behind a new cover is painted when seen.
  world->stopPaintingAhead(behind);
  std::atomic<int> laterPaints = 0;
  // Added inside the same clip, to prove that the request no longer holds for what the clip
  // contains.
  Clip& later = hiddenSquare(behind, laterPaints);
  later.show();
  cover.show();
  for (int frame = 0; frame < 4; ++frame) pixel(300, 500);
  EXPECT_EQ(laterPaints, 0);
  world.reset();
}

TEST_F(ClipTest, APicturePaintedAheadIsPaintedOnlyAsFarAsItIsSeen) {
  // A square of four tiles: hidden in a window onto its top left quarter, as an ending's picture is seen in its
  // frame, or shown behind a cover with its right half beside the screen, as a scene is while the loading cover opens.
  for (const bool windowed : {true, false}) {
    // The window lets through 200 by 200 units of a square 400 wide, a part that falls within its
    // top left tile.
    Clip& root = show("{layers: [{name: window, at: [100, 300], mask: [0, 0, 200, 200], layers: []}]}");
    Clip& window = root.clip("window");
    std::atomic<int> paints = 0;
    Clip& square = hiddenSquare(windowed ? window : root, paints);
    square.show();
    // Moves the square to the window's own corner, or to x 400 on the root, where only 240 of its
    // 400 units are on the screen.
    square.childAt(0).setPosition(windowed ? 0 : 400, windowed ? 0 : 300);
    auto& cover = *root.add<Box>(Rect{0, 0, 640, 1120}, Color::rgb(0x000000));
    if (windowed) {
      cover.hide();
      window.hide();
      world->paintAhead(window);
    } else {
      world->paintBehindCover(square, true);
    }
    const int seen = windowed ? 1 : 2;
    expectPaintedAhead(paints, seen, windowed ? "only the tile that the mask lets through" : "the two on the screen");
    world->stopPaintingAhead(square);
    windowed ? window.show() : cover.hide();
    EXPECT_EQ(pixel(windowed ? 200 : 500, 400), 0xff00ff00);
    if (windowed) {
      // This point would lie inside the square if it were not masked; the window ends at 300
      // across and 500 down.
      EXPECT_EQ(pixel(450, 650), 0xff000000) << "beyond the mask";
    }
    EXPECT_EQ(paints, seen) << "seen at once, from the pixels painted ahead";
  }
  world.reset();
}

TEST_F(ClipTest, ABackdropPaintedAheadOnALargerScreenIsPaintedOnlyWhereTheScreenShowsIt) {
  // Far larger than the screen, as a tableau's still backdrop behind rays is: on a screen of 1080 x 1890 its pixels
  // are 27 tiles square, of which 5 x 8 fall on the screen.
  Clip& root = show("{layers: []}");
  std::atomic<int> paints = 0;
  const auto backdrop = std::make_shared<Image>(Rect{0, 0, 4000, 4000}, [&](Canvas& canvas) {
    ++paints;
    canvas.fill({0, 0, 4000, 4000}, Color::rgb(0x2244aa));
  });
  auto& tableau = *root.add<Clip>();
  tableau.add<Bitmap>(backdrop);
  tableau.hide();
  world->paintAhead(tableau);
  // Pixels of its own, as pixel() draws at the test's usual size and the number of tiles depends
  // on the scale.
  const Pixels large(1080, 1890);
  const auto draw = [&] {
    Canvas canvas(large);
    // 1080 / 640 is 1.6875, so the backdrop's 4000 units become 6750 pixels each way.
    canvas.transform(Matrix::placing({}, 1080 / 640.0, 1080 / 640.0));
    world->draw(canvas);
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Repeats the loop of drawUntil with this larger canvas, because frames drawn at another scale
  // would ask for other pixels.
  while (paints < 40 && std::chrono::steady_clock::now() < until) {
    draw();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  for (int frame = 0; frame < 4; ++frame) draw();
  EXPECT_EQ(paints, 40) << "the tiles on the screen";
  awaitPaintedAhead();
  tableau.show();
  draw();
  // A point near the bottom right corner, which proves that the last of the visible tiles were
  // painted as well.
  EXPECT_EQ(large.argb(1000, 1800), 0xff2244aa);
  EXPECT_EQ(paints, 40) << "seen at once, from the pixels painted ahead";
  world.reset();
}

TEST_F(ClipTest, LongTextWrapsShrinksAndKeepsItsLastGlyph) {
  std::string text;
  // At a size of 60 these would take about 3600 units, six full lines, in a box with room for one;
  // the text has to shrink as well as wrap.
  for (int i = 0; i < 60; ++i) text += "■";
  TextField& field =
      show("{layers: [{name: t, text: " + text + ", color: \"#fff\", box: [600, 60], font: 60}]}").text("t");
  EXPECT_LE(field.textWidth(), 601);
  EXPECT_LE(field.textHeight(), 70);
  // At a size of 10 and without a box the 60 glyphs make one line of about 600 units, whose last
  // glyph covers 590 to 600. The white pixel at 595 shows that it was not cut off.
  field.setStyle({.size = 10, .color = {1, 1, 1}, .align = TextStyle::Align::Start});
  field.setY(20);
  EXPECT_EQ(pixel(595, 20), 0xffffffff);
}

TEST_F(ClipTest, ACentredParagraphSharesItsWordsEvenlyBetweenItsLines) {
  std::string text;
  // Eleven glyphs of 40 are about 440 wide, just too many for one line of 400.
  for (int i = 0; i < 11; ++i) text += "■";
  TextField& field = show("{layers: [{name: t, text: " + text + ", box: [400, 200], font: 40}]}").text("t");
  const double twoLines = field.textHeight();
  // Six glyphs are about 240 wide; a full first line of ten would come to about 400.
  EXPECT_LT(field.textWidth(), 260) << "six and five, not a full line and a lone glyph";
  field.setStyle({.size = 40, .align = TextStyle::Align::Start, .boxWidth = 400, .boxHeight = 200});
  EXPECT_GT(field.textWidth(), 340) << "a left-aligned paragraph fills its lines";
  // Both ways take two lines, so only the distribution of the glyphs differs.
  EXPECT_EQ(field.textHeight(), twoLines);
}

}  // namespace
