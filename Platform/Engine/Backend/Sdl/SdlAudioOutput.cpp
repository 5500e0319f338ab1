#include "Platform/Engine/Backend/Sdl/SdlAudioOutput.h"

#include <vector>

#include <SDL.h>

namespace engine {

namespace {

constexpr int kRate = 48000;
constexpr size_t kBytesPerFrame = 2 * sizeof(float);
// A frame's mix arrives once per frame; this much queued sound rides out an uneven frame.
constexpr double kCushionSeconds = 0.04;
// More than this queued means the game fell behind the device: drop it to stay in sync.
constexpr double kMaxQueuedSeconds = 0.2;

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL audio does not start: ") + SDL_GetError();
    return nullptr;
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 512;
  want.callback = nullptr;  // queue mode
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the device takes.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    error = std::string("no sound device opens: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<SdlAudioOutput> output(new SdlAudioOutput(device, kRate));
  output->QueueSilence(kCushionSeconds);
  SDL_PauseAudioDevice(device, 0);
  return output;
}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

size_t SdlAudioOutput::QueuedFrames() const { return SDL_GetQueuedAudioSize(device_) / kBytesPerFrame; }

void SdlAudioOutput::QueueSilence(double seconds) {
  std::vector<float> silence(static_cast<size_t>(seconds * rate_) * 2, 0.0f);
  SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
}

void SdlAudioOutput::Submit(std::span<const float> stereo) {
  const size_t queued = QueuedFrames();
  if (queued > static_cast<size_t>(kMaxQueuedSeconds * rate_)) {
    SDL_ClearQueuedAudio(device_);
    QueueSilence(kCushionSeconds);
  } else if (queued == 0) {
    // Ran dry (a slow frame): rebuild the cushion so the next frame does not click.
    QueueSilence(kCushionSeconds);
  }
  if (SDL_QueueAudio(device_, stereo.data(), static_cast<Uint32>(stereo.size() * sizeof(float))) == 0) {
    submitted_ += stereo.size() / 2;
  }
}

}  // namespace engine
