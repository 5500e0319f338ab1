#pragma once

#include <span>

namespace engine {

// Where the frame's mixed sound goes: a sound device in the game. The headless backend has
// none; playback then only advances by the frame time.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Frames per second the mix is made at.
  virtual int SampleRate() const = 0;
  // One frame's worth of sound: interleaved stereo samples, -1..1.
  virtual void Submit(std::span<const float> stereo) = 0;
};

}  // namespace engine
