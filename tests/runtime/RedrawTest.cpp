// Drawing again on the same pixels redraws only what changed, and shows what a whole drawing shows.
#include <atomic>
#include <chrono>
#include <thread>

#include "RuntimeTest.h"
#include "drive/FrameStats.h"
#include "runtime/Bitmap.h"
#include "runtime/Box.h"
#include "runtime/Clip.h"
#include "runtime/TextField.h"
#include "runtime/Workers.h"

namespace {

using runtime::Color;
using runtime::Rect;

class RedrawTest : public RuntimeTest {
 protected:
  RedrawTest() {
    // A square with an outline, which reaches past the square's own bounds.
    load({{"test.yaml",
           "Ringed: {layers: [{layers: [{rect: [60, 700, 40, 40], color: \"#663399\"}], outline: [\"#000\", 12]}]}"}});
    auto& root = world->root();
    group = root.add<runtime::Container>();
    back = group->add<runtime::Box>(Rect{0, 0, 200, 200}, Color::rgb(0x3366cc));
    front = group->add<runtime::Box>(Rect{0, 0, 120, 120}, Color::rgb(0xcc6633));
    front->setPosition(100, 100);
    label = root.add<runtime::TextField>(runtime::TextStyle{}, "はじめ");
    label->setPosition(320, 600);
    picture = root.add<runtime::Bitmap>(disc(Color::rgb(0x33aa55)));
    picture->setPosition(400, 200);
  }

  static runtime::ImagePtr disc(Color color) {
    return std::make_shared<runtime::Image>(Rect{0, 0, 100, 100}, [=](runtime::Canvas& canvas) {
      canvas.fill({2, 2, 96, 96}, color, 48);
    });
  }

  void draw() {
    runtime::Canvas canvas(screen);
    world->draw(canvas);
  }

  /// The screen has what a whole drawing has.
  void expectWhole(const std::string& what) {
    const runtime::Pixels whole(screen.width(), screen.height());
    runtime::Canvas canvas(whole);
    world->drawWhole(canvas);
    EXPECT_EQ(drive::compare(screen, whole, drive::FrameStats::TOLERANCE).pixels, 0) << what;
  }

  double changedPixels() const {
    double sum = 0;
    for (const Rect& rect : world->changed()) sum += rect.width * rect.height;
    return sum;
  }

  const runtime::Pixels screen{640, 1120};
  std::shared_ptr<runtime::Container> group;
  std::shared_ptr<runtime::Box> back, front;
  std::shared_ptr<runtime::TextField> label;
  std::shared_ptr<runtime::Bitmap> picture;
};

TEST_F(RedrawTest, RedrawsWhatChangedAndNothingElse) {
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"move", [&] { front->setX(140); }},
      {"fade", [&] { front->setAlpha(0.5); }},
      {"hide", [&] { back->hide(); }},
      {"show", [&] { back->show(); }},
      {"text", [&] { label->setText("おわり"); }},
      {"text colour", [&] { label->setColor(Color::rgb(0xff0000)); }},
      {"depth", [&] { group->setChildIndex(*front, 0); }},
      {"picture", [&] { picture->setImage(disc(Color::rgb(0xaa3355))); }},
      {"parent's scale", [&] { group->setScale(1.2); }},
      {"new child",
       [&] {
         group->add<runtime::Box>(Rect{300, 300, 40, 40}, Color::rgb(0xffffff));
       }},
      {"removed child", [&] { group->removeChild(*back); }},
  };
  draw();
  for (const auto& [what, change] : changes) {
    // Let pictures painted on first sight settle into their remembered pixels.
    for (int frame = 0; frame < 3; ++frame) draw();
    draw();
    EXPECT_TRUE(world->changed().empty()) << "before " << what;
    change();
    draw();
    EXPECT_GT(changedPixels(), 0) << what;
    EXPECT_LT(changedPixels(), screen.width() * screen.height() / 2.0) << what;
    expectWhole(what);
  }
}

TEST_F(RedrawTest, APartOfAFadedGroupIsRedrawnAloneAndTheFadeEverywhere) {
  // A group seen through an opacity is drawn apart and laid on, and covers the screen.
  auto faded = world->root().add<runtime::Container>();
  faded->add<runtime::Box>(Rect{0, 0, 640, 1120}, Color::rgb(0x99cc33));
  auto part = faded->add<runtime::Box>(Rect{0, 0, 40, 40}, Color::rgb(0x663399));
  part->setPosition(300, 500);
  faded->setAlpha(0.6);
  for (int frame = 0; frame < 4; ++frame) draw();
  part->setX(310);
  draw();
  EXPECT_GT(changedPixels(), 0);
  EXPECT_LE(changedPixels(), 96.0 * 96);
  expectWhole("a part moved");
  faded->setAlpha(0.5);
  draw();
  EXPECT_EQ(changedPixels(), 640.0 * 1120);
  expectWhole("the group faded");
}

TEST_F(RedrawTest, WhatAnOpaqueThingHidesIsNeitherRedrawnNorDrawnButAHoleShowsIt) {
  // A card with a window, above a moving part that it hides and one seen through the window.
  const auto card = std::make_shared<runtime::Image>(Rect{0, 0, 300, 300}, [](runtime::Canvas& canvas) {
    for (const Rect& part :
         {Rect{0, 0, 300, 180}, Rect{0, 240, 300, 60}, Rect{0, 180, 180, 60}, Rect{240, 180, 60, 60}}) {
      canvas.fill(part, Color::rgb(0xeeeedd));
    }
  });
  const auto hidden = world->root().add<runtime::Box>(Rect{0, 0, 40, 40}, Color::rgb(0x663399));
  hidden->setPosition(60, 660);
  const auto seen = world->root().add<runtime::Box>(Rect{0, 0, 20, 20}, Color::rgb(0x339966));
  seen->setPosition(200, 800);
  const auto over = world->root().add<runtime::Bitmap>(card);
  over->setPosition(20, 620);
  // The card's pixels may be painted ahead of the frame that first keeps them: it is known to hide what is below once
  // they are, as between frames on a screen.
  for (int frame = 0; frame < 4; ++frame) {
    draw();
    ASSERT_TRUE(world->awaitPaintingAhead(std::chrono::seconds(60)));
  }
  EXPECT_EQ(changedPixels(), 0);

  hidden->setX(80);
  draw();
  EXPECT_EQ(changedPixels(), 0) << "a move that nothing shows";
  expectWhole("a move that nothing shows");

  seen->setX(210);
  draw();
  EXPECT_GT(changedPixels(), 0) << "a move seen through the window";
  expectWhole("a move seen through the window");

  // Not drawn where it is hidden, and drawn again where it comes out.
  over->setX(200);
  draw();
  expectWhole("the card moved off");
  hidden->setX(60);
  draw();
  expectWhole("the hidden part moved after the card");
}

TEST_F(RedrawTest, WhatLiesBesideAPartOfTheScreenIsLeftOutThereButNotWhatAnOutlineReachesFrom) {
  // The square ends at 100, in the screen's first column; its outline reaches into the next, where the box moves.
  world->root().add<runtime::Clip>("Ringed");
  const auto mover = world->root().add<runtime::Box>(Rect{0, 0, 20, 40}, Color::rgb(0xcc6633));
  mover->setPosition(116, 700);
  for (int frame = 0; frame < 4; ++frame) draw();
  for (const double x : {118, 140, 116}) {
    mover->setX(x);
    draw();
    EXPECT_GT(changedPixels(), 0) << x;
    EXPECT_LT(changedPixels(), 64.0 * 96) << x;
    expectWhole("the box beside the outline at " + std::to_string(x));
  }
}

TEST_F(RedrawTest, NewPixelsOrANewTransformAreDrawnWhole) {
  for (int frame = 0; frame < 4; ++frame) draw();
  EXPECT_EQ(changedPixels(), 0);
  const runtime::Pixels other(640, 1120);
  runtime::Canvas canvas(other);
  world->draw(canvas);
  EXPECT_EQ(changedPixels(), 640.0 * 1120);
  canvas.transform(runtime::Matrix::placing({}, 0.5, 0.5));
  world->draw(canvas);
  EXPECT_EQ(changedPixels(), 320.0 * 560);
}

TEST_F(RedrawTest, StretchedOrTurnedPixelsComeOutAlikeThroughAnyClip) {
  // So a picture resampled while it moves is drawn alike in a part of the screen and in the whole.
  const runtime::Pixels picture = disc(Color::rgb(0x33aa55))->render(1.7);
  for (const double degrees : {0.0, 17.0}) {
    const auto paintThrough = [&](const Rect& clip) {
      const runtime::Pixels target(240, 240);
      runtime::Canvas canvas(target);
      canvas.clip(clip);
      canvas.transform(runtime::Matrix::placing({43.3, 27.6}, 1.37, 1.21, degrees));
      canvas.paint(picture, {0, 0, 100, 100});
      return target;
    };
    const Rect part{97, 61, 53, 88};
    const runtime::Pixels whole = paintThrough({0, 0, 240, 240}), inPart = paintThrough(part);
    int differing = 0;
    for (int y = part.y; y < part.bottom(); ++y) {
      for (int x = part.x; x < part.right(); ++x) differing += whole.argb(x, y) != inPart.argb(x, y);
    }
    EXPECT_EQ(differing, 0) << degrees << " degrees";
  }
}

TEST_F(RedrawTest, APictureStretchedFromPixelsOfAnotherShapeStaysWithinItsBounds) {
  // Unfolding from a sliver, it is stretched from the sliver's pixels while it grows: what it draws must stay within
  // the bounds that the survey took, or pixels just above it change where nothing is drawn again.
  // Its top is a fraction of a pixel above a row of the sliver's pixels, which is then mostly empty.
  const auto slab = std::make_shared<runtime::Image>(Rect{0, -3, 100, 103}, [](runtime::Canvas& canvas) {
    canvas.fill({0, -3, 100, 103}, Color::rgb(0x224466));
  });
  const auto unfolding = world->root().add<runtime::Bitmap>(slab);
  // Its top 6 pixels below a tile's edge: what the survey takes it to reach begins on the edge.
  unfolding->setPosition(40, 409);
  for (int step = 1; step <= 25; ++step) {
    unfolding->setScaleY(0.04 * step);
    draw();
    expectWhole("at a height of " + std::to_string(4 * step) + " in 100");
  }
}

/// Draws nothing, and holds up each thread that draws it: the threads that draw the rest of the screen meet what lies
/// there first.
class HoldUp : public runtime::DisplayObject {
 public:
  explicit HoldUp(const Rect& area) : area(area) {}
  void drawContent(runtime::Canvas&, double) const override {
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  bool covers(runtime::Point) const override { return false; }

 protected:
  Rect contentBounds(const runtime::Matrix& through) const override { return through.map(area); }

 private:
  Rect area;
};

TEST_F(RedrawTest, PicturesGrowingTogetherTakeTheSameFormsWhicheverThreadMeetsThemFirst) {
  // Two pictures, one in each half of the screen, grow and come back. A frame has a share of new pixels, and one
  // gets pixels at a size of its own to stretch from while the other must make do with less: which one may depend
  // only on what the frame draws, never on which of the threads drawing the halves gets to its picture first.
  const auto rings = [] {
    return std::make_shared<runtime::Image>(Rect{0, 0, 280, 280}, [](runtime::Canvas& canvas) {
      for (int ring = 0; ring < 12; ++ring) {
        const double in = 2 + 11.3 * ring, across = 280 - 2 * in;
        canvas.fill({in, in, across, across}, ring % 2 ? Color::rgb(0x224466) : Color::rgb(0xeecc33), across / 2);
      }
    });
  };
  const auto play = [&](const Rect& heldUp) {
    load({{"test.yaml", "{}"}});
    auto& root = world->root();
    // Shown in every other frame, so that each frame draws the whole screen, shared out among all the threads.
    const auto veil = root.add<runtime::Box>(Rect{0, 0, 640, 1120}, Color::rgb(0x808080));
    root.add<HoldUp>(heldUp);
    std::vector<std::shared_ptr<runtime::Bitmap>> growing;
    for (const double x : {20.0, 340.0}) {
      growing.push_back(root.add<runtime::Bitmap>(rings()));
      growing.back()->setPosition(x, 300);
    }
    std::vector<runtime::Pixels> frames;
    for (const double scale : {1.0, 1.0, 1.05, 1.1, 1.05, 1.0, 1.0}) {
      for (const auto& picture : growing) picture->setScale(scale);
      veil->setVisible(frames.size() % 2 == 0);
      draw();
      const runtime::Pixels& copy = frames.emplace_back(640, 1120);
      runtime::Canvas(copy).paint(screen, {0, 0, 640, 1120});
    }
    return frames;
  };
  const auto leftHeld = play({0, 0, 320, 1120}), rightHeld = play({320, 0, 320, 1120});
  for (size_t frame = 0; frame < leftHeld.size(); ++frame) {
    const auto difference = drive::compare(leftHeld[frame], rightHeld[frame], 0);
    EXPECT_EQ(difference.pixels, 0) << "frame " << frame << ", by up to " << difference.most;
  }
}

TEST_F(RedrawTest, APictureSeenForTheFirstTimeFindsItsPixelsPaintedAheadInTheNextFrame) {
  // As a popup's dialog comes to rest, each of its pictures is painted at its new size, and the next frame remembers
  // it there: those pixels are painted ahead between the frames, so that the frame paints none itself, wherever
  // within a pixel the picture stands. One that grows in the meantime is painted in the frame as before. Either way
  // the screen shows what a whole drawing shows.
  struct Case {
    const char* name;
    double dx, scale;
    bool paintedInFrame;
  };
  for (const Case& next : {Case{"standing still", 0, 1, false}, Case{"moved within a pixel", 0.4, 1, false},
                           Case{"grown", 0, 1.1, true}}) {
    load({{"test.yaml", "{}"}});
    std::atomic<int> inFrame = 0;
    const auto rings = std::make_shared<runtime::Image>(Rect{0, 0, 300, 300}, [&](runtime::Canvas& canvas) {
      if (!runtime::Background::paintingAhead()) ++inFrame;
      for (int ring = 0; ring < 8; ++ring) {
        const double in = 3 + 17.5 * ring, across = 300 - 2 * in;
        canvas.fill({in, in, across, across}, ring % 2 ? Color::rgb(0x446622) : Color::rgb(0xee9933), across / 2);
      }
    });
    world->root().add<runtime::Box>(Rect{0, 0, 640, 1120}, Color::rgb(0xddeeff));
    draw();
    const auto shown = world->root().add<runtime::Bitmap>(rings);
    shown->setPosition(150.3, 400.6);
    draw();
    ASSERT_GT(inFrame, 0) << next.name << ": painted at its first sight";
    ASSERT_TRUE(world->awaitPaintingAhead(std::chrono::seconds(60)));
    shown->setPosition(150.3 + next.dx, 400.6);
    shown->setScale(next.scale);
    inFrame = 0;
    draw();
    EXPECT_EQ(inFrame > 0, next.paintedInFrame) << next.name;
    draw();
    expectWhole(next.name);
  }
}

TEST_F(RedrawTest, APictureStandingStillKeepsItsPixelsWhileACopyOfItTakesManySizes) {
  // Its image keeps pixels for a couple of dozen sizes and angles: those that the screen shows now must not make way
  // for those of the copy, or the picture standing still is painted again where nothing about it changed.
  const auto still = world->root().add<runtime::Bitmap>(disc(Color::rgb(0xaa3355)));
  still->setPosition(40, 800);
  const auto growing = world->root().add<runtime::Bitmap>(still->image());
  growing->setPosition(400, 800);
  for (int frame = 0; frame < 4; ++frame) draw();
  const Rect stillOnScreen{40, 800, 100, 100};
  for (int size = 1; size <= 40; ++size) {
    growing->setScale(1 + 0.02 * size);
    // Each size is held for two frames, so that the second keeps pixels for it.
    for (int frame = 0; frame < 2; ++frame) {
      draw();
      for (const Rect& rect : world->changed()) EXPECT_FALSE(rect.overlaps(stillOnScreen)) << "at size " << size;
    }
  }
  expectWhole("after growing");
}

TEST_F(RedrawTest, ALargePictureIsDrawnAlikeWhileItsPixelsArePaintedAheadAndThenCopied) {
  // Rings across most of the screen, which a raster costs a frame more than their paint. They grow through sizes
  // that they take again, and come to rest; in the middle they are moved by a few pixels.
  const auto rings = std::make_shared<runtime::Image>(Rect{0, 0, 600, 960}, [](runtime::Canvas& canvas) {
    for (int ring = 0; ring < 12; ++ring) {
      canvas.fill({25.0 * ring, 25.0 * ring, 600 - 50.0 * ring, 960 - 50.0 * ring},
                  Color::rgb(ring % 2 ? 0xeeeedd : 0x884422), 300 - 25.0 * ring);
    }
  });
  const auto shown = world->root().add<runtime::Bitmap>(rings);
  shown->setPosition(20.3, 60.6);
  for (int pass = 0; pass < 2; ++pass) {
    for (const double scale : {0.8, 0.9, 1.05, 1.0}) {
      shown->setScale(scale);
      draw();
      expectWhole("grown to " + std::to_string(scale) + " in pass " + std::to_string(pass));
    }
  }
  for (int frame = 0; frame < 400 && !(frame > 8 && world->changed().empty()); ++frame) {
    if (frame == 4) shown->setPosition(23.3, 57.6);
    draw();
    expectWhole("at rest, frame " + std::to_string(frame));
  }
  EXPECT_TRUE(world->changed().empty()) << "still drawn otherwise than from its pixels";
  EXPECT_TRUE(rings->keep(runtime::Matrix{})) << "its pixels at rest";
  EXPECT_FALSE(rings->keep(runtime::Matrix::placing({}, 0.9, 0.9))) << "its pixels at a size it grew through";
}

TEST_F(RedrawTest, APictureKeptOnTheDesignsScreenIsKeptOnALargerOne) {
  // A backdrop far larger than the screen, as a scene's still picture behind rays that reach beyond it: at 640 x 1120
  // its pixels fit, and at 1080 x 1890 they must too, or it is painted in every frame and the whole screen with it.
  const auto backdrop = std::make_shared<runtime::Image>(Rect{-1700, -1500, 4000, 4000}, [](runtime::Canvas& canvas) {
    for (int ring = 0; ring < 8; ++ring) {
      canvas.fill({-1700 + 240.0 * ring, -1500 + 240.0 * ring, 4000 - 480.0 * ring, 4000 - 480.0 * ring},
                  Color::rgb(ring % 2 ? 0x223366 : 0x446699), 60);
    }
  });
  world->root().removeChildren();
  world->root().add<runtime::Bitmap>(backdrop);
  const double scale = 1080 / 640.0;
  const runtime::Pixels large(1080, 1890);
  const auto drawLarge = [&] {
    runtime::Canvas canvas(large);
    canvas.transform(runtime::Matrix::placing({}, scale, scale));
    world->draw(canvas);
  };
  // Its tiles are painted on the threads that paint ahead, which a busy machine may keep waiting.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (int frame = 0; !(frame > 4 && world->changed().empty()) && std::chrono::steady_clock::now() < until; ++frame) {
    drawLarge();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(world->changed().empty()) << "painted again at rest";
  EXPECT_TRUE(backdrop->keep(runtime::Matrix::placing({}, scale, scale))) << "its pixels at rest";
}

/// Shows a scene at the default window's scale, where edges fall on fractions of pixels.
class RedrawAtScaleTest : public RuntimeTest {
 protected:
  /// A canvas on the pixels of a window as wide as they are.
  static runtime::Canvas onScreen(const runtime::Pixels& pixels) {
    runtime::Canvas canvas(pixels);
    const double scale = pixels.width() / 640.0;
    canvas.transform(runtime::Matrix::placing({}, scale, scale));
    return canvas;
  }
};

TEST_F(RedrawAtScaleTest, APartOverSomethingOpaqueDrawnWithoutAMarginComesOutAsAWholeDrawingToTheStep) {
  // A ground and a veil whose edges lie beyond the screen; boxes, one rounded, a text and a picture standing still; a
  // picture that turns, one that pulses and one that fades in and out. A small box moves across their edges, so that
  // parts of the screen end within them. Where such a part is drawn straight through its clip, rather than as a group
  // with a margin, it must still come out as the whole drawing does, to the step.
  show(R"({layers: [
    {rect: [-100, -75, 840, 1270], color: "#f4e9d8"},
    {rect: [-100, -75, 840, 1270], color: "#fffaf099"},
    {rect: [60, 60, 120, 120], color: "#3366cc"},
    {rect: [230, 100, 200, 170, 70], color: "#aa5522"},
    {text: はじめ, at: [320, 600], font: 30, color: "#224466"},
    {svg: '<circle cx="50" cy="50" r="47.3" fill="#33aa55"/>', at: [400, 200]},
    {svg: '<circle r="47.3" fill="#aa3355"/><rect x="-20" y="-60" width="40" height="20" fill="#224466"/>',
     at: [200, 420], spin: 48},
    {svg: '<circle r="40.6" fill="#3355aa"/>', at: [420, 660], pulse: [0.2, 12]},
    {svg: '<circle r="30.2" fill="#aa8833"/>', at: [120, 860], blink: [0.6, 10]}]})");
  const auto mover = world->root().add<runtime::Box>(Rect{0, 0, 18, 18}, Color::rgb(0x226644));
  const runtime::Pixels screen(555, 972), whole(555, 972);
  const auto drawOn = [&](const runtime::Pixels& pixels, bool all) {
    runtime::Canvas canvas(pixels);
    canvas.transform(runtime::Matrix::placing({}, 555 / 640.0, 555 / 640.0));
    all ? world->drawWhole(canvas) : world->draw(canvas);
  };
  // Across the edges of the boxes, the text, the picture standing still and those that turn, pulse and fade.
  const runtime::Point across[] = {{172, 95}, {236, 118}, {330, 590}, {392, 240}, {186, 372}, {370, 650}, {112, 840}};
  for (int frame = 0; frame < 140; ++frame) {
    ticks(1);
    // Each place twice, far from the last and then a little on, so that a part of the screen has two rectangles.
    const runtime::Point& place = across[frame / 2 % 7];
    mover->setPosition(place.x + frame / 14 * 3 + frame % 2 * 23, place.y + frame % 2 * 11);
    drawOn(screen, false);
    drawOn(whole, true);
    EXPECT_EQ(drive::compare(screen, whole, 0).pixels, 0) << "frame " << frame;
  }
}

TEST_F(RedrawAtScaleTest, WhatIsSeenThroughARectangleIsDrawnStraightAndComesOutAsAWholeDrawingToTheStep) {
  // Pictures standing still, pulsing, and turned and pulsing, seen through rectangles whose edges fall on fractions of
  // pixels, over a ground. A pixel that such a rectangle cuts lets through the share of it that the rectangle covers,
  // whatever clip of whole pixels it is drawn in: a part of the screen there is drawn straight through its clip, with
  // no group, and must come out as the whole drawing does, to the step.
  show(R"({layers: [
    {rect: [-100, -75, 840, 1270], color: "#f4e9d8"},
    {mask: [101.3, 203.7, 297.1, 251.9], layers: [
      {svg: '<rect x="0" y="0" width="420" height="300" fill="#3366cc"/><circle cx="150" cy="120" r="90.3"
              fill="#aa5522"/><path d="M10 290L400 10" stroke="#224466" stroke-width="7.3"/>', at: [60, 180]}]},
    {mask: [93.9, 560.2, 211.4, 180.6], layers: [
      {svg: '<circle r="120.6" fill="#3355aa"/><rect x="-30" y="-130" width="60" height="60" fill="#aa8833"/>',
       at: [200, 650], pulse: [0.2, 12]}]},
    {mask: [340.6, 560.2, 203.1, 180.6], layers: [
      {svg: '<rect x="-100" y="-100" width="200" height="200" fill="#33aa55"/>', at: [440, 650], rot: 17, pulse: [0.15, 12]}]}]})");
  // Pictures laid on from their pixels, which move by whole pixels of the screen.
  const auto square = [](double side, Color color) {
    return std::make_shared<runtime::Image>(Rect{0, 0, side, side}, [=](runtime::Canvas& canvas) {
      canvas.fill({1.3, 1.3, side - 2.6, side - 2.6}, color, 4);
    });
  };
  const auto mover = world->root().add<runtime::Bitmap>(square(18, Color::rgb(0x226644)));
  const auto other = world->root().add<runtime::Bitmap>(square(14, Color::rgb(0x662244)));
  const runtime::Pixels screen(555, 972), whole(555, 972);
  const auto drawOn = [&](const runtime::Pixels& pixels, bool all) {
    runtime::Canvas canvas(pixels);
    canvas.transform(runtime::Matrix::placing({}, 555 / 640.0, 555 / 640.0));
    all ? world->drawWhole(canvas) : world->draw(canvas);
  };
  // Two of them, so that a part of the screen has two rectangles, across the corners and edges of those seen through.
  const runtime::Point corners[] = {{92, 195}, {390, 200}, {95, 448},  {392, 447}, {240, 196}, {90, 330},
                                    {86, 552}, {298, 735}, {334, 640}, {537, 555}, {200, 733}};
  const double pixel = 640 / 555.0;
  const auto place = [&](const runtime::Point& at, int frame) {
    const auto onPixels = [&](double x, double y) {
      return runtime::Point{std::round(x / pixel) * pixel, std::round(y / pixel) * pixel};
    };
    const runtime::Point first = onPixels(at.x + frame % 3 * 2, at.y + frame % 4),
                         second = onPixels(at.x + 12 + frame % 5, at.y + 25 + frame % 2 * 3);
    mover->setPosition(first.x, first.y);
    other->setPosition(second.x, second.y);
  };
  // Pictures that pulse or turn are painted the first times they are seen.
  for (int frame = 0; frame < 30; ++frame) {
    ticks(1);
    drawOn(screen, false);
  }
  for (int frame = 0; frame < 110; ++frame) {
    ticks(1);
    place(corners[frame % 11], frame);
    const unsigned groups = world->groupsDrawn();
    drawOn(screen, false);
    EXPECT_EQ(world->groupsDrawn(), groups) << "frame " << frame;
    drawOn(whole, true);
    EXPECT_EQ(drive::compare(screen, whole, 0).pixels, 0) << "frame " << frame;
  }
}

}  // namespace

TEST_F(RedrawAtScaleTest, PicturesThatTurnOrStretchThroughSizesThatComeRoundComeOutAsResampledEachTime) {
  // A picture spins, another spins as it fades in and out, over a ground and drawn apart for the fade, and a third
  // is stretched through sizes that come round. Turned pixels may be kept as resampled for the frames that show them
  // again; each frame must show what resampling them then shows, to the step.
  show(R"({layers: [
    {rect: [-100, -75, 840, 1270], color: "#f4e9d8"},
    {svg: '<circle r="47.3" fill="#aa3355"/><rect x="-20" y="-60" width="40" height="20" fill="#224466"/>',
     at: [200, 420], spin: 30},
    {svg: '<circle r="40.6" fill="#3355aa"/><rect x="-10" y="-50" width="20" height="30" fill="#aa8833"/>',
     at: [430, 300], spin: 30, blink: [0.5, 30]}]})");
  // Across several columns of the screen, so that some see none of its edges.
  const auto slab = std::make_shared<runtime::Image>(Rect{0, 0, 440, 60}, [](runtime::Canvas& canvas) {
    for (int x = 0; x < 440; x += 40) canvas.fill({1.0 * x, 0, 24, 60}, Color::rgb(0x448866), 8);
  });
  const auto stretched = world->root().add<runtime::Bitmap>(slab);
  stretched->setPosition(90.3, 700.6);
  const runtime::Pixels screen(555, 972), again(555, 972);
  // Three times round: seen once, then kept, then copied.
  for (int frame = 0; frame < 90; ++frame) {
    ticks(1);
    stretched->setScaleY(1 - 0.0003 * (frame % 30));
    runtime::Canvas canvas = onScreen(screen);
    world->draw(canvas);
    runtime::Canvas whole = onScreen(again);
    world->drawAgain(whole);
    EXPECT_EQ(drive::compare(screen, again, 0).pixels, 0) << "frame " << frame;
  }
}

TEST_F(RedrawAtScaleTest, APictureOfScatteredDropsThatFallsIsRedrawnWhereItsDropsAreAndComesOutAsAWholeDrawing) {
  // Two bands of drops, as rain is, fall over a ground and a rounded box, which is drawn otherwise than copied; one
  // of them is laid on at an opacity. Only where their drops were and are is the screen drawn again, not all that the
  // bands cover, and each frame comes out as a whole drawing does, to the step.
  show(R"({layers: [
    {rect: [-100, -75, 840, 1270], color: "#93a3bf"},
    {rect: [120, 300, 260, 200, 30], color: "#c2ad98"}]})");
  const auto drops = std::make_shared<runtime::Image>(Rect{0, 0, 600, 320}, [](runtime::Canvas& canvas) {
    for (int drop = 0; drop < 12; ++drop) {
      canvas.fill({(drop * 227 % 590) + 0.4, drop * 26.0 + 0.3, 5, 36}, Color::rgb(0xe4f4ff, 0.8), 2);
    }
  });
  const auto band = world->root().add<runtime::Bitmap>(drops), faded = world->root().add<runtime::Bitmap>(drops);
  faded->setAlpha(0.7);
  const runtime::Pixels screen(555, 972), whole(555, 972);
  for (int frame = 0; frame < 40; ++frame) {
    ticks(1);
    band->setPosition(20, 180 + frame % 8 * 32.75);
    faded->setPosition(30, 700 - frame % 8 * 32.75);
    runtime::Canvas canvas = onScreen(screen);
    world->draw(canvas);
    runtime::Canvas all = onScreen(whole);
    world->drawWhole(all);
    EXPECT_EQ(drive::compare(screen, whole, 0).pixels, 0) << "frame " << frame;
    double changed = 0;
    for (const Rect& rect : world->changed()) changed += rect.width * rect.height;
    // The bands' old and new places cover more than twice their area on the screen; the drops a fraction of that.
    const double bands = 2 * 600 * 320 * (555 / 640.0) * (555 / 640.0);
    if (frame >= 8) {
      EXPECT_LT(changed, bands / 2) << "frame " << frame;
    }
  }
}

TEST_F(RedrawAtScaleTest, ALargePictureThatMovesOnInEveryFrameIsDrawnFromItsPixelsOnALargeScreenAsOnASmallOne) {
  // A picture larger than a frame paints on a screen of the design's size, but not than one of four times its pixels,
  // goes between two widths in every frame, as a sway goes through its angles: it is never at one for two frames
  // running. Once seen at both it is drawn from its pixels at each, as it is on the smaller screen, rather than
  // painted as vectors in every frame, and each frame shows what a whole drawing shows.
  show(R"({layers: [{rect: [0, 0, 640, 1120], color: "#f4e9d8"}]})");
  const auto panel = std::make_shared<runtime::Image>(Rect{0, 0, 300, 500}, [](runtime::Canvas& canvas) {
    for (int y = 0; y < 500; y += 50) canvas.fill({0, 1.0 * y, 300, 30}, Color::rgb(0x884466), 10);
  });
  const auto moving = world->root().add<runtime::Bitmap>(panel);
  moving->setPosition(100.3, 200.6);
  const runtime::Pixels screen(1111, 1944), again(1111, 1944);
  for (int frame = 0; frame < 12; ++frame) {
    ticks(1);
    moving->setScaleX(frame % 2 == 0 ? 1 : 1.02);
    runtime::Canvas canvas = onScreen(screen);
    world->draw(canvas);
    if (frame >= 4) {
      EXPECT_EQ(world->rasterCache().standIns(), 0) << "frame " << frame;
    }
    runtime::Canvas whole = onScreen(again);
    world->drawAgain(whole);
    EXPECT_EQ(drive::compare(screen, again, 0).pixels, 0) << "frame " << frame;
  }
}
