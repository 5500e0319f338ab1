#include "Platform/Engine/Audio/AudioLimiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace audio_limiter_test {

using engine::AudioLimiter;

constexpr int kRate = 48000;
constexpr size_t kBlock = 800;  // 1/60 s

// One block of a stereo sine at the level, continuing from frame `from`.
std::vector<float> Sine(float level, size_t from, size_t frames = kBlock) {
  std::vector<float> out(frames * 2);
  for (size_t i = 0; i < frames; ++i) {
    const float v = level * static_cast<float>(std::sin(2 * 3.14159265358979 * 440 * static_cast<double>(from + i) / kRate));
    out[2 * i] = v;
    out[2 * i + 1] = -v;
  }
  return out;
}

float Peak(const std::vector<float>& block) {
  float peak = 0;
  for (float v : block) peak = std::max(peak, std::fabs(v));
  return peak;
}

TEST(AudioLimiter, AMixBelowTheCeilingPassesUntouched) {
  AudioLimiter limiter;
  std::vector<float> block = Sine(0.85f, 0);
  const std::vector<float> before = block;
  limiter.Process(block, kRate);
  EXPECT_EQ(block, before);
}

// Two full-scale sounds summed, for a second, in the blocks of the frame loop: never past the
// ceiling, yet right up to it; once the onset is taken (at once, in the first block) the gain
// moves in small steps, across the blocks' edges too; a quiet sound afterwards comes back to
// its own level once the release is over.
TEST(AudioLimiter, ALoudSumStaysAtTheCeilingWithoutJumpsAndLetsGoAfterTheRelease) {
  AudioLimiter limiter;
  float peak = 0;
  float steepest = 0;
  float lastGain = 1;
  for (size_t b = 0; b < 60; ++b) {
    const std::vector<float> dry = Sine(1.9f, b * kBlock);
    std::vector<float> wet = dry;
    limiter.Process(wet, kRate);
    peak = std::max(peak, Peak(wet));
    for (size_t i = 0; i < kBlock; ++i) {
      if (std::fabs(dry[2 * i]) < 0.2f) continue;  // the gain reads badly near a zero crossing
      const float gain = wet[2 * i] / dry[2 * i];
      if (b > 0) steepest = std::max(steepest, std::fabs(gain - lastGain));
      lastGain = gain;
    }
  }
  EXPECT_LE(peak, AudioLimiter::kCeiling + 1e-6f);
  EXPECT_GT(peak, AudioLimiter::kCeiling - 0.01f);
  EXPECT_LT(steepest, 0.05f) << "no step in the gain";

  std::vector<float> quiet = Sine(0.3f, 0, static_cast<size_t>(AudioLimiter::kReleaseSeconds * kRate) + 10);
  const std::vector<float> dry = quiet;
  limiter.Process(quiet, kRate);
  EXPECT_LT(std::fabs(quiet[20]), std::fabs(dry[20])) << "still released at the start";
  EXPECT_FLOAT_EQ(quiet[quiet.size() - 4], dry[dry.size() - 4]) << "back to its own level";
}

}  // namespace audio_limiter_test
