/*
 * Turns names and YAML nodes met while reading art into drawings, data, numbers and colours. Names
 * go to Sources together with the stage folder this scope sees. The readers check a node's form,
 * and a bad node ends in fail(), whose ArtError begins with the place in the art.
 */
#include "runtime/art/Scope.h"

#include <charconv>

#include "runtime/art/ArtError.h"
#include "runtime/art/Sources.h"

namespace runtime {

namespace {

std::string quoted(const YAML::Node& node) {
  // A long node is cut to 60 characters to keep the message readable, and a missing one reads as
  // nothing.
  return node.IsDefined() ? "'" + YAML::Dump(node).substr(0, 60) + "'" : "nothing";
}

}  // namespace

void Scope::fail(const std::string& problem) const { throw ArtError(where + ": " + problem); }

ImagePtr Scope::findDrawing(const std::string& name, const Colors& colors) const {
  const auto symbol = sources->find(name, stageFolderOf(*this));
  return symbol.folder ? sources->drawing(symbol, colors) : nullptr;
}

std::optional<YAML::Node> Scope::findData(const std::string& kind, const std::string& name) const {
  const auto symbol = sources->find(kind + " " + name, stageFolderOf(*this));
  if (!symbol.entry) return std::nullopt;
  // The parsed tree stays in the folder that defines the symbol, so later calls get the cached
  // node instead of parsing again.
  auto& parsed = symbol.folder->data;
  const auto found = parsed.find(symbol.name);
  return found != parsed.end() ? found->second : parsed.emplace(symbol.name, sources->parse(symbol)).first->second;
}

double Scope::number(const YAML::Node& node) const {
  if (node.IsDefined() && node.IsScalar()) {
    const std::string& text = node.Scalar();
    const char* end = text.data() + text.size();
    double value = 0;
    // from_chars takes no leading plus, so that is stepped over. The whole text must be used up:
    // "+1.5" gives 1.5, "12px" fails.
    const auto result = std::from_chars(text.data() + text.starts_with('+'), end, value);
    if (result.ec == std::errc() && result.ptr == end) return value;
  }
  fail("expected a number, not " + quoted(node));
}

bool Scope::flag(const YAML::Node& node) const {
  const std::string text = word(node);
  if (text != "true" && text != "false") fail("expected true or false, not " + quoted(node));
  return text == "true";
}

std::string Scope::word(const YAML::Node& node) const {
  if (!node.IsDefined() || !node.IsScalar()) fail("expected a name or a text, not " + quoted(node));
  return node.Scalar();
}

Point Scope::point(const YAML::Node& node) const {
  if (!node.IsDefined() || !node.IsSequence() || node.size() != 2) fail("expected two numbers, not " + quoted(node));
  return {number(node[0]), number(node[1])};
}

Rect Scope::rect(const YAML::Node& node) const {
  // More than four items pass, since readContent() in TimelineReader.cpp takes a fifth as the
  // radius.
  if (!node.IsDefined() || !node.IsSequence() || node.size() < 4) fail("expected [x, y, w, h], not " + quoted(node));
  return {number(node[0]), number(node[1]), number(node[2]), number(node[3])};
}

Color Scope::color(const YAML::Node& node) const {
  const std::string name = word(node);
  std::string text = sources->colorValue(name);
  // "#b52" becomes "#bb5522" here and "#bb5522ff" below, because a colour without alpha is opaque.
  if (text.size() == 4) text = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
  if (text.size() == 7) text += "ff";
  unsigned value = 0;
  const char* end = text.data() + text.size();
  if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end) {
    fail("expected a colour, not " + quoted(node));
  }
  // "#bb552280" splits into 0xbb5522 and 0x80, an alpha of 128 / 255, about 0.5.
  return Color::rgb(value >> 8, (value & 255) / 255.0);
}

}  // namespace runtime
