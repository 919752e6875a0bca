/*
 * Builds the manifest from version constants fixed at compile time.
 */
#include "platform/Manifest.h"

namespace platform {

Manifest Manifest::ofThisBuild() { return {TAMRICK_VERSION, TAMRICK_VERSION_MAJOR, "production"}; }

}  // namespace platform
