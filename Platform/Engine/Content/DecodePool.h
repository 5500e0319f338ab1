#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A few threads that decode content ahead of its use, first asked, first begun. The threads
// start with the first job, so an engine that prefetches nothing starts none. A job touches
// nothing of the engine's: it reads a file and makes an asset from it. When the last job of a
// burst ends, the memory the jobs freed (whole pictures decoded for a smaller copy, file
// buffers) goes back to the system: the threads' heaps would otherwise hold it for the run.
class DecodePool {
 public:
  explicit DecodePool(size_t threads = DefaultThreads()) : threadCount_(threads > 0 ? threads : 1) {}
  // Jobs not begun are dropped (a future waiting on one is told of a broken promise); the ones
  // running finish first.
  ~DecodePool();
  DecodePool(const DecodePool&) = delete;
  DecodePool& operator=(const DecodePool&) = delete;

  void Post(std::function<void()> job);

  // Half the machine's cores, at most three: decoding runs beside the frames, not instead.
  static size_t DefaultThreads();

 private:
  void Work();

  const size_t threadCount_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  size_t running_ = 0;
  bool stopping_ = false;
};

}  // namespace engine
