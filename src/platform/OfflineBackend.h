#pragma once

#include "platform/Http.h"

namespace platform {

/// Stands in for the maker's server while no host is set. It answers what play needs (the ad unit ids, attribution
/// off, a page for the own-apps wall) and fails everything else as no network would.
HttpReply offlineReply(const HttpRequest& request);

}  // namespace platform
