/*
 * Replacing the only strong reference to the token expires earlier watches.
 */
#include "platform/Lifetime.h"

namespace platform {

Lifetime::Lifetime() { renew(); }

void Lifetime::renew() { token = std::make_shared<char>(); }

}  // namespace platform
