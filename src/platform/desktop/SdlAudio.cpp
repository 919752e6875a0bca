#include "platform/desktop/SdlAudio.h"

#include <SDL.h>

namespace platform {

namespace {
constexpr int DEVICE_BUFFER_FRAMES = 512;
// Long enough to bridge a slow frame, short enough for an effect to keep to its picture.
constexpr int QUEUED_FRAMES = AudioOut::SAMPLE_RATE * 90 / 1000;
constexpr int BYTES_PER_FRAME = AudioOut::CHANNELS * sizeof(float);
}  // namespace

SdlAudio::SdlAudio(const Clock& clock) : silence(clock) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  const SDL_AudioSpec wanted{
      .freq = SAMPLE_RATE, .format = AUDIO_F32SYS, .channels = CHANNELS, .samples = DEVICE_BUFFER_FRAMES};
  device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &wanted, nullptr, 0);
  if (device) SDL_PauseAudioDevice(device, SDL_FALSE);
}

SdlAudio::~SdlAudio() {
  if (device) SDL_CloseAudioDevice(device);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::poll() {
  const bool audible = device && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING;
  silence.setSource(audible ? nullptr : source);
  silence.poll();
  if (!audible || !source) return;

  const int frames = QUEUED_FRAMES - static_cast<int>(SDL_GetQueuedAudioSize(device)) / BYTES_PER_FRAME;
  if (frames <= 0) return;
  buffer.assign(frames * CHANNELS, 0.0f);
  source(buffer);
  SDL_QueueAudio(device, buffer.data(), frames * BYTES_PER_FRAME);
}

}  // namespace platform
