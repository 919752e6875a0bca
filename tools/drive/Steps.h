#pragma once

#include <functional>
#include <string>
#include <vector>

namespace drive {

class Driver;

struct Step {
  std::string text;
  std::function<void(Driver&)> perform;
};

/// Steps are separated by semicolons or line ends. Throws StepError for a malformed one.
std::vector<Step> parseSteps(std::string text);

}  // namespace drive
