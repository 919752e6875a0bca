#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

#include <algorithm>

namespace platform {

namespace {
constexpr int DEVICE_BUFFER_FRAMES = 512;
}  // namespace

SdlAudio::SdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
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
  if (device) SDL_PauseAudioDevice(device, SDL_FALSE);
}

SdlAudio::~SdlAudio() {
  if (device) SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace platform
