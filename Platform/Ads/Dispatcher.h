#pragma once

#include <functional>
#include <memory>

#include "Platform/Ads/Timing.h"
#include "Platform/Engine/MainThreadQueue.h"

namespace ads {

// Hands the simulated service's answers over where their timing says: on the caller's stack,
// on the main loop after some frames, or on one worker thread of its own (started when first
// needed). The queue must outlive the dispatcher. After Shutdown nothing more is handed over.
class Dispatcher {
 public:
  explicit Dispatcher(engine::MainThreadQueue& mainLoop);
  ~Dispatcher();
  Dispatcher(const Dispatcher&) = delete;
  Dispatcher& operator=(const Dispatcher&) = delete;

  void Deliver(const Timing& timing, std::function<void()> work);
  // Waits until the worker has run everything handed to it so far (answers still hopping over
  // frames on the main loop are not its yet); the number of answers it has run in all. Not
  // from inside an answer on the worker.
  int DrainWorker();
  // Stops and joins the worker, dropping what it had not run yet. Call it on the main loop.
  void Shutdown();

 private:
  struct Worker;

  static void Hop(std::weak_ptr<Worker> worker, engine::MainThreadQueue& queue, int frames, bool toWorker,
                  std::function<void()> work);

  engine::MainThreadQueue& mainLoop_;
  std::shared_ptr<Worker> worker_;
};

}  // namespace ads
