#pragma once

#include <cstdint>
#include <utility>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Random.h"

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
  // Throws std::out_of_range for an index outside the container.
  template <class C>
  static C& Swap(C& list_, int32_t i, int32_t j) {
    using std::swap;
    swap(list_.at(static_cast<size_t>(i)), list_.at(static_cast<size_t>(j)));
    return list_;
  }
};
