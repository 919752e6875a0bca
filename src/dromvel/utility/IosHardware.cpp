/*
 * Translates iOS model identifiers into model names and answers which screen cutouts a named model
 * has. All answers come from one constant table that is scanned row by row, so supporting another
 * device means adding a row. The name links the two steps: find() turns an identifier into a name,
 * and the cutout questions take that name, not the identifier. Nothing here changes at run time,
 * so calls may come in any order.
 */
#include "dromvel/utility/IosHardware.h"

#include <algorithm>

namespace dromvel {

namespace {

// Bits, so one model can hold both: Notch | Island is 1 | 2 = 3, which passes either test in
// has(). A further kind needs the next free bit, 4, since 3 already reads as both.
enum Cutout { Notch = 1, Island = 2 };

struct Model {
  std::string_view name;
  // Rows with fewer than four identifiers leave the rest as empty views, which find() must not
  // match. A fifth identifier in a row does not compile until the array grows.
  std::string_view identifiers[4];
  int cutouts = 0;
};

// The numbers in an identifier do not follow the name: iPhone15,2 is iphone_14_pro while
// iPhone15,4 is iphone_15. Each identifier stands in one row alone, so the order of the rows does
// not affect the result.
constexpr Model MODELS[] = {
    {"iphone_15_pro_max", {"iPhone16,2"}, Island},
    {"iphone_15_pro", {"iPhone16,1"}, Island},
    {"iphone_15_plus", {"iPhone15,5"}, Island},
    {"iphone_15", {"iPhone15,4"}, Island},
    {"iphone_14_pro_max", {"iPhone15,3"}, Notch | Island},
    {"iphone_14_pro", {"iPhone15,2"}, Notch | Island},
    {"iphone_14_plus", {"iPhone14,8"}, Notch},
    {"iphone_14", {"iPhone14,7"}, Notch},
    {"iphone_se_3rd", {"iPhone14,6"}},
    {"iphone_13_pro_max", {"iPhone14,3"}, Notch},
    {"iphone_13_pro", {"iPhone14,2"}, Notch},
    {"iphone_13_mini", {"iPhone14,4"}, Notch},
    {"iphone_13", {"iPhone14,5"}, Notch},
    {"iphone_12_pro_max", {"iPhone13,4"}, Notch},
    {"iphone_12_pro", {"iPhone13,3"}, Notch},
    {"iphone_12_mini", {"iPhone13,1"}, Notch},
    {"iphone_12", {"iPhone13,2"}, Notch},
    {"iphone_se_2nd", {"iPhone12,8"}},
    {"iphone_11_pro_max", {"iPhone12,5"}, Notch},
    {"iphone_11_pro", {"iPhone12,3"}, Notch},
    {"iphone_11", {"iPhone12,1"}, Notch},
    {"iphone_xr", {"iPhone11,8"}, Notch},
    {"iphone_xs_max", {"iPhone11,4", "iPhone11,6"}, Notch},
    {"iphone_xs", {"iPhone11,2"}, Notch},
    {"iphone_x", {"iPhone10,3", "iPhone10,6"}, Notch},
    {"iphone_8_plus", {"iPhone10,2", "iPhone10,5"}},
    {"iphone_8", {"iPhone10,1", "iPhone10,4"}},
    {"iphone_7_plus", {"iPhone9,2", "iPhone9,4"}},
    {"iphone_7", {"iPhone9,1", "iPhone9,3"}},
    {"iphone_se", {"iPhone8,4"}},
    {"iphone_6s_plus", {"iPhone8,2"}},
    {"iphone_6s", {"iPhone8,1"}},
    {"iphone_6_plus", {"iPhone7,1"}},
    {"iphone_6", {"iPhone7,2"}},
    {"iphone_5s", {"iPhone6,1", "iPhone6,2"}},
    {"iphone_5c", {"iPhone5,3", "iPhone5,4"}},
    {"iphone_5", {"iPhone5,1", "iPhone5,2"}},
    {"iphone_4s", {"iPhone4,1"}},
    {"iphone_4", {"iPhone3,1", "iPhone3,2", "iPhone3,3"}},
    {"iphone_3gs", {"iPhone2,1"}},
    {"iphone_3g", {"iPhone1,2"}},
    {"ipad_pro_12.9_6th", {"iPad14,5", "iPad14,6"}},
    {"ipad_pro_12.9_5th", {"iPad13,8", "iPad13,9", "iPad13,10", "iPad13,11"}},
    {"ipad_pro_12.9_4th", {"iPad8,11", "iPad8,12"}},
    {"ipad_pro_12.9_3rd", {"iPad8,5", "iPad8,6", "iPad8,7", "iPad8,8"}},
    {"ipad_pro_12.9_2nd", {"iPad7,1", "iPad7,2"}},
    {"ipad_pro_12.9_1st", {"iPad6,7", "iPad6,8"}},
    {"ipad_pro_11_4th", {"iPad14,3", "iPad14,4"}},
    {"ipad_pro_11_3rd", {"iPad13,4", "iPad13,5", "iPad13,6", "iPad13,7"}},
    {"ipad_pro_11_2nd", {"iPad8,9", "iPad8,10"}},
    {"ipad_pro_11_1st", {"iPad8,1", "iPad8,2", "iPad8,3", "iPad8,4"}},
    {"ipad_pro_10.5_1st", {"iPad7,3", "iPad7,4"}},
    {"ipad_pro_9.7_1st", {"iPad6,3", "iPad6,4"}},
    {"ipad_mini_6th", {"iPad14,1", "iPad14,2"}},
    {"ipad_mini_5th", {"iPad11,1", "iPad11,2"}},
    {"ipad_mini_4", {"iPad5,1", "iPad5,2"}},
    {"ipad_mini_3", {"iPad4,7", "iPad4,8", "iPad4,9"}},
    {"ipad_mini_2nd", {"iPad4,4", "iPad4,5", "iPad4,6"}},
    {"ipad_mini_1st", {"iPad2,5", "iPad2,6", "iPad2,7"}},
    {"ipad_air_5th", {"iPad13,16", "iPad13,17"}},
    {"ipad_air_4th", {"iPad13,1", "iPad13,2"}},
    {"ipad_air_3rd", {"iPad11,3", "iPad11,4"}},
    {"ipad_air_2", {"iPad5,3", "iPad5,4"}},
    {"ipad_air_1st", {"iPad4,1", "iPad4,2", "iPad4,3"}},
    {"ipad_10th", {"iPad13,18", "iPad13,19"}},
    {"ipad_9th", {"iPad12,1", "iPad12,2"}},
    {"ipad_8th", {"iPad11,6", "iPad11,7"}},
    {"ipad_7th", {"iPad7,11", "iPad7,12"}},
    {"ipad_6th", {"iPad7,5", "iPad7,6"}},
    {"ipad_5th", {"iPad6,11", "iPad6,12"}},
    {"ipad_4th", {"iPad3,4", "iPad3,5", "iPad3,6"}},
    {"ipad_3rd", {"iPad3,1", "iPad3,2", "iPad3,3"}},
    {"ipad_2", {"iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4"}},
    {"ipad_1st", {"iPad1,1"}},
};

// A name without a row, Unknown included, matches nothing and gives false.
bool has(std::string_view name, Cutout cutout) {
  return std::ranges::any_of(MODELS, [&](const Model& model) { return model.name == name && model.cutouts & cutout; });
}

}  // namespace

std::string_view IosHardware::find(std::string_view identifier) {
  // Without this, an empty identifier would equal the first spare slot and come back as
  // iphone_15_pro_max.
  if (identifier.empty()) return Unknown;
  for (const Model& model : MODELS) {
    // The returned view points into the constant table and stays valid for the whole run.
    if (std::ranges::count(model.identifiers, identifier) > 0) return model.name;
  }
  return Unknown;
}

bool IosHardware::hasNotch(std::string_view model) { return has(model, Notch); }
bool IosHardware::hasDynamicIsland(std::string_view model) { return has(model, Island); }

}  // namespace dromvel
