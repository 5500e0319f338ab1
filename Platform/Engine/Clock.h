#pragma once

#include <cstdint>

namespace engine {

// Frame counter and time, advanced once per frame from the frame time.
struct Clock {
  uint64_t frame = 0;  // the frame being stepped, or the last one stepped between frames
  double time = 0;     // seconds since start
  float deltaTime = 0;
};

}  // namespace engine
