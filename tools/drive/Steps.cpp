/*
 * Turns text into steps that can be performed later. parseSteps() splits it, and action() picks a
 * function for each piece by its first word and its number of words. Numbers are read here too, so
 * a malformed step is found before the first one is performed.
 */
#include "drive/Steps.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Monkey.h"

namespace drive {

namespace {

int number(const std::string& word) {
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops at the first character it cannot use, so the end is checked too: -5 passes,
  // 12x and +5 do not.
  if (error != std::errc{} || end != word.data() + word.size()) throw StepError(word + " is not a whole number");
  return value;
}

std::function<void(Driver&)> action(const std::vector<std::string>& words) {
  // words[0] needs at least one word, which parseSteps() ensures by skipping blank pieces.
  const auto is = [&](const char* verb, size_t arguments) { return words[0] == verb && words.size() == arguments + 1; };
  if (is("tap", 1)) return [name = words[1]](Driver& driver) { driver.tap(name); };
  if (is("drag", 2) || is("drag", 3)) {
    const int item = number(words[1]), lower = is("drag", 3) ? number(words[3]) : 0;
    return [=, name = words[2]](Driver& driver) { driver.drag(item, name, lower); };
  }
  if (is("idle", 0)) return &Driver::idle;
  if (is("wait", 1)) return [count = number(words[1])](Driver& driver) { driver.frames(count); };
  // Copies the words, as the function outlives this call.
  if (is("until", 2)) return [=](Driver& driver) { driver.until(words[1], words[2]); };
  if (is("finish", 0)) return &Driver::finish;
  if (is("monkey", 1)) return [count = number(words[1])](Driver& driver) { Monkey(driver).play(count); };
  if (is("shot", 1)) return [file = words[1]](Driver& driver) { driver.shot(file); };
  throw StepError(
      "the steps are tap NAME, drag N NAME [DY], idle, wait N, until NAME LABEL, finish, monkey N and shot FILE");
}

}  // namespace

std::vector<Step> parseSteps(std::string text) {
  std::ranges::replace(text, ';', '\n');
  std::vector<Step> steps;
  std::istringstream lines(text);
  // std::ws also eats line ends, so the empty piece in "idle;;finish" vanishes.
  for (std::string line; std::getline(lines >> std::ws, line);) {
    std::istringstream input(line);
    const std::vector<std::string> words{std::istream_iterator<std::string>(input), {}};
    try {
      steps.push_back({line, action(words)});
    } catch (const StepError& error) {
      throw StepError("\"" + line + "\": " + error.what());
    }
  }
  return steps;
}

}  // namespace drive
