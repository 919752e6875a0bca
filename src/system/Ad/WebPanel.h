#pragma once

#include "platform/WebView.h"
#include "runtime/Container.h"
#include "system/Ad/HtmlPage.h"

/// The web view of a platform that has none: it fetches the page and draws its title, text and links above the game,
/// as much at a time as fits. On a desktop a pixel is a design unit, whatever the window's size.
class WebPanel final : public platform::WebView {
 public:
  explicit WebPanel(const Frame& frame);
  ~WebPanel() override;

  void setFrame(const Frame& value) override;
  void setVisible(bool visible) override { panel->setVisible(visible); }
  void load(const std::string& url) override;
  std::string title() const override { return page.title; }
  std::string location() const override { return address; }

 private:
  /// A place in the page: a block, and the characters of it that earlier sheets have shown.
  struct Mark {
    size_t block = 0;
    long characters = 0;
    bool operator==(const Mark&) const = default;
  };

  void layOut();
  /// Adds what fits between `y` and `bottom`, moving `y` along. Returns where the next sheet begins.
  Mark fill(runtime::Container& sheet, double& y, double bottom);
  std::shared_ptr<runtime::DisplayObject> makeButton(const std::string& text, runtime::Color color,
                                                     std::function<void()> action);
  void follow(const std::string& link);

  std::shared_ptr<runtime::Container> panel = std::make_shared<runtime::Container>();
  Frame frame;
  std::string address;
  HtmlPage page;
  Mark sheetStart;
  platform::Lifetime request, life;
};
