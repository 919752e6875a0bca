#pragma once

#include <string>
#include <vector>

/// What can be read of a web page without a browser: its title, its paragraphs and its links.
struct HtmlPage {
  struct Block {
    std::string text;
    /// As written in the page; empty for a paragraph.
    std::string link;
    bool operator==(const Block&) const = default;
  };

  /// Takes any text; what is not UTF-8 is replaced.
  static HtmlPage parse(const std::string& html);

  std::string title;
  std::vector<Block> blocks;
};
