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
  void layOut();
  std::shared_ptr<runtime::DisplayObject> makeBlock(const HtmlPage::Block& block, double room);
  std::shared_ptr<runtime::DisplayObject> makeButton(const std::string& text, runtime::Color color,
                                                     std::function<void()> action);
  void follow(const std::string& link);

  std::shared_ptr<runtime::Container> panel = std::make_shared<runtime::Container>();
  Frame frame;
  std::string address;
  HtmlPage page;
  size_t firstBlock = 0;
  platform::Lifetime request, life;
};
