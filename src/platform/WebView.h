#pragma once

#include <memory>
#include <string>

#include "platform/Signal.h"

namespace platform {

/// A view of one web page that floats above everything the game draws. Events arrive between ticks, and a listener
/// may destroy the view. Destroying it takes it off the screen.
class WebView {
 public:
  /// In screen pixels.
  struct Frame {
    double x = 0, y = 0, width = 0, height = 0;
  };
  struct Navigation {
    std::string target;
    bool cancelled = false;
  };

  virtual ~WebView() = default;
  virtual void setFrame(const Frame& frame) = 0;
  virtual void setVisible(bool visible) = 0;
  /// Replaces any load in flight. Throws std::runtime_error if the load cannot be started.
  virtual void load(const std::string& url) = 0;
  virtual std::string title() const = 0;
  virtual std::string location() const = 0;

  /// Once for each finished load; title and location are then valid.
  Signal<> onComplete;
  Signal<> onError;
  /// Before a link or a redirect is followed. A listener that sets `cancelled` keeps the view where it is.
  Signal<Navigation&> onLocationChanging;
};

class WebViews {
 public:
  virtual ~WebViews() = default;
  /// Null where the platform has no web view of its own: the game then draws the page itself.
  virtual std::unique_ptr<WebView> create(const WebView::Frame& frame) = 0;
};

/// A desktop's web views.
class NoWebViews final : public WebViews {
 public:
  std::unique_ptr<WebView> create(const WebView::Frame&) override { return nullptr; }
};

}  // namespace platform
