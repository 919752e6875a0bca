/*
 * Puts a picture on the screen through SDL and turns SDL's events into the game's own. The
 * constructor settles on one of two ways to show it, a renderer with a streaming texture or the
 * window's surface, and a null `renderer` stands for the second from then on. A frame asks
 * pictureInPlace for memory to draw in, or draws elsewhere, and then calls present, which picks
 * render or copyToSurface. nextEvent feeds the same state: notice marks what the window has lost
 * in `wholeLost` and `showAgain`, and the next present makes it good and clears both.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string_view>

namespace platform {

namespace {

using Kind = WindowEvent::Kind;

// Leaves room for the title bar.
constexpr double SHARE_OF_SCREEN = 0.9;
// Of the design's size, for the smallest window: a design of 800 by 600 gives 200 by 150.
constexpr double SMALLEST_SCALE = 0.25;

// Turns SDL's null on failure into an exception. The shared_ptr carries its destroy function with
// it, so the header can do with forward declarations of SDL's types.
template <typename T>
std::shared_ptr<T> own(T* made, void (*destroy)(T*)) {
  if (!made) throw std::runtime_error(std::string("cannot draw in a window: ") + SDL_GetError());
  return {made, destroy};
}

// A side never comes out below 1, so callers can divide by it even when the window has shrunk to
// nothing.
PixelSize scaled(PixelSize size, double scale) {
  const auto side = [&](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
  return {side(size.width), side(size.height)};
}

// The smaller of the two ratios decides, so that neither side overflows: a shape of 400 by 300 in
// 1000 by 600 has ratios 2.5 and 2, and becomes 800 by 600.
PixelSize fitted(PixelSize shape, double width, double height) {
  return scaled(shape, std::min(width / shape.width, height / shape.height));
}

PixelSize openingSize(PixelSize design) {
  SDL_Rect screen;
  // Usable bounds leave out panels and docks. If SDL cannot tell them, the window opens at the
  // design's own size.
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return design;
  return fitted(design, screen.w * SHARE_OF_SCREEN, screen.h * SHARE_OF_SCREEN);
}

/// Whether the renderer draws on the processor: a software rasteriser behind OpenGL, or SDL's own.
bool drawsInSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  // The name also covers the OpenGL ES renderers. With another kind there need be no current GL
  // context to question, so it counts as accelerated.
  if (std::string_view(info.name).find("opengl") == std::string_view::npos) return false;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  // Looked up at run time through SDL, so the program need not link to an OpenGL library itself.
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const auto* named = getString ? getString(GL_RENDERER) : nullptr;
  if (!named) return false;
  const std::string_view name(reinterpret_cast<const char*>(named));
  constexpr std::array SOFTWARE{"llvmpipe", "softpipe", "Software", "GDI Generic"};
  // The words are looked for anywhere in the name, as drivers add details of their own around
  // them. Case matters.
  return std::any_of(SOFTWARE.begin(), SOFTWARE.end(), [&](const char* word) { return name.find(word) != name.npos; });
}

/// A texture format that the renderer takes as it is and whose bytes are Cairo's: blue, green, red, then alpha or
/// nothing.
Uint32 textureFormatFor(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    // The format with alpha is tried first. The other has the same layout with its top byte
    // unused, which does for opaque pixels.
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
      const Uint32* formats = info.texture_formats;
      if (std::find(formats, formats + info.num_texture_formats, format) != formats + info.num_texture_formats) {
        return format;
      }
    }
  }
  // With neither on the list, SDL converts the pixels at each update of the texture.
  return SDL_PIXELFORMAT_ARGB8888;
}

/// Whether the pixels are Cairo's, bytes for bytes, with alpha or without.
bool cairosBytes(const SDL_PixelFormat& format) {
  // The masks apply to the pixel as a whole 32-bit number, as Cairo defines its own. The alpha
  // mask is left unchecked, since the picture is opaque.
  return format.BytesPerPixel == 4 && format.Rmask == 0xff0000 && format.Gmask == 0xff00 && format.Bmask == 0xff;
}

/// The part of `rect` that lies inside a picture of that size.
SDL_Rect clipped(const PixelRect& rect, PixelSize size) {
  // In a picture 100 wide, a rectangle at x 90 and 20 wide is cut to 10. One that lies wholly
  // outside comes out empty, which callers test with SDL_RectEmpty.
  const SDL_Rect wanted{rect.x, rect.y, rect.width, rect.height}, picture{0, 0, size.width, size.height};
  SDL_Rect inside{0, 0, 0, 0};
  SDL_IntersectRect(&wanted, &picture, &inside);
  return inside;
}

std::optional<WindowEvent> translateWindowChange(int change) {
  switch (change) {
    case SDL_WINDOWEVENT_LEAVE:
      return WindowEvent{Kind::PointerLeave};
    case SDL_WINDOWEVENT_MINIMIZED:
      return WindowEvent{Kind::Minimised};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return WindowEvent{Kind::Restored};
    case SDL_WINDOWEVENT_EXPOSED:
    // A new size counts as exposed too, since the picture must then be drawn again to fit.
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return WindowEvent{Kind::Exposed};
    default:
      return std::nullopt;
  }
}

}  // namespace

// The hints must be set before SDL_InitSubSystem, which reads the choice of driver.
Window::Video::Video() {
  constexpr auto NO_DISPLAY = "no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)";
  // SDL holds the screen saver off unless this allows it.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The click that brings the window to the front also reaches the game as a click.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Left to itself, SDL falls back on a driver that shows nothing.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(NO_DISPLAY);
}

// `video` is the first of Window's members to be made and so the last to go: the texture, renderer
// and window are destroyed before SDL shuts down.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title, PixelSize design, const std::string& iconFile) : design(design) {
  const auto size = openingSize(design);
  // Shown once it has its icon, so that the desktop never puts up its own in between.
  window = own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
               SDL_DestroyWindow);
  setIcon(iconFile);
  SDL_ShowWindow(window.get());
  renderer = own(SDL_CreateRenderer(window.get(), -1, 0), SDL_DestroyRenderer);
  // A software rasteriser would spend more on drawing the texture than the game on its picture; the window's own
  // pixels take just the changed rectangles. A renderer asked for by name is kept.
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && drawsInSoftware(renderer.get())) {
    // The renderer has to go first, as SDL does not let a window have a renderer and a surface at
    // once.
    renderer.reset();
    // Keeps SDL from backing the window's surface with a renderer of its own, which would bring
    // the rasteriser back.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a surface there is no other way to show anything, so a slow renderer is made again
    // after all.
    if (!SDL_GetWindowSurface(window.get()))
      renderer = own(SDL_CreateRenderer(window.get(), -1, 0), SDL_DestroyRenderer);
  }
  if (renderer) textureFormat = textureFormatFor(renderer.get());
  const auto smallest = scaled(design, SMALLEST_SCALE);
  SDL_SetWindowMinimumSize(window.get(), smallest.width, smallest.height);
  // SDL may begin with text input on. It stays off until setTextInput asks for it.
  SDL_StopTextInput();
}

Window::~Window() = default;

void Window::setIcon(const std::string& pngFile) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
      cairo_image_surface_create_from_png(pngFile.c_str()), cairo_surface_destroy);
  // Cairo reports an unreadable file by a surface in an error state, not by null.
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return;
  const int width = cairo_image_surface_get_width(image.get()), height = cairo_image_surface_get_height(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  const unsigned char* rows = cairo_image_surface_get_data(image.get());
  // Cairo's pixels are multiplied by their opacity; SDL's are not.
  std::vector<Uint32> pixels;
  pixels.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    // Rows are found by Cairo's stride, which may be longer than width * 4.
    const auto* row = reinterpret_cast<const Uint32*>(rows + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const Uint32 pixel = row[x], alpha = pixel >> 24;
      // Divides the opacity out again, rounding to the nearest: a channel of 64 at alpha 128 gives
      // (64 * 255 + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by zero.
      const auto channel = [&](int shift) { return alpha ? (((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha : 0; };
      pixels.push_back(alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0));
    }
  }
  // The surface borrows the vector's memory and does not copy it, so `pixels` has to outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  if (icon) SDL_SetWindowIcon(window.get(), icon.get());
}

// Counts device pixels, which on a high-density display outnumber the units that SDL gives the
// window's size and the mouse in.
PixelSize Window::outputSize() const {
  int width = 0, height = 0;
  if (renderer) {
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  } else {
    SDL_GetWindowSizeInPixels(window.get(), &width, &height);
  }
  return {width, height};
}

Window::Placement Window::placement() const {
  const auto output = outputSize();
  const auto size = fitted(design, output.width, output.height);
  // An odd pixel left over falls to the right or the bottom: 201 spare pixels put 100 on the left.
  return {(output.width - size.width) / 2, (output.height - size.height) / 2, size};
}

std::string Window::showsBy() const {
  SDL_RendererInfo info;
  if (!renderer) return "window pixels";
  return SDL_GetRendererInfo(renderer.get(), &info) == 0 ? info.name : "a renderer";
}

PixelSize Window::pictureSize() const { return placement().size; }

std::optional<PictureMemory> Window::pictureInPlace() {
  if (renderer) return std::nullopt;
  auto* surface = SDL_GetWindowSurface(window.get());
  // The caller draws straight into this memory after the call, so a surface that needs locking, or
  // has other pixels than Cairo's, will not do. The picture then goes through copyToSurface's
  // copying.
  if (!surface || SDL_MUSTLOCK(surface) || !cairosBytes(*surface->format)) return std::nullopt;
  const auto size = fitted(design, surface->w, surface->h);
  const int left = (surface->w - size.width) / 2, top = (surface->h - size.height) / 2;
  auto* pixels = static_cast<unsigned char*>(surface->pixels) + top * surface->pitch + left * 4;
  // A change of size makes the window's pixels anew.
  const bool fresh = wholeLost || !inPlaceKept || surface != inPlaceSurface || pixels != inPlacePixels;
  if (fresh) {
    // Blackens the borders as well as the picture's place. Marking the whole as lost makes the
    // next present show all of it, not just the changed rectangles.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    wholeLost = true;
  }
  inPlaceSurface = surface;
  inPlacePixels = pixels;
  // Stays true until copyToSurface takes a picture from other memory, after which the next call
  // hands this out as fresh.
  inPlaceKept = true;
  return PictureMemory{pixels, surface->pitch, size, fresh};
}

void Window::present(const unsigned char* pixels, int stride, PixelSize size, const std::vector<PixelRect>& changed) {
  if (size.width != shownSize.width || size.height != shownSize.height) wholeLost = true;
  // An idle frame ends here and costs no drawing.
  if (changed.empty() && !wholeLost && !showAgain) return;
  renderer ? render(pixels, stride, size, changed) : copyToSurface(pixels, stride, size, changed);
  shownSize = size;
  wholeLost = showAgain = false;
}

void Window::render(const unsigned char* pixels, int stride, PixelSize size, const std::vector<PixelRect>& changed) {
  if (!texture || wholeLost) {
    texture =
        own(SDL_CreateTexture(renderer.get(), textureFormat, SDL_TEXTUREACCESS_STREAMING, size.width, size.height),
            SDL_DestroyTexture);
    // The pixels are opaque: blending would only cost.
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    SDL_UpdateTexture(texture.get(), nullptr, pixels, stride);
  } else {
    for (const auto& rect : changed) {
      const auto area = clipped(rect, size);
      // The source starts at the rectangle's first pixel, while the stride stays that of the whole
      // picture: x 10, y 2 with a stride of 3200 begins at byte 6440.
      if (!SDL_RectEmpty(&area)) SDL_UpdateTexture(texture.get(), &area, pixels + area.y * stride + area.x * 4, stride);
    }
  }
  // The place is worked out from the window as it is now. If that has changed since the picture
  // was drawn, SDL_RenderCopy stretches the texture to fit.
  const auto place = placement();
  const auto output = outputSize();
  const SDL_Rect into{place.x, place.y, place.size.width, place.size.height};
  // Each frame starts on a back buffer whose pixels are undefined, so the borders are painted whenever there are any.
  if (place.size.width != output.width || place.size.height != output.height) {
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
  }
  SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &into);
  SDL_RenderPresent(renderer.get());
}

void Window::copyToSurface(const unsigned char* pixels, int stride, PixelSize size,
                           const std::vector<PixelRect>& changed) {
  auto* surface = SDL_GetWindowSurface(window.get());
  if (!surface) return;
  // The picture is drawn at the size that fits, so it is placed without scaling; one drawn before a change of size
  // shows until the next, cut at the edges.
  const int left = (surface->w - size.width) / 2, top = (surface->h - size.height) / 2;
  const auto& format = *surface->format;
  const bool sameBytes = cairosBytes(format);
  // Pixels drawn where they are shown need only be put on the screen.
  const bool inPlace = surface == inPlaceSurface && pixels == inPlacePixels;
  if (!inPlace) inPlaceKept = false;
  std::vector<SDL_Rect> shown;
  const auto copy = [&](const SDL_Rect& rect) {
    // `left` and `top` are negative when the picture is larger than the surface. A picture 1000
    // wide on a surface of 800 has `left` -100, so copying starts 100 pixels into each row and
    // takes 800.
    const SDL_Rect inSurface{left + rect.x, top + rect.y, rect.w, rect.h}, whole{0, 0, surface->w, surface->h};
    SDL_Rect into;
    if (SDL_RectEmpty(&rect) || !SDL_IntersectRect(&inSurface, &whole, &into)) return;
    // Noted before the test for pixels in place, since those too must still be put on the screen.
    shown.push_back(into);
    if (inPlace) return;
    const auto* from = pixels + (into.y - top) * stride + (into.x - left) * 4;
    auto* to = static_cast<unsigned char*>(surface->pixels) + into.y * surface->pitch + into.x * format.BytesPerPixel;
    if (sameBytes) {
      // Row by row, because the two strides may differ and the rest of each surface row must be
      // left alone.
      for (int row = 0; row < into.h; ++row) std::memcpy(to + row * surface->pitch, from + row * stride, into.w * 4);
    } else {
      SDL_ConvertPixels(into.w, into.h, SDL_PIXELFORMAT_ARGB8888, from, stride, format.format, to, surface->pitch);
    }
  };
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  if (wholeLost) {
    // Pixels in place are spared, as the fill would wipe out the picture just drawn there.
    if (!inPlace) SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    copy({0, 0, size.width, size.height});
  } else {
    for (const auto& rect : changed) copy(clipped(rect, size));
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  // After an exposure the surface still holds its picture, so it is put up whole without copying
  // more than the changes.
  if (wholeLost || showAgain) {
    SDL_UpdateWindowSurface(window.get());
  } else if (!shown.empty()) {
    SDL_UpdateWindowSurfaceRects(window.get(), shown.data(), static_cast<int>(shown.size()));
  }
}

void Window::setTextInput(bool on) {
  // Calls SDL just when the state differs, so the same value may be given again and again.
  if (on != static_cast<bool>(SDL_IsTextInputActive())) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::wait(long long ms) {
  // With a null pointer SDL leaves the event in its queue, for nextEvent to take.
  if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

// Goes from window units to device pixels, then to design units. With 800 units across 1600
// pixels, a design 600 wide and a picture 1200 wide at 200, x 300 becomes pixel 600 and then (600
// - 200) * 600 / 1200 = 200. Over the borders the result lies below 0 or beyond the design; it is
// not clamped.
WindowEvent Window::pointerEvent(Kind kind, int x, int y, unsigned mouse) const {
  int points = 0;
  SDL_GetWindowSize(window.get(), &points, nullptr);
  const double density = static_cast<double>(outputSize().width) / std::max(points, 1);
  const auto place = placement();
  // SDL also reports touches as mouse events, under this id.
  return {kind, (x * density - place.x) * design.width / place.size.width,
          (y * density - place.y) * design.height / place.size.height, mouse == SDL_TOUCH_MOUSEID};
}

std::optional<WindowEvent> Window::translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return pointerEvent(Kind::PointerMove, event.motion.x, event.motion.y, event.motion.which);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Other buttons give no event at all.
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return pointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                          event.button.y, event.button.which);
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) return WindowEvent{Kind::Backspace};
      // Tested by key and not by text, since Ctrl+V types no character.
      if (event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) return WindowEvent{Kind::Paste};
      return std::nullopt;
    case SDL_WINDOWEVENT:
      return translateWindowChange(event.window.event);
    case SDL_QUIT:
      return WindowEvent{Kind::Closed};
    default:
      return std::nullopt;
  }
}

void Window::notice(const SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT) {
    if (event.window.event == SDL_WINDOWEVENT_EXPOSED) showAgain = true;
    // The window's own pixels are made anew at the new size.
    if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) wholeLost = true;
  } else if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
    // After a device's reset its textures are gone, and after the other they may hold anything.
    wholeLost = true;
  }
}

std::optional<WindowEvent> Window::nextEvent() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // Comes before translate, because some events that matter to the picture, such as a renderer's
    // reset, have no WindowEvent and are dropped below.
    notice(event);
    if (auto known = translate(event)) {
      // Subtracting in 32 bits stays right when SDL's millisecond counter wraps: a stamp of
      // 4294967290 read at tick 5 gives 11.
      known->ageMs = static_cast<Uint32>(SDL_GetTicks() - event.common.timestamp);
      return known;
    }
  }
  return std::nullopt;
}

}  // namespace platform
