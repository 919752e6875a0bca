#include "platform/desktop/Window.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace platform {

namespace {

using Kind = WindowEvent::Kind;

// Leaves room for the title bar.
constexpr double SHARE_OF_SCREEN = 0.9;
constexpr double SMALLEST_SCALE = 0.25;

template <typename T>
std::shared_ptr<T> own(T* made, void (*destroy)(T*)) {
  if (!made) throw std::runtime_error(std::string("cannot draw in a window: ") + SDL_GetError());
  return {made, destroy};
}

PixelSize scaled(PixelSize size, double scale) {
  const auto side = [&](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
  return {side(size.width), side(size.height)};
}

PixelSize fitted(PixelSize shape, double width, double height) {
  return scaled(shape, std::min(width / shape.width, height / shape.height));
}

PixelSize openingSize(PixelSize design) {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return design;
  return fitted(design, screen.w * SHARE_OF_SCREEN, screen.h * SHARE_OF_SCREEN);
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
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return WindowEvent{Kind::Exposed};
    default:
      return std::nullopt;
  }
}

}  // namespace

Window::Video::Video() {
  constexpr auto NO_DISPLAY = "no display to open a window on (check DISPLAY or WAYLAND_DISPLAY)";
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Left to itself, SDL falls back on a driver that shows nothing.
  if (!SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(NO_DISPLAY);
}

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
  const auto smallest = scaled(design, SMALLEST_SCALE);
  SDL_SetWindowMinimumSize(window.get(), smallest.width, smallest.height);
  SDL_StopTextInput();
}

Window::~Window() = default;

void Window::setIcon(const std::string& pngFile) {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
      cairo_image_surface_create_from_png(pngFile.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return;
  const int width = cairo_image_surface_get_width(image.get()), height = cairo_image_surface_get_height(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  const unsigned char* rows = cairo_image_surface_get_data(image.get());
  // Cairo's pixels are multiplied by their opacity; SDL's are not.
  std::vector<Uint32> pixels;
  pixels.reserve(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(rows + static_cast<ptrdiff_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const Uint32 pixel = row[x], alpha = pixel >> 24;
      const auto channel = [&](int shift) { return alpha ? (((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha : 0; };
      pixels.push_back(alpha << 24 | channel(16) << 16 | channel(8) << 8 | channel(0));
    }
  }
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon(
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  if (icon) SDL_SetWindowIcon(window.get(), icon.get());
}

Window::Placement Window::placement() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer.get(), &width, &height);
  const auto size = fitted(design, width, height);
  return {(width - size.width) / 2, (height - size.height) / 2, size};
}

PixelSize Window::pictureSize() const { return placement().size; }

void Window::present(const unsigned char* pixels, int stride, PixelSize size, const std::vector<PixelRect>& changed) {
  if (!texture || size.width != textureSize.width || size.height != textureSize.height) {
    texture = own(
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, size.width, size.height),
        SDL_DestroyTexture);
    textureSize = size;
  }
  const auto place = placement();
  const SDL_Rect into{place.x, place.y, place.size.width, place.size.height};
  for (const auto& rect : changed) {
    const SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
    SDL_UpdateTexture(texture.get(), &area, pixels + rect.y * stride + rect.x * 4, stride);
  }
  SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer.get());
  SDL_RenderCopy(renderer.get(), texture.get(), nullptr, &into);
  SDL_RenderPresent(renderer.get());
}

void Window::setTextInput(bool on) {
  if (on != static_cast<bool>(SDL_IsTextInputActive())) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::wait(long long ms) {
  if (ms > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
}

WindowEvent Window::pointerEvent(Kind kind, int x, int y, unsigned mouse) const {
  int points = 0, pixels = 0;
  SDL_GetWindowSize(window.get(), &points, nullptr);
  SDL_GetRendererOutputSize(renderer.get(), &pixels, nullptr);
  const double density = static_cast<double>(pixels) / std::max(points, 1);
  const auto place = placement();
  return {kind, (x * density - place.x) * design.width / place.size.width,
          (y * density - place.y) * design.height / place.size.height, mouse == SDL_TOUCH_MOUSEID};
}

std::optional<WindowEvent> Window::translate(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      return pointerEvent(Kind::PointerMove, event.motion.x, event.motion.y, event.motion.which);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return pointerEvent(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp, event.button.x,
                          event.button.y, event.button.which);
    case SDL_TEXTINPUT:
      return WindowEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) return WindowEvent{Kind::Backspace};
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

std::optional<WindowEvent> Window::nextEvent() {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (auto known = translate(event)) {
      known->ageMs = static_cast<Uint32>(SDL_GetTicks() - event.common.timestamp);
      return known;
    }
  }
  return std::nullopt;
}

}  // namespace platform
