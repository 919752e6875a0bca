#pragma once

#include <memory>

namespace platform {

/// Tells whether the owner of a Lifetime still exists. A default one watches nothing and is never alive.
class Watch {
 public:
  Watch() = default;
  bool alive() const { return !token.expired(); }
  bool operator==(const Watch& other) const {
    return !token.owner_before(other.token) && !other.token.owner_before(token);
  }

 private:
  friend class Lifetime;
  explicit Watch(std::weak_ptr<const void> watched) : token(std::move(watched)) {}
  std::weak_ptr<const void> token;
};

/// A member that ties listeners, timers and replies to its owner: none is called once the owner is gone.
class Lifetime {
 public:
  Lifetime();
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;

  operator Watch() const { return Watch(token); }
  /// Cancels everything tied to this so far.
  void renew();

 private:
  std::shared_ptr<const void> token;
};

}  // namespace platform
