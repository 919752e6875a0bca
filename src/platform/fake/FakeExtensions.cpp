/*
 * Contexts keep no record of their own: a call is stored in, and answered from, the maps of the
 * FakeExtensions that made them, which must therefore outlive them.
 */
#include "platform/fake/FakeExtensions.h"

namespace platform {

class FakeExtensions::Context : public ExtensionContext {
 public:
  Context(FakeExtensions& owner, const std::string& extensionId) : fake(owner) {
    fake.events[extensionId].connect(life, [this](const auto& code, const auto& level) { onStatus.emit(code, level); });
  }

  ExtensionValue call(const std::string& function, const Arguments& arguments) override {
    fake.history[function].push_back(arguments);
    // An unknown name yields an empty function, and so a default value. The copy lets a responder
    // replace its own entry while it runs.
    const auto responder = fake.responders[function];
    return responder ? responder(arguments) : ExtensionValue();
  }

 private:
  FakeExtensions& fake;
  Lifetime life;
};

std::unique_ptr<ExtensionContext> FakeExtensions::createContext(const std::string& extensionId) {
  return missing.contains(extensionId) ? nullptr : std::make_unique<Context>(*this, extensionId);
}

std::optional<std::string> FakeExtensions::version(const std::string& extensionId) const {
  return missing.contains(extensionId) ? std::nullopt : std::optional<std::string>("1.0.0");
}

}  // namespace platform
