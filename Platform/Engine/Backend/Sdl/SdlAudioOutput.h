#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "Platform/Engine/Audio/AudioOutput.h"

namespace engine {

// The sound device through SDL2's audio queue: each frame's mix is queued and the device
// plays it on SDL's own thread. With SDL_AUDIODRIVER=dummy the device is silent.
class SdlAudioOutput : public AudioOutput {
 public:
  // None and a reason when no device opens; the game then runs without sound.
  static std::unique_ptr<SdlAudioOutput> Open(std::string& error);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  int SampleRate() const override { return rate_; }
  void Submit(std::span<const float> stereo) override;
  // Frames queued and not yet played; the device drains them in real time.
  size_t QueuedFrames() const;
  // Frames of the engine's mix handed to the device so far, cushions of silence not counted.
  uint64_t SubmittedFrames() const { return submitted_; }

 private:
  SdlAudioOutput(uint32_t device, int rate) : device_(device), rate_(rate) {}
  void QueueSilence(double seconds);

  uint32_t device_;
  int rate_;
  uint64_t submitted_ = 0;
};

}  // namespace engine
