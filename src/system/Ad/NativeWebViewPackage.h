#pragma once

#include <memory>

#include "platform/WebView.h"
#include "runtime/Geometry.h"

/// A web view that is placed in design units: the platform's own or, where there is none, a WebPanel. It starts off
/// the screen and is released with this object.
class NativeWebViewPackage {
 public:
  NativeWebViewPackage();

  /// A negative y parks the view off the screen.
  void setViewPort(const runtime::Rect& rect);
  platform::WebView* operator->() const { return view.get(); }

 private:
  platform::WebView::Frame toPixels(const runtime::Rect& rect) const;

  const bool isAndroid;
  std::unique_ptr<platform::WebView> view;
};
