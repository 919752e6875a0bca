/*
 * Fills the slots of an expression with drawings, one property at a time or from a named face with
 * all it inherits.
 */
#include "runtime/rig/Face.h"

#include "runtime/rig/CastData.h"

namespace runtime::rig {

bool Face::read(const Scope& scope, const std::string& key, const YAML::Node& value) {
  const auto drawing = [&] { return isOff(value) ? nullptr : slotDrawing(scope, key, scope.word(value)); };
  if (key == "eyes") {
    const std::string name = "eyes-" + scope.word(value);
    // The styled drawing wins. Only without it is the plain one looked up, and that lookup fails
    // on an unknown name.
    eyes = scope.findDrawing(name + "-" + eyeStyle);
    if (!eyes) eyes = drawing();
    blinkingEyes = scope.findDrawing(name + "-blink");
  } else if (key == "brows") {
    brows = drawing();
  } else if (key == "mouth") {
    mouth = drawing();
  } else if (key == "extra") {
    extras.clear();
    for (const auto& name : wordsOf(scope, value)) extras.push_back(slotDrawing(scope, key, name));
  } else {
    return false;
  }
  return true;
}

// All but the eye style is cleared first, so nothing of the former face stays where the new one is
// silent.
void Face::show(const Scope& scope, const std::string& name) {
  *this = {.eyeStyle = eyeStyle};
  forEachInherited(scope, "face", name, [&](const std::string& key, const YAML::Node& value) {
    if (!read(scope, key, value)) scope.fail("unknown property '" + key + "' in face " + name);
  });
}

}  // namespace runtime::rig
