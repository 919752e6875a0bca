/*
 * Builds a member of the cast from its named properties, inherited ones included. Measures go into
 * the build through a table, and what is not handled here is offered to Looks::read, whose refusal
 * makes the property an error.
 */
#include "runtime/rig/Person.h"

#include "runtime/rig/CastData.h"

namespace runtime::rig {
namespace {

// Parallel to MEASURES: the index of a name picks the member.
constexpr std::array<std::string_view, 7> MEASURE_NAMES{"legs", "torso", "arms", "width", "limb", "belly", "head"};
constexpr std::array MEASURES{&Build::legs, &Build::torso, &Build::arms, &Build::width,
                              &Build::limb, &Build::belly, &Build::head};

}  // namespace

Person::Person(const Scope& outer, const std::string& name) {
  const Scope scope = outer.inside("person " + name);
  forEachInherited(outer, "person", name, [&](const std::string& key, const YAML::Node& value) {
    if (key == "build") {
      forEachProperty(scope, value, [&](const std::string& measure, const YAML::Node& size) {
        build.*MEASURES[choiceOf(scope, MEASURE_NAMES, measure)] = scope.number(size);
      });
    } else if (key == "face") {
      face = scope.word(value);
    } else if (key == "eyeStyle") {
      eyeStyle = scope.word(value);
    } else if (key == "stoop") {
      stoop = scope.number(value);
    } else if (!looks.read(scope, key, value)) {
      scope.fail("unknown property '" + key + "'");
    }
  });
  // Checked last, since the face may come from any of the inherited properties.
  if (face.empty()) scope.fail("a person needs a face, or to be like someone");
}

}  // namespace runtime::rig
