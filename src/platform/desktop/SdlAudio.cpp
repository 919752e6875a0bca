#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdint>

namespace platform {

namespace {

constexpr int DEVICE_BUFFER_FRAMES = 512;
/// Pulls with nothing to be heard, about a quarter of a second, before a device is closed while the game is away.
constexpr std::uint64_t QUIET_PULLS = 22;

void ignoreAlsaComplaint(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card, libasound writes a dozen lines of its own on stderr while SDL looks for a device. SDL loads
/// the library by this name when it tries ALSA, and so gets the very one that has been told to keep quiet here.
void quietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    setHandler(ignoreAlsaComplaint);
  }
}

}  // namespace

SdlAudio::SdlAudio(LogSink& log) : log(log) {
  quietenAlsa();
  working = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!working) log.warn(std::string("[Sound] no sound device, so the game is silent: ") + SDL_GetError());
  open();
}

SdlAudio::~SdlAudio() {
  if (device) SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::open() {
  if (!working || device) return;
  const auto fill = [](void* self, Uint8* bytes, int size) {
    auto& audio = *static_cast<SdlAudio*>(self);
    const std::span samples(reinterpret_cast<float*>(bytes), size / sizeof(float));
    std::ranges::fill(samples, 0.0f);
    const std::uint64_t seen = audio.wakes.load();
    const std::uint64_t before = audio.quiet.load();
    const std::uint64_t pulls = (before >> 32) == seen ? before & UINT32_MAX : 0;
    audio.quiet = seen << 32 | (audio.pull(samples) ? 0 : std::min<std::uint64_t>(pulls + 1, UINT32_MAX));
  };
  const SDL_AudioSpec wanted{.freq = SAMPLE_RATE,
                             .format = AUDIO_F32SYS,
                             .channels = CHANNELS,
                             .samples = DEVICE_BUFFER_FRAMES,
                             .callback = fill,
                             .userdata = this};
  quiet = 0;
  device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
  if (device) {
    SDL_PauseAudioDevice(device, SDL_FALSE);
  } else {
    // Said once: a device that cannot be had is not asked for again.
    working = false;
    log.warn(std::string("[Sound] no sound device, so the game is silent: ") + SDL_GetError());
  }
}

void SdlAudio::poll() {
  if (!away || !device) return;
  const std::uint64_t now = quiet.load();
  // The pulls before these drained what was heard last, such as a fade as sounds were paused.
  if ((now >> 32) == wakes.load() && (now & UINT32_MAX) >= QUIET_PULLS) {
    SDL_CloseAudioDevice(device);
    device = 0;
  }
}

void SdlAudio::setAway(bool value) {
  away = value;
  if (!away) open();
}

void SdlAudio::awaken() {
  ++wakes;
  open();
}

}  // namespace platform
