/*
 * Walks the tree that gumbo builds from the HTML, depth first, and flattens it into a title and a
 * list of blocks. Text gathers in one pending string until the edge of a block element or a link
 * cuts it off as a block. The walk therefore has to keep document order, and every cut empties the
 * string for what follows.
 */
#include "system/Ad/HtmlPage.h"

#include <gumbo.h>

#include <algorithm>
#include <memory>
#include <span>
#include <sstream>
#include <utility>

namespace {

constexpr GumboTag UNSHOWN[] = {GUMBO_TAG_SCRIPT, GUMBO_TAG_STYLE, GUMBO_TAG_SVG, GUMBO_TAG_IFRAME};
constexpr GumboTag INLINE[] = {GUMBO_TAG_A,      GUMBO_TAG_B,     GUMBO_TAG_I,    GUMBO_TAG_U,    GUMBO_TAG_EM,
                               GUMBO_TAG_STRONG, GUMBO_TAG_SMALL, GUMBO_TAG_SPAN, GUMBO_TAG_FONT, GUMBO_TAG_IMG};

bool isOneOf(GumboTag tag, std::span<const GumboTag> tags) { return std::ranges::find(tags, tag) != tags.end(); }

std::string attribute(const GumboElement& element, const char* name) {
  const GumboAttribute* found = gumbo_get_attribute(&element.attributes, name);
  return found ? found->value : "";
}

class Reader {
 public:
  HtmlPage read(const GumboNode& root) {
    visit(root);
    endParagraph();
    return std::move(page);
  }

 private:
  void visit(const GumboNode& node) {
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) pending += node.v.text.text;
    if (node.type != GUMBO_NODE_ELEMENT || isOneOf(node.v.element.tag, UNSHOWN)) return;
    const GumboElement& element = node.v.element;
    // Empty for an anchor without href or inside another link; such an anchor is read as inline
    // text and cuts nothing.
    const std::string link = element.tag == GUMBO_TAG_A && !inLink ? attribute(element, "href") : "";
    const bool breaks = !link.empty() || !isOneOf(element.tag, INLINE);
    if (breaks) endParagraph();
    if (element.tag == GUMBO_TAG_IMG) pending += attribute(element, "alt");

    if (!link.empty()) inLink = true;
    for (const void* child : std::span(element.children.data, element.children.length)) {
      visit(*static_cast<const GumboNode*>(child));
    }
    if (element.tag == GUMBO_TAG_TITLE) {
      page.title = takeText();
    } else if (!link.empty()) {
      inLink = false;
      const std::string text = takeText();
      page.blocks.push_back({text.empty() ? link : text, link});
    } else if (breaks) {
      endParagraph();
    }
  }

  void endParagraph() {
    if (inLink) {
      // A break inside a link becomes a space, so a link around several paragraphs stays one block
      // and their words do not run together.
      pending += ' ';
    } else if (const std::string text = takeText(); !text.empty()) {
      page.blocks.push_back({text});
    }
  }

  std::string takeText() {
    // Emptying the pending text here keeps it out of the next block. Splitting at whitespace and
    // joining with single spaces turns " a \n b " into "a b", and whitespace alone into nothing.
    std::istringstream words(std::exchange(pending, ""));
    std::string text;
    for (std::string word; words >> word;) text += (text.empty() ? "" : " ") + word;
    return text;
  }

  HtmlPage page;
  std::string pending;
  bool inLink = false;
};

}  // namespace

HtmlPage HtmlPage::parse(const std::string& html) {
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  const auto release = [&options](GumboOutput* output) { gumbo_destroy_output(&options, output); };
  // The deleter refers to the options, so they are declared first and outlive the tree. The reader
  // copies its strings out before the tree is released.
  const std::unique_ptr<GumboOutput, decltype(release)> output(
      gumbo_parse_with_options(&options, html.data(), html.size()), release);
  return Reader().read(*output->root);
}
