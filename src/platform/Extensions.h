#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Signal.h"

namespace platform {

/// An argument or the answer of a native call; `std::monostate` is no answer.
using ExtensionValue = std::variant<std::monostate, bool, int, double, std::string>;

/// The answer if it is a T, else false, 0 or the empty text.
template <typename T>
T answerAs(const ExtensionValue& answer) {
  const T* value = std::get_if<T>(&answer);
  return value ? *value : T{};
}

/// A line to one native extension. Destroying it disposes of the native side.
class ExtensionContext {
 public:
  virtual ~ExtensionContext() = default;
  /// Calls a native function by name, with positional arguments. Throws std::runtime_error if the call fails.
  virtual ExtensionValue call(const std::string& function, const std::vector<ExtensionValue>& arguments = {}) = 0;

  /// Status events, a code and a level text each, delivered between ticks.
  Signal<const std::string&, const std::string&> onStatus;
};

/// The native extensions that are installed with the application.
class Extensions {
 public:
  virtual ~Extensions() = default;
  /// Null if no such extension can be started.
  virtual std::unique_ptr<ExtensionContext> createContext(const std::string& extensionId) = 0;
  /// The version number in the extension's descriptor; nothing if that cannot be read.
  virtual std::optional<std::string> version(const std::string& extensionId) const = 0;
};

/// A desktop's extensions: there is no native side, and the bridges answer from the simulators built into the game.
class SimulatedExtensions final : public Extensions {
 public:
  std::unique_ptr<ExtensionContext> createContext(const std::string&) override { return nullptr; }
  std::optional<std::string> version(const std::string&) const override { return "simulator"; }
};

}  // namespace platform
