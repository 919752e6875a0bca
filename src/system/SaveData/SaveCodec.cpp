/*
 * Turns a live value into a text or number with a type name, and reads such a pair back. encode()
 * also adjusts the live list, so that memory agrees with what was stored, and changed() compares a
 * loaded value with a live one under the looseness that this form requires.
 */
#include "system/SaveData/SaveCodec.h"

#include <algorithm>
#include <cmath>

namespace SaveCodec {
namespace {

using Kind = SaveValue::ListKind;
using List = SaveValue::List;

constexpr char LINE_END = '\n';
constexpr char CELL_END = '\t';
constexpr const char* SINGLE = "P";

struct ListType {
  Kind kind;
  const char* flat;
  const char* nested;
};
constexpr ListType LIST_TYPES[] = {
    {Kind::Plain, "A", "AA"},  {Kind::Int, "VI", "VVI"},  {Kind::Text, "VS", "VVS"},
    {Kind::Bool, "VB", "VVB"}, {Kind::Real, "VN", "VVN"}, {Kind::Unsigned, "VUI", "VVUI"},
};

// A hole, a NaN or the text "undefined" becomes 0 in a list of reals and an empty text in the
// others, in the live list as well as in the result. Null stays null and is written as "null".
std::string encodeElement(SaveValue& element, Kind kind) {
  const bool notANumber = element.isNumber() && std::isnan(element.toNumber());
  if (element.isHole() || notANumber || element == "undefined") element = kind == Kind::Real ? SaveValue(0) : "";
  return element.isNull() ? "null" : element.toText();
}

SaveValue decodeElement(const std::string& text, Kind kind) {
  const bool nothing = text == "null" || text == "undefined";
  const SaveValue value = text;
  switch (kind) {
    case Kind::Int:
      return value.toInt();
    case Kind::Unsigned:
      // Going through toInt() keeps the upper half of the range: "4294967295" wraps to -1 there,
      // and the cast makes it 4294967295 again.
      return static_cast<unsigned>(value.toInt());
    case Kind::Real:
      return value.toNumber();
    case Kind::Text:
      return nothing ? nullptr : value;
    case Kind::Bool:
      return !text.empty() && text != "false" && !nothing;
    case Kind::Plain:
      break;
  }
  // In a plain list or a single value "null" stays a text; only the two truth words are converted.
  return text == "true" || text == "false" ? SaveValue(text == "true") : value;
}

/// What follows the last `end` is dropped.
std::vector<std::string> piecesEndedBy(char end, const std::string& text) {
  std::vector<std::string> pieces;
  for (std::size_t from = 0, to; (to = text.find(end, from)) != text.npos; from = to + 1) {
    pieces.push_back(text.substr(from, to - from));
  }
  return pieces;
}

List decodeFlat(const std::string& text, char end, Kind kind) {
  List list{.kind = kind};
  for (const auto& piece : piecesEndedBy(end, text)) list.items.push_back(decodeElement(piece, kind));
  return list;
}

List decodeList(std::string text, Kind kind, bool nested) {
  if (const auto pair = text.find("\r\n"); pair != text.npos) text.erase(pair, 1);
  if (!nested) return decodeFlat(text, LINE_END, kind);
  // A typed nested list carries the flag so that it keeps its type when it has no elements to tell
  // by. An empty "AA" has no flag and is encoded as "A" next time.
  List list{.kind = kind, .nested = kind != Kind::Plain};
  for (const auto& line : piecesEndedBy(LINE_END, text)) list.items.push_back(decodeFlat(line, CELL_END, kind));
  return list;
}

}  // namespace

Encoded encode(SaveValue& live) {
  List* list = live.list();
  // A number is passed on as a number so that the statement can bind it as an integer or a real.
  // Null has no text of its own and is stored as an empty one.
  if (!list) return {live.isNumber() ? live : live.toText(), SINGLE};

  std::string text;
  bool nested = list->nested;
  for (auto& element : list->items) {
    if (element.isList()) {
      // One list among the elements is enough for the nested type. The integer lists [[1, 2], [3]]
      // give "1\t2\t\n3\t\n" with type "VVI".
      nested = true;
      for (auto& cell : element.list()->items) text += encodeElement(cell, list->kind) + CELL_END;
    } else {
      text += encodeElement(element, list->kind);
    }
    text += LINE_END;
  }
  const auto type = std::ranges::find(LIST_TYPES, list->kind, &ListType::kind);
  return {text, nested ? type->nested : type->flat};
}

std::optional<SaveValue> decode(const std::string& text, const std::string& type) {
  if (type == SINGLE) return decodeElement(text, Kind::Plain);
  for (const auto& known : LIST_TYPES) {
    if (type == known.flat || type == known.nested) return decodeList(text, known.kind, type == known.nested);
  }
  return std::nullopt;
}

// The text "5" and the number 5 are unchanged, and so are null, false and 0 among each other. A
// text that is no number reads as NaN, which differs from everything, so it counts as changed
// against any value that is not a text.
bool changed(const SaveValue& last, const SaveValue& live) {
  if (last.isList() || live.isList() || (last.isText() && live.isText())) return last != live;
  return last.toNumber() != live.toNumber();
}

}  // namespace SaveCodec
