#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Random.h"

// Shuffles and swaps over any random-access container with at() (std::vector, std::array).
class ListExtensions {
 public:
  // Fisher-Yates from the back, drawing from the engine's random source.
  template <class C>
  static C& Shuffle(C& list_) {
    return Shuffle(list_, engine::Engine::Current().GetDevice().Rand());
  }
  template <class C>
  static C& Shuffle(C& list_, engine::Random& random) {
    int32_t n = static_cast<int32_t>(list_.size());
    while (n > 1) {
      // Drawn before the decrement, so an element may stay where it is.
      const int32_t k = random.Range(0, n);
      --n;
      Swap(list_, n, k);
    }
    return list_;
  }
  template <class C>
  static C ShuffleCopy(const C& list_) {
    C copy = list_;
    Shuffle(copy);
    return copy;
  }
  template <class C>
  static C ShuffleCopy(const C& list_, engine::Random& random) {
    C copy = list_;
    Shuffle(copy, random);
    return copy;
  }
  // A copy ordered by a fresh random 128-bit key per element, drawn in list order: a uniform
  // order that, unlike Shuffle, takes exactly one key per element. The input is unchanged.
  template <class C>
  static C OrderByNewGuid(const C& list_, engine::Random& random) {
    std::vector<std::pair<engine::Guid, size_t>> keyed;
    keyed.reserve(list_.size());
    for (size_t i = 0; i < list_.size(); ++i) keyed.emplace_back(random.NewGuid(), i);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    C copy = list_;
    for (size_t i = 0; i < keyed.size(); ++i) copy[i] = list_[keyed[i].second];
    return copy;
  }
  // Throws std::out_of_range for an index outside the container.
  template <class C>
  static C& Swap(C& list_, int32_t i, int32_t j) {
    using std::swap;
    swap(list_.at(static_cast<size_t>(i)), list_.at(static_cast<size_t>(j)));
    return list_;
  }
};
