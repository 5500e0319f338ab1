/*
 * Serves values from scripted queues first and falls back to the generator once the queue for that
 * type is empty.
 */
#include "Platform/Engine/Math/Random.h"

#include <algorithm>

namespace engine {

Random::Random() : generator_(std::random_device{}()) {}

int Random::Range(int min, int max) {
  if (max <= min) return min;  // an empty range draws nothing, scripted or not
  if (!ints_.empty()) {
    int v = ints_.front();
    ints_.pop_front();
    // max is excluded, so a scripted 9 for Range(0, 5) gives 4.
    return std::clamp(v, min, max - 1);
  }
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(generator_);
}

float Random::Range(float min, float max) {
  // Scripted floats are taken before the range check and returned unclamped, unlike ints.
  if (!floats_.empty()) {
    float v = floats_.front();
    floats_.pop_front();
    return v;
  }
  if (max <= min) return min;
  std::uniform_real_distribution<float> d(min, max);
  return std::min(d(generator_), max);
}

Guid Random::NewGuid() {
  if (!guids_.empty()) {
    Guid g = guids_.front();
    guids_.pop_front();
    return g;
  }
  Guid g;
  for (size_t i = 0; i < g.bytes.size(); i += 8) {
    uint64_t v = generator_();
    // Each 64-bit draw fills eight bytes, lowest first, so a Guid takes two draws.
    for (size_t k = 0; k < 8; ++k) g.bytes[i + k] = static_cast<uint8_t>(v >> (8 * k));
  }
  // RFC 4122 version 4 layout.
  g.bytes[6] = static_cast<uint8_t>((g.bytes[6] & 0x0F) | 0x40);
  // Keeps the low six bits and sets the top two to 10: 0xFF becomes 0xBF.
  g.bytes[8] = static_cast<uint8_t>((g.bytes[8] & 0x3F) | 0x80);
  return g;
}

}  // namespace engine
