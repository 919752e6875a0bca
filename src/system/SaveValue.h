#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// What a save key holds: nothing, a truth value, a number, a text or a list. Numbers come back from storage as texts,
/// so read with toInt() and its like, which convert any kind and never fail.
class SaveValue {
 public:
  /// A plain list holds anything; in the others every element (or every element's element) is of one kind.
  enum class ListKind { Plain, Int, Text, Bool, Real, Unsigned };
  struct List {
    std::vector<SaveValue> items;
    ListKind kind = ListKind::Plain;
    /// For a typed list: it is a list of lists, even while it is empty.
    bool nested = false;
    bool operator==(const List&) const;
  };

  /// A hole: null, except that in a list it is stored as the empty text.
  SaveValue() = default;
  SaveValue(std::nullptr_t) : value(nullptr) {}
  SaveValue(bool truth) : value(truth) {}
  SaveValue(double number) : value(number) {}
  template <std::integral Whole>
  SaveValue(Whole number) : value(static_cast<double>(number)) {}
  SaveValue(std::string text) : value(std::move(text)) {}
  SaveValue(const char* text) : value(std::string(text)) {}
  SaveValue(List list) : value(std::move(list)) {}

  bool isHole() const { return std::holds_alternative<std::monostate>(value); }
  bool isNull() const { return isHole() || std::holds_alternative<std::nullptr_t>(value); }
  bool isBool() const { return std::holds_alternative<bool>(value); }
  bool isNumber() const { return std::holds_alternative<double>(value); }
  bool isText() const { return std::holds_alternative<std::string>(value); }
  bool isList() const { return std::holds_alternative<List>(value); }

  /// Null and the empty text are 0, truth values 1 and 0; a list or a text that is no number is not-a-number.
  double toNumber() const;
  /// The number cut toward zero and wrapped to 32 bits; 0 for what is no number.
  int toInt() const;
  /// For times. 0 for what is no number or does not fit.
  std::int64_t toInt64() const;
  /// False for null, false, 0, not-a-number and the empty text. The text "0" is true.
  bool toBool() const;
  /// Numbers in their shortest form; the empty text for null and for a list.
  std::string toText() const;

  /// Null unless this is a list.
  const List* list() const { return std::get_if<List>(&value); }
  List* list() { return std::get_if<List>(&value); }
  /// An element; a hole if this is no list or too short a one.
  const SaveValue& at(std::size_t index) const;
  /// An element to write to. Makes this a list if it is none, and lengthens it with holes as needed.
  SaveValue& edit(std::size_t index);

  /// The same kind and the same value: the text "3" is not the number 3.
  bool operator==(const SaveValue&) const;

 private:
  std::variant<std::monostate, std::nullptr_t, bool, double, std::string, List> value;
};

/// The save keys. Setting a key to null deletes it from storage at the next flush.
class SaveMap {
 public:
  /// Null for a key that is not there; reading never adds one.
  const SaveValue& get(std::string_view key) const;
  /// Whether the key is there, even holding null.
  bool has(std::string_view key) const { return values.contains(key); }
  void set(const std::string& key, SaveValue value) { values[key] = std::move(value); }
  /// The value to change in place; adds the key.
  SaveValue& edit(const std::string& key) { return values[key]; }

  auto begin() { return values.begin(); }
  auto end() { return values.end(); }

 private:
  std::map<std::string, SaveValue, std::less<>> values;
};
