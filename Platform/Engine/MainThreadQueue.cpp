/*
 * Keeps posted callables under a lock until Drain runs them, in posting order, on the thread that
 * calls it.
 */
#include "Platform/Engine/MainThreadQueue.h"

#include <exception>
#include <string>

#include "Platform/Engine/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  work_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    // Swapping the list out lets callables run without the lock, so one may call Post without
    // deadlocking.
    work.swap(work_);
  }
  for (auto& w : work) {
    // Caught per item, so the rest of the batch still runs.
    try {
      w();
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in main-loop work: ") + e.what());
    } catch (...) {
      Log::Error("Exception in main-loop work");
    }
  }
}

size_t MainThreadQueue::Pending() const {
  std::lock_guard lock(mutex_);
  return work_.size();
}

}  // namespace engine
