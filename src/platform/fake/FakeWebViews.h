#pragma once

#include <algorithm>
#include <vector>

#include "platform/WebView.h"

namespace platform {

/// A web view that loads nothing until a test says how the load ends.
class FakeWebView : public WebView {
 public:
  FakeWebView(std::vector<FakeWebView*>& living, const Frame& initial) : frame(initial), registry(living) {
    registry.push_back(this);
  }
  ~FakeWebView() override { std::erase(registry, this); }

  void complete(const std::string& withTitle) {
    pageTitle = withTitle;
    onComplete.emit();
  }
  /// As a link or a redirect would. False if it was cancelled.
  bool navigate(const std::string& target) {
    Navigation navigation{target};
    onLocationChanging.emit(navigation);
    if (!navigation.cancelled) address = target;
    return !navigation.cancelled;
  }

  void setFrame(const Frame& value) override { frame = value; }
  void setVisible(bool value) override { visible = value; }
  void load(const std::string& url) override { loads.push_back(address = url); }
  std::string title() const override { return pageTitle; }
  std::string location() const override { return address; }

  Frame frame;
  bool visible = true;
  std::vector<std::string> loads;

 private:
  std::vector<FakeWebView*>& registry;
  std::string pageTitle, address;
};

struct FakeWebViews : WebViews {
  std::unique_ptr<WebView> create(const WebView::Frame& frame) override {
    return supported ? std::make_unique<FakeWebView>(living, frame) : nullptr;
  }

  /// True on the phones.
  bool supported = false;
  /// The views that have not been released, oldest first.
  std::vector<FakeWebView*> living;
};

}  // namespace platform
