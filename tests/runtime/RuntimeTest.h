/*
 * Writes art given as text into a folder of its own and runs a runtime on it, which a test steps
 * with ticks and reads back one pixel at a time from a fresh drawing.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "runtime/Runtime.h"

/// A runtime on art of the test's own.
class RuntimeTest : public testing::Test {
 protected:
  ~RuntimeTest() override {
    world.reset();
    std::filesystem::remove_all(folder);
  }

  void load(const std::map<std::string, std::string>& files) {
    // The old runtime goes before its folder is deleted, so it never runs on missing files; the
    // destructor keeps the same order.
    world.reset();
    std::filesystem::remove_all(folder);
    for (const auto& [name, text] : files) {
      std::filesystem::create_directories((folder / name).parent_path());
      std::ofstream(folder / name) << text;
    }
    world.emplace(folder);
  }

  /// Puts a clip of that description on the screen.
  runtime::Clip& show(const std::string& symbol, const std::string& more = "") {
    load({{"test.yaml", "Test: " + symbol + "\n" + more}});
    return *world->root().add<runtime::Clip>("Test");
  }

  void ticks(int count) {
    while (count-- > 0) world->tick();
  }

  /// As 0xAARRGGBB.
  unsigned pixel(int x, int y) {
    const runtime::Pixels screen(640, 1120);
    runtime::Canvas canvas(screen);
    world->draw(canvas);
    return screen.argb(x, y);
  }

  // The process number keeps tests that run in parallel processes out of each other's files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tamrick-art-" + std::to_string(getpid()));
  std::optional<runtime::Runtime> world;
  runtime::Lifetime life;
};
