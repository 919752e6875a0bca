#pragma once

#include <vector>

#include "runtime/Image.h"
#include "runtime/rig/Stance.h"

namespace runtime::rig {

// clang-format off
enum Paint {
  Skin, HairColor, HatColor, Shirt, Sleeve, Pants, Skirt, Trim, Stripes, Belt, Apron, Buttons, Socks, Shoes, PaintCount
};
// clang-format on

/// Colours, cuts and the names of drawings: how a person looks, apart from the expression.
struct Looks {
  /// What has no colour is not worn.
  std::array<std::optional<Color>, PaintCount> paints;
  /// Shares of the arm or leg that are covered.
  double sleeveLength = 0, pantsLength = 0, skirtLength = 0;
  /// How much wider than the limb sleeves and trouser legs are.
  double baggy = 0;
  std::string hair, hat, collar, badge, footwear, cheeks;
  std::vector<std::string> wear;

  /// False if the key is not about looks.
  bool read(const Scope& scope, const std::string& key, const YAML::Node& value);
  Color paint(Paint which) const { return paints[which].value_or(paints[Skin].value_or(Color{})); }
};

/// Looks with their drawings found and coloured. A drawing that is not worn is null.
struct Costume : Looks {
  Costume(const Scope& scope, const Looks& looks);

  ImagePtr skull, ear, hairFront, hairBack, hairNape, hairRear, hatFront, hatRear;
  ImagePtr cheekMarks, collarFront, chestBadge, foot;
  std::vector<ImagePtr> worn;
  std::array<ImagePtr, static_cast<int>(Grip::Count)> hands;
};

}  // namespace runtime::rig
