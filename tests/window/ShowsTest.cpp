// What the real window shows, read back from the X server. Runs on a display of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/Window.h"

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using platform::PixelRect;
using platform::PixelSize;

// A picture of 32-bit pixels, alpha in the top byte, with rows that follow each other without
// padding.
struct Picture {
  PixelSize size;
  std::vector<std::uint32_t> pixels;

  explicit Picture(PixelSize size) : size(size), pixels(size.width * size.height) {
    for (int y = 0; y < size.height; ++y) {
      // Red grows by 5 a column and green by 3 a row, so a picture shown a little out of place
      // does not match. Pixel (1, 1) is 0xff050340.
      for (int x = 0; x < size.width; ++x) at(x, y) = 0xff000000u | (x * 5 % 256) << 16 | (y * 3 % 256) << 8 | 0x40;
    }
  }
  std::uint32_t& at(int x, int y) { return pixels[y * size.width + x]; }
  // Does not clip: the rectangle must lie within the picture.
  void fill(const PixelRect& rect, std::uint32_t colour) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      for (int x = rect.x; x < rect.x + rect.width; ++x) at(x, y) = colour;
    }
  }
  const unsigned char* data() const { return reinterpret_cast<const unsigned char*>(pixels.data()); }
  int stride() const { return size.width * 4; }
};

/// The way to the screen: the window's own choice, or a renderer named as SDL_RENDER_DRIVER.
class ShowsTest : public testing::TestWithParam<std::string> {
 protected:
  // The variable is set before the window is made, so that it can bear on the choice of renderer.
  // It is removed for the empty parameter, or the value of an earlier test in the same process
  // would still hold.
  void SetUp() override {
    if (GetParam().empty()) {
      unsetenv("SDL_RENDER_DRIVER");
    } else {
      setenv("SDL_RENDER_DRIVER", GetParam().c_str(), 1);
    }
    display.reset(XOpenDisplay(nullptr));
    ASSERT_TRUE(display) << "no X display";
    window = std::make_unique<platform::Window>("ShowsTest", PixelSize{640, 1120});
    waitFor("the window to be mapped", [&] { return xWindow() != 0; });
  }

  /// The one top-level window that is mapped.
  ::Window xWindow() {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // Asks the server for the children of the root window. It lists them from the bottom up, so if
    // several were viewable the topmost would be returned; 0 means none.
    XQueryTree(display.get(), DefaultRootWindow(display.get()), &root, &parent, &children, &count);
    ::Window found = 0;
    for (unsigned index = 0; index < count; ++index) {
      XWindowAttributes attributes;
      if (XGetWindowAttributes(display.get(), children[index], &attributes) && attributes.map_state == IsViewable) {
        found = children[index];
      }
    }
    if (children) XFree(children);
    return found;
  }

  // Checks every 20 ms and gives up after five seconds. Giving up records a failure but does not
  // end the test, so the caller goes on.
  void waitFor(const std::string& what, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) {
        ADD_FAILURE() << "waited in vain for " << what;
        return;
      }
      // The window's events are taken out while waiting, or it would never learn of a new size or
      // of being mapped.
      while (window->nextEvent()) {
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  /// The first pixel of the picture that the screen does not show, if any.
  std::string difference(const Picture& picture) {
    XWindowAttributes attributes;
    XGetWindowAttributes(display.get(), xWindow(), &attributes);
    // The picture is expected in the middle of the window: one 630 wide in a window of 640 starts
    // at 5.
    const int left = (attributes.width - picture.size.width) / 2, top = (attributes.height - picture.size.height) / 2;
    // XDestroyImage is a macro, so it needs a function around it to serve as a deleter.
    const auto destroy = [](XImage* image) { XDestroyImage(image); };
    std::unique_ptr<XImage, decltype(destroy)> shown(
        XGetImage(display.get(), xWindow(), left, top, picture.size.width, picture.size.height, AllPlanes, ZPixmap),
        destroy);
    if (!shown) return "nothing to read";
    for (int y = 0; y < picture.size.height; ++y) {
      for (int x = 0; x < picture.size.width; ++x) {
        // Only the colour is compared; the top byte is masked off on both sides.
        const auto wanted = picture.pixels[y * picture.size.width + x] & 0xffffff;
        const auto got = XGetPixel(shown.get(), x, y) & 0xffffff;
        if (got != wanted) return "at " + std::to_string(x) + "," + std::to_string(y) + ": " + std::to_string(got);
      }
    }
    return "";
  }

  void expectShown(const Picture& picture) {
    std::string last;
    // Drawing reaches the screen some time after the call, so the screen is read again until it
    // agrees. The last difference is kept to be reported if it never does.
    waitFor("the picture", [&] { return (last = difference(picture)).empty(); });
    EXPECT_EQ(last, "");
  }

  void present(const Picture& picture, const std::vector<PixelRect>& changed) {
    window->present(picture.data(), picture.stride(), picture.size, changed);
  }

  // Declared before the window, so it is closed after the window is destroyed.
  std::unique_ptr<Display, int (*)(Display*)> display{nullptr, XCloseDisplay};
  std::unique_ptr<platform::Window> window;
};

TEST_P(ShowsTest, TakesTheChangedRectanglesOverTheLastPicture) {
  Picture picture(window->pictureSize());
  present(picture, {{0, 0, picture.size.width, picture.size.height}});
  expectShown(picture);
  // The corner touches the last column and row, where a rectangle cut one pixel short would show.
  // In a picture of 640 x 1120 it starts at 630, 1113.
  const PixelRect blink{30, 40, 50, 20}, corner{picture.size.width - 10, picture.size.height - 7, 10, 7};
  picture.fill(blink, 0xff102030);
  picture.fill(corner, 0xffe0d0c0);
  // Both rectangles go in one call, and the comparison covers the pixels around them too, which
  // must have stayed.
  present(picture, {blink, corner});
  expectShown(picture);
}

TEST_P(ShowsTest, ShowsTheWholePictureOnceItsSizeHasChanged) {
  const Picture first(window->pictureSize());
  present(first, {{0, 0, first.size.width, first.size.height}});
  expectShown(first);
  XResizeWindow(display.get(), xWindow(), first.size.width * 3 / 4, first.size.height * 3 / 4);
  // Waits until the server has handled the resize; the window itself learns of it only from the
  // events that waitFor takes out.
  XSync(display.get(), False);
  waitFor("the new size", [&] { return window->pictureSize().width != first.size.width; });
  // Only a part is said to have changed, but the last picture is of another size.
  Picture second(window->pictureSize());
  second.fill({5, 5, 8, 8}, 0xff00ff00);
  present(second, {{5, 5, 8, 8}});
  expectShown(second);
}

TEST_P(ShowsTest, ShowsItsPictureAgainWhenTheWindowComesBack) {
  const Picture picture(window->pictureSize());
  present(picture, {{0, 0, picture.size.width, picture.size.height}});
  expectShown(picture);
  // Remembered, because xWindow() finds only viewable windows and returns 0 once this one is
  // unmapped.
  const ::Window shown = xWindow();
  XUnmapWindow(display.get(), shown);
  XSync(display.get(), False);
  waitFor("the window to go", [&] { return xWindow() == 0; });
  XMapWindow(display.get(), shown);
  XSync(display.get(), False);
  waitFor("the window to come back", [&] { return xWindow() != 0; });
  std::string last;
  waitFor("the picture again", [&] {
    // Nothing is said to have changed, so the window has to put its whole picture back by itself.
    // It is presented anew at each check, as one call may come too early.
    present(picture, {});
    return (last = difference(picture)).empty();
  });
  EXPECT_EQ(last, "");
}

/// Only the window's own pixels can be drawn in place; a renderer's texture cannot.
TEST_P(ShowsTest, ShowsWhatIsDrawnInItsOwnPixelsAndSaysWhenTheyAreMadeAnew) {
  const auto place = window->pictureInPlace();
  if (!GetParam().empty()) {
    EXPECT_FALSE(place);
    return;
  }
  ASSERT_TRUE(place);
  // Fresh memory holds nothing of an earlier picture, so all of it must be drawn.
  EXPECT_TRUE(place->fresh);
  EXPECT_EQ(place->size.width, window->pictureSize().width);
  const auto drawIn = [](const platform::PictureMemory& memory, const Picture& picture, const PixelRect& rect) {
    for (int y = rect.y; y < rect.y + rect.height; ++y) {
      // Copies row by row, since the window's stride may be wider than the picture's. Offsets into
      // the window's memory are in bytes, those into the picture in pixels.
      std::memcpy(memory.pixels + y * memory.stride + rect.x * 4, &picture.pixels[y * picture.size.width + rect.x],
                  rect.width * 4);
    }
  };
  Picture picture(place->size);
  const PixelRect whole{0, 0, picture.size.width, picture.size.height}, blink{30, 40, 50, 20};
  drawIn(*place, picture, whole);
  // Hands the window its own memory back, so that here present() is given the very pixels it lent.
  window->present(place->pixels, place->stride, place->size, {whole});
  expectShown(picture);

  // Kept as shown: only the part that changes is drawn again.
  const auto kept = window->pictureInPlace();
  ASSERT_TRUE(kept);
  EXPECT_FALSE(kept->fresh);
  // The same memory as before, which is why the pixels outside the blink can be left alone.
  EXPECT_EQ(kept->pixels, place->pixels);
  picture.fill(blink, 0xff102030);
  drawIn(*kept, picture, blink);
  window->present(kept->pixels, kept->stride, kept->size, {blink});
  expectShown(picture);

  XResizeWindow(display.get(), xWindow(), picture.size.width * 3 / 4, picture.size.height * 3 / 4);
  XSync(display.get(), False);
  waitFor("the new size", [&] { return window->pictureSize().width != picture.size.width; });
  const auto resized = window->pictureInPlace();
  ASSERT_TRUE(resized);
  EXPECT_TRUE(resized->fresh);
  EXPECT_EQ(resized->size.width, window->pictureSize().width);
  // Counts pixels that are not black, leaving alpha aside. It must be done before anything is
  // drawn in the new memory.
  int lit = 0;
  for (int y = 0; y < resized->size.height; ++y) {
    for (int x = 0; x < resized->size.width; ++x) {
      lit += (reinterpret_cast<const std::uint32_t*>(resized->pixels + y * resized->stride)[x] & 0xffffff) != 0;
    }
  }
  EXPECT_EQ(lit, 0) << "pixels of the last picture left in new ones";
  Picture second(resized->size);
  second.fill({5, 5, 8, 8}, 0xff00ff00);
  drawIn(*resized, second, {0, 0, second.size.width, second.size.height});
  // The whole picture was drawn but only 8 x 8 pixels are reported; after a change of size all of
  // it must still appear.
  window->present(resized->pixels, resized->stride, resized->size, {{5, 5, 8, 8}});
  expectShown(second);
}

// GoogleTest does not accept an empty test name, so the empty parameter gets one of its own.
INSTANTIATE_TEST_SUITE_P(Ways, ShowsTest, testing::Values("", "opengl", "software"),
                         [](const auto& way) { return way.param.empty() ? std::string("Chosen") : way.param; });

}  // namespace
