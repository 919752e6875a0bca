// Measures what showing a picture costs the processor in the window of the desktop build, by the way that the window
// chooses to show it, or by the renderer that SDL_RENDER_DRIVER names, and, where the window's own pixels take it,
// drawn there in place.
#include <time.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/desktop/Window.h"

namespace {

constexpr double FRAME_MS = 1000.0 / 24;

double cpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

/// Two pictures that differ everywhere, so that each frame changes what it says has changed, at no cost.
std::vector<std::vector<unsigned char>> pictures(platform::PixelSize size) {
  std::vector<std::vector<unsigned char>> made(2, std::vector<unsigned char>(size.width * size.height * 4));
  for (int y = 0; y < size.height; ++y) {
    for (int x = 0; x < size.width; ++x) {
      auto* pixel = &made[0][(y * size.width + x) * 4];
      const unsigned char shade = (x / 16 + y / 16) % 2 ? 0xe0 : 0x90;
      const unsigned char bgra[]{shade, static_cast<unsigned char>(y * 255 / size.height), 0x40, 0xff};
      for (int byte = 0; byte < 4; ++byte) pixel[byte] = made[1][(y * size.width + x) * 4 + byte] = bgra[byte];
      made[1][(y * size.width + x) * 4 + 2] = 0xc0;
    }
  }
  return made;
}

}  // namespace

int main(int argc, char** argv) {
  int frames = 96;
  CLI::App options("Prints the processor time of a frame shown in a window: whole, a part, and nothing new.",
                   "tamrick-window-bench");
  options.add_option("--frames", frames, "Frames of each kind, at 24 a second")->check(CLI::PositiveNumber);
  CLI11_PARSE(options, argc, argv);

  platform::Window window("tamrick-window-bench", {640, 1120});
  const auto pump = [&] {
    while (window.nextEvent()) {
    }
  };
  pump();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  pump();
  const auto size = window.pictureSize();
  const auto shown = pictures(size);
  const int stride = size.width * 4;
  window.present(shown[0].data(), stride, size, {{0, 0, size.width, size.height}});

  const platform::PixelRect whole{0, 0, size.width, size.height}, blink{size.width / 3, size.height / 3, 96, 48};
  const std::vector<std::pair<const char*, std::vector<platform::PixelRect>>> kinds{
      {"whole", {whole}}, {"96 x 48", {blink}}, {"nothing", {}}};
  const auto measure = [&](const auto& picture) {
    for (const auto& [name, changed] : kinds) {
      const double began = cpuMs();
      auto due = std::chrono::steady_clock::now();
      for (int frame = 1; frame <= frames; ++frame) {
        pump();
        const auto [pixels, pitch] = picture(frame);
        window.present(pixels, pitch, size, changed);
        due += std::chrono::microseconds(static_cast<long>(FRAME_MS * 1000));
        std::this_thread::sleep_until(due);
      }
      std::printf(" %s %.2f;", name, (cpuMs() - began) / frames);
    }
    std::printf("\n");
  };
  std::printf("%d x %d by %s; milliseconds of processor time a frame:", size.width, size.height,
              window.showsBy().c_str());
  measure([&](int frame) { return std::pair{shown[frame % 2].data(), stride}; });
  // Drawn where it is shown, as the game draws it; the drawing is the game's, so only the showing is timed.
  if (const auto place = window.pictureInPlace(); place && place->size.width == size.width) {
    for (int y = 0; y < size.height; ++y) std::memcpy(place->pixels + y * place->stride, &shown[0][y * stride], stride);
    std::printf("%d x %d drawn in place:", size.width, size.height);
    measure([&](int) { return std::pair{static_cast<const unsigned char*>(place->pixels), place->stride}; });
  }
}
