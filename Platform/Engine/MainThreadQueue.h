#pragma once

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// Hands work from any thread to the main loop, which runs it at the start of a frame, before
// any component updates. Services that answer on their own threads post here when the game
// asked for main-loop delivery.
class MainThreadQueue {
 public:
  // The thread that makes the queue (the engine's) is the main thread.
  bool IsMainThread() const { return std::this_thread::get_id() == mainThread_; }
  void Post(std::function<void()> work);
  // Runs what was posted before the call; work posted meanwhile waits for the next frame.
  void Drain();
  size_t Pending() const;

 private:
  const std::thread::id mainThread_ = std::this_thread::get_id();
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> work_;
};

}  // namespace engine
