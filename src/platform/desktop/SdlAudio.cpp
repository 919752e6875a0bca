#include "platform/desktop/SdlAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

namespace platform {

namespace {

constexpr int DEVICE_BUFFER_FRAMES = 512;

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

SdlAudio::SdlAudio(LogSink& log) {
  quietenAlsa();
  const auto say = [&] { log.warn(std::string("[Sound] no sound device, so the game is silent: ") + SDL_GetError()); };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    say();
    return;
  }
  const auto fill = [](void* self, Uint8* bytes, int size) {
    const std::span samples(reinterpret_cast<float*>(bytes), size / sizeof(float));
    std::ranges::fill(samples, 0.0f);
    static_cast<SdlAudio*>(self)->pull(samples);
  };
  const SDL_AudioSpec wanted{.freq = SAMPLE_RATE,
                             .format = AUDIO_F32SYS,
                             .channels = CHANNELS,
                             .samples = DEVICE_BUFFER_FRAMES,
                             .callback = fill,
                             .userdata = this};
  device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
  if (device) {
    SDL_PauseAudioDevice(device, SDL_FALSE);
  } else {
    say();
  }
}

SdlAudio::~SdlAudio() {
  if (device) SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
