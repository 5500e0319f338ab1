#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from any thread to the main loop, which runs it at the start of a frame, before
// any component updates. Services that answer on their own threads post here when the game
// asked for main-loop delivery.
class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Runs what was posted before the call; work posted meanwhile waits for the next frame.
  void Drain();
  size_t Pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> work_;
};

}  // namespace engine
