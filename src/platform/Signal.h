#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/Lifetime.h"

namespace platform {

/// Listeners, at most one for each owner, called in the order in which they connected. A listener may connect,
/// disconnect or destroy the signal itself while it is being called.
template <typename... Args>
class Signal {
 public:
  /// Does nothing if the owner already listens.
  void connect(const Watch& owner, std::function<void(Args...)> call) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner.alive(); });
    for (const auto& listener : listeners) {
      if (listener->owner == owner) return;
    }
    listeners.push_back(std::make_shared<Listener>(Listener{owner, std::move(call)}));
  }

  void disconnect(const Watch& owner) {
    for (const auto& listener : listeners) {
      if (listener->owner == owner) listener->owner = {};
    }
  }

  void emit(Args... args) const {
    for (const auto due = listeners; const auto& listener : due) {
      if (listener->owner.alive()) listener->call(args...);
    }
  }

 private:
  struct Listener {
    Watch owner;
    std::function<void(Args...)> call;
  };
  std::vector<std::shared_ptr<Listener>> listeners;
};

}  // namespace platform
