#pragma once

#include <optional>
#include <string>

#include "system/Ad/NativeWebViewPackage.h"
#include "system/Utils/WebAddress.h"

class OwnAdClip;

/// Loads a page of the maker's own advertising into a web view, judges it, tells its clip, and sends the links of an
/// accepted page to the system's browser. The view is parked unless the ad has started and holds an accepted page.
class OwnAdLoader {
 public:
  OwnAdLoader(const OwnAdLoader&) = delete;
  virtual ~OwnAdLoader() = default;

  /// Where the page is to be shown, in design units.
  void _set(const runtime::Rect& rect);
  /// Shows the page if one is held, else loads it.
  void _start();
  virtual void _stop();
  bool isStart() const { return started; }

 protected:
  enum class Verdict { None, Accepted, Failed };

  /// The page lies on the maker's host; `query` is the first part of its query.
  OwnAdLoader(OwnAdClip& oya, const std::string& path, const WebAddress::Query& query);

  Verdict verdict = Verdict::None;

 private:
  void createWebView();
  void onPageComplete();
  void park();
  void present();
  void fail();
  void onLocationChanging(platform::WebView::Navigation& navigation);

  OwnAdClip& oya;
  const std::string adUrl;
  std::string adUrl_ram;
  runtime::Rect area;
  bool started = false;
  std::optional<NativeWebViewPackage> webView;
  platform::Lifetime life;
};
