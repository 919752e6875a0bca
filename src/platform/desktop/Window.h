#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/DeviceFacts.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace platform {

struct WindowEvent {
  enum class Kind {
    PointerMove,
    PointerDown,
    PointerUp,
    PointerLeave,
    Text,
    Backspace,
    Paste,
    Minimised,
    Restored,
    Exposed,
    Closed
  };

  Kind kind;
  /// The pointer, in design units from the top left of the picture.
  double x = 0, y = 0;
  /// The pointer is a finger, and so is gone once it is lifted.
  bool touch = false;
  std::string text;
  /// How long ago it happened.
  long long ageMs = 0;
};

/// Device pixels of the picture.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

/// Opaque 32-bit ARGB pixels of a picture, in rows `stride` bytes apart.
struct PictureMemory {
  unsigned char* pixels = nullptr;
  int stride = 0;
  PixelSize size;
  /// It holds nothing of the picture presented before, only black.
  bool fresh = false;
};

/// A resizable window that shows a picture of fixed shape as large as it fits, centred on black. The mouse's left
/// button and the first finger are its pointer.
///
/// The picture goes to the screen through a streaming texture of the accelerated renderer, or, where that renderer
/// is a software rasteriser, through the window's own pixels, which costs far less than having the rasteriser draw
/// it: the picture is drawn there in place, or its changed rectangles are copied there, and only those are shown.
class Window {
 public:
  /// Throws if there is no display. The icon is a PNG file; if it cannot be read, the window has the one that the
  /// desktop gives it.
  Window(const std::string& title, PixelSize design, const std::string& iconFile = {});
  Window(const Window&) = delete;
  ~Window();

  /// The size that the picture has now, in device pixels.
  PixelSize pictureSize() const;
  /// Where the picture goes when it goes into the window's own pixels, so that it can be drawn there in place of
  /// being copied: it holds the picture last presented, unless it is fresh. None where it goes through a renderer.
  /// Good until the next call of this, or the next event taken.
  std::optional<PictureMemory> pictureInPlace();
  /// Shows opaque 32-bit ARGB pixels, of which only those in `changed` differ from the last picture presented at this
  /// size. With nothing changed it shows nothing new, unless the window has lost what it showed; then, as after a
  /// change of size, it shows the whole picture. Pixels drawn in place are shown without a copy.
  void present(const unsigned char* pixels, int stride, PixelSize size, const std::vector<PixelRect>& changed);
  /// The renderer that shows the picture, or "window pixels".
  std::string showsBy() const;
  /// Whether typing gives Text events, through the input method or the on-screen keyboard where there is one.
  void setTextInput(bool on);
  /// Sleeps until there is an event, at most so long.
  void wait(long long ms);
  std::optional<WindowEvent> nextEvent();

 private:
  struct Video {
    Video();
    ~Video();
  };
  struct Placement {
    int x, y;
    PixelSize size;
  };

  void setIcon(const std::string& pngFile);
  Placement placement() const;
  PixelSize outputSize() const;
  void render(const unsigned char* pixels, int stride, PixelSize size, const std::vector<PixelRect>& changed);
  void copyToSurface(const unsigned char* pixels, int stride, PixelSize size, const std::vector<PixelRect>& changed);
  void notice(const SDL_Event& event);
  WindowEvent pointerEvent(WindowEvent::Kind kind, int x, int y, unsigned mouse) const;
  std::optional<WindowEvent> translate(const SDL_Event& event) const;

  Video video;
  PixelSize design;
  std::shared_ptr<SDL_Window> window;
  /// None when the picture goes into the window's own pixels.
  std::shared_ptr<SDL_Renderer> renderer;
  std::shared_ptr<SDL_Texture> texture;
  unsigned textureFormat = 0;
  /// The size of the picture that the texture or the window's pixels hold.
  PixelSize shownSize;
  /// What the window shows has been lost, or it must all be shown again.
  bool wholeLost = true, showAgain = false;
  /// The window's pixels last handed out to be drawn in place, and whether what they hold may be shown as it is.
  const SDL_Surface* inPlaceSurface = nullptr;
  const unsigned char* inPlacePixels = nullptr;
  bool inPlaceKept = false;
};

}  // namespace platform
