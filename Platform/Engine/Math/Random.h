#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <deque>
#include <random>

namespace engine {

// A 128-bit identifier; ordered, so lists can be shuffled by sorting on fresh ones.
struct Guid {
  std::array<uint8_t, 16> bytes{};
  auto operator<=>(const Guid&) const = default;
};

// The engine's random source. Seeded from the OS unless a seed is given; tests can also
// script the next values, which are used before the generator.
class Random {
 public:
  Random();
  explicit Random(uint64_t seed) : generator_(seed) {}

  void Seed(uint64_t seed) { generator_.seed(seed); }
  // Uniform in [min, max); min when max <= min, so [0, 0) gives 0.
  int Range(int min, int max);
  // Uniform in [min, max].
  float Range(float min, float max);
  Guid NewGuid();

  // Scripted values are taken in order; an int outside the asked range is clamped into it.
  void ScriptInts(std::initializer_list<int> values) { ints_.insert(ints_.end(), values); }
  void ScriptFloats(std::initializer_list<float> values) { floats_.insert(floats_.end(), values); }
  void ScriptGuids(std::initializer_list<Guid> values) { guids_.insert(guids_.end(), values); }
  size_t ScriptedLeft() const { return ints_.size() + floats_.size() + guids_.size(); }

 private:
  std::mt19937_64 generator_;
  std::deque<int> ints_;
  std::deque<float> floats_;
  std::deque<Guid> guids_;
};

}  // namespace engine
