#include "Platform/Engine/Audio/AudioLimiter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void AudioLimiter::Process(std::span<float> stereo, int sampleRate) {
  const size_t frames = stereo.size() / 2;
  if (frames == 0 || sampleRate <= 0) return;
  const float rate = static_cast<float>(sampleRate);
  const float attackStep = 1.0f / std::max(1.0f, kAttackSeconds * rate);
  const float releaseStep = 1.0f / std::max(1.0f, kReleaseSeconds * rate);
  // The gain each frame may have at most: the ceiling over its louder side.
  std::vector<float> gain(frames);
  bool limits = false;
  for (size_t i = 0; i < frames; ++i) {
    const float peak = std::max(std::fabs(stereo[2 * i]), std::fabs(stereo[2 * i + 1]));
    gain[i] = peak > kCeiling ? kCeiling / peak : 1.0f;
    limits = limits || gain[i] < 1.0f;
  }
  if (!limits && gain_ >= 1.0f) return;
  // Down ahead of each peak, then up no faster than the release, from the last block's gain.
  for (size_t i = frames - 1; i-- > 0;) gain[i] = std::min(gain[i], gain[i + 1] + attackStep);
  float g = gain_;
  for (size_t i = 0; i < frames; ++i) {
    g = std::min(gain[i], g + releaseStep);
    stereo[2 * i] *= g;
    stereo[2 * i + 1] *= g;
  }
  gain_ = g;
}

}  // namespace engine
