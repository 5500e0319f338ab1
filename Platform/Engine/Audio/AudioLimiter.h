#pragma once

#include <span>

namespace engine {

// Keeps the sum of the sounds below full scale: where a block of the mix would pass the
// ceiling its gain comes down just enough, ramping down ahead of the peak inside the block
// and back up over the release, so that sounds played together neither clip nor pump. A mix
// that stays below the ceiling passes untouched.
class AudioLimiter {
 public:
  // -1 dBFS: the loudest sample of a limited mix.
  static constexpr float kCeiling = 0.891f;
  static constexpr float kAttackSeconds = 0.002f;
  static constexpr float kReleaseSeconds = 0.08f;

  // Interleaved stereo, in place.
  void Process(std::span<float> stereo, int sampleRate);

 private:
  float gain_ = 1.0f;  // at the end of the last block
};

}  // namespace engine
