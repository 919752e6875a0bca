#pragma once

#include <functional>
#include <map>
#include <set>

#include "platform/Extensions.h"

namespace platform {

/// Native extensions that record their calls and answer as a test says. Functions go by their whole native name.
class FakeExtensions : public Extensions {
 public:
  using Arguments = std::vector<ExtensionValue>;

  /// A function without a responder gives no answer.
  void on(const std::string& function, std::function<ExtensionValue(const Arguments&)> responder) {
    responders[function] = std::move(responder);
  }
  void answer(const std::string& function, const ExtensionValue& value) {
    on(function, [value](const Arguments&) { return value; });
  }
  /// Raises a status event on the extension's contexts, at once.
  void status(const std::string& extensionId, const std::string& code, const std::string& level = "") {
    events[extensionId].emit(code, level);
  }
  /// The arguments of each call of the function so far, oldest first.
  const std::vector<Arguments>& calls(const std::string& function) { return history[function]; }

  std::unique_ptr<ExtensionContext> createContext(const std::string& extensionId) override;
  std::optional<std::string> version(const std::string& extensionId) const override;

  /// The identifiers of extensions that are not installed.
  std::set<std::string> missing;

 private:
  class Context;

  std::map<std::string, std::function<ExtensionValue(const Arguments&)>> responders;
  std::map<std::string, std::vector<Arguments>> history;
  std::map<std::string, Signal<const std::string&, const std::string&>> events;
};

}  // namespace platform
