/*
 * Runs posted jobs in order on a few threads, each looping in Work until the destructor sets
 * stopping_; the queue, the running count and that flag change only under the mutex.
 */
#include "Platform/Engine/Content/DecodePool.h"

#include <algorithm>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

DecodePool::~DecodePool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  for (auto& thread : threads_) thread.join();
}

size_t DecodePool::DefaultThreads() {
  const size_t cores = std::thread::hardware_concurrency();
  // 8 cores give 4, clamped to 3; an unknown count of 0 gives 1.
  return std::clamp<size_t>(cores / 2, 1, 3);
}

void DecodePool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    if (threads_.size() < threadCount_) threads_.emplace_back([this] { Work(); });
  }
  wake_.notify_one();
}

void DecodePool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++running_;
    }
    job();
    // Frees what the job captured before it counts as done, so the trim below can give that memory
    // back too.
    job = nullptr;
    bool last = false;
    {
      std::lock_guard lock(mutex_);
      last = --running_ == 0 && jobs_.empty();
    }
#if defined(__GLIBC__)
    if (last) malloc_trim(0);
#else
    (void)last;
#endif
  }
}

}  // namespace engine
