/*
 * Stores how a person looks and turns it into coloured drawings. Looks::read takes one property at
 * a time, finds its name in a table and writes the member at the same index, returning false for a
 * key it does not know so that the caller can try another reader. An outfit sends its own
 * properties through the same function. Costume copies the looks as they are and finds the
 * drawings for them once, so a later change of looks needs a new costume.
 */
#include "runtime/rig/Looks.h"

#include <cstdio>

#include "runtime/rig/CastData.h"
#include "runtime/rig/Plane.h"

namespace runtime::rig {
namespace {

// The order follows enum Paint, because the index of a name is used directly as an index into
// paints.
constexpr std::array<std::string_view, PaintCount> PAINT_NAMES{"skin",  "hairColor", "hatColor", "shirt",   "sleeve",
                                                               "pants", "skirt",     "trim",     "stripes", "belt",
                                                               "apron", "buttons",   "socks",    "shoes"};
// CUT_NAMES and CUTS run in parallel, as do SLOT_NAMES and SLOTS, so an entry has to go into both
// lists at the same place.
constexpr std::array<std::string_view, 4> CUT_NAMES{"sleeveLength", "pantsLength", "skirtLength", "baggy"};
constexpr std::array CUTS{&Looks::sleeveLength, &Looks::pantsLength, &Looks::skirtLength, &Looks::baggy};
constexpr std::array<std::string_view, 6> SLOT_NAMES{"hair", "hat", "collar", "badge", "footwear", "cheeks"};
constexpr std::array SLOTS{&Looks::hair, &Looks::hat, &Looks::collar, &Looks::badge, &Looks::footwear, &Looks::cheeks};

// The cast's drawings are made in these colours, which stand for the wearer's own.
constexpr const char *SKIN_MARK = "#ffd9b3", *HAIR_MARK = "#b5622f", *CLOTH_MARK = "#2fa8a0", *TRIM_MARK = "#fff6e0";

std::string hex(Color color) {
  // Clamping keeps each part to two digits: 1.2 gives ff, where 306 unclamped would print as 132
  // and lengthen the string.
  const auto byte = [](double part) { return static_cast<unsigned>(std::lround(std::clamp(part, 0.0, 1.0) * 255)); };
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "#%02x%02x%02x", byte(color.red), byte(color.green), byte(color.blue));
  return text.data();
}

}  // namespace

bool Looks::read(const Scope& scope, const std::string& key, const YAML::Node& value) {
  if (const auto paint = indexIn(PAINT_NAMES, key)) {
    // Off stores no colour at all, which paint() answers with the skin's colour.
    paints[*paint] = isOff(value) ? std::nullopt : std::optional(scope.color(value));
  } else if (const auto cut = indexIn(CUT_NAMES, key)) {
    this->*CUTS[*cut] = scope.number(value);
  } else if (const auto slot = indexIn(SLOT_NAMES, key)) {
    this->*SLOTS[*slot] = isOff(value) ? "" : scope.word(value);
  } else if (key == "wear") {
    wear = wordsOf(scope, value);
  } else if (key == "outfit") {
    const std::string name = scope.word(value);
    forEachInherited(scope, "outfit", name, [&](const std::string& part, const YAML::Node& setting) {
      // Refusing an outfit within an outfit also keeps read() from calling itself without end.
      if (part == "outfit" || !read(scope, part, setting)) {
        scope.fail("unknown property '" + part + "' in outfit " + name);
      }
    });
  } else {
    return false;
  }
  return true;
}

Costume::Costume(const Scope& scope, const Looks& looks) : Looks(looks) {
  const auto optional = [&](const std::string& slot, const std::string& name, const Scope::Colors& colors) {
    return name.empty() ? nullptr : slotDrawing(scope, slot, name, colors);
  };
  const std::pair<std::string, std::string> skin{SKIN_MARK, hex(paint(Skin))}, trim{TRIM_MARK, hex(paint(Trim))};
  const Scope::Colors hairColors{{HAIR_MARK, hex(paint(HairColor))}};
  const Scope::Colors hatColors{{CLOTH_MARK, hex(paint(HatColor))}};
  const Scope::Colors clothColors{{CLOTH_MARK, hex(paint(Shirt))}, trim, skin};

  skull = slotDrawing(scope, "head", "skull", {skin});
  ear = slotDrawing(scope, "head", "ear", {skin});
  for (size_t grip = 0; grip < hands.size(); ++grip) {
    hands[grip] = slotDrawing(scope, "grip", std::string(GRIP_NAMES[grip]), {skin});
  }
  if ((hairFront = optional("hair", hair, hairColors))) {
    const auto ownOrCommon = [&](const std::string& part) {
      // A hairstyle may bring its own nape and rear. For hair "bob" this looks for "hair-bob-nape"
      // first and then takes the common "nape". The back has no such substitute and may stay null.
      const auto own = scope.findDrawing("hair-" + hair + "-" + part, hairColors);
      return own ? own : slotDrawing(scope, "head", part, hairColors);
    };
    hairBack = scope.findDrawing("hair-" + hair + "-back", hairColors);
    hairNape = ownOrCommon("nape");
    hairRear = ownOrCommon("rear");
  }
  if ((hatFront = optional("hat", hat, hatColors))) {
    hatRear = scope.findDrawing("hat-" + hat + "-rear", hatColors);
    if (!hatRear) hatRear = hatFront;
  }
  cheekMarks = optional("cheeks", cheeks, {});
  collarFront = optional("collar", collar, clothColors);
  chestBadge = optional("badge", badge, clothColors);
  // Here the cloth mark becomes the colour of the shoes, not of the shirt.
  foot = optional("footwear", footwear, {{CLOTH_MARK, hex(paint(Shoes))}, skin});
  for (const auto& name : wear) worn.push_back(slotDrawing(scope, "wear", name, hairColors));
}

}  // namespace runtime::rig
