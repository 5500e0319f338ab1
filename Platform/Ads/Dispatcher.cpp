/*
 * Runs each answer in one of three places: inside Deliver itself, at the end of a chain of
 * main-queue posts made by Hop, or on a thread that drains the Worker's deque. The dispatcher and
 * the running thread share ownership of the Worker, while queued hops hold it weakly and drop
 * their work once it is gone or stopped. The Worker's mutex guards its deque, flags and count, and
 * is never held while an answer runs, so an answer may call Deliver again.
 */
#include "Platform/Ads/Dispatcher.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "Platform/Engine/Log.h"

namespace ads {

struct Dispatcher::Worker : std::enable_shared_from_this<Worker> {
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::function<void()>> work;
  std::thread thread;
  bool stopped = false;
  bool running = false;
  int ran = 0;

  void Push(std::function<void()> w) {
    {
      std::lock_guard lock(mutex);
      if (stopped) return;
      work.push_back(std::move(w));
      // Started under the mutex, so two concurrent pushes cannot both create a thread. The
      // captured pointer keeps the Worker alive until Run returns, even after a detach.
      if (!thread.joinable()) thread = std::thread([self = shared_from_this()] { self->Run(); });
    }
    wake.notify_one();
  }

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopped || !work.empty(); });
      if (stopped) return;
      auto w = std::move(work.front());
      work.pop_front();
      // Set before unlocking: the deque may already be empty here, and DrainWorker must not take
      // that for idle.
      running = true;
      lock.unlock();
      try {
        w();
      } catch (const std::exception& e) {
        engine::Log::Error(std::string("ads: exception in an answer on the worker: ") + e.what());
      } catch (...) {
        engine::Log::Error("ads: exception in an answer on the worker");
      }
      w = nullptr;  // what the answer held goes on this thread, outside the lock
      lock.lock();
      running = false;
      ++ran;
      idle.notify_all();
    }
  }
};

Dispatcher::Dispatcher(engine::MainThreadQueue& mainLoop)
    : mainLoop_(mainLoop), worker_(std::make_shared<Worker>()) {}

Dispatcher::~Dispatcher() { Shutdown(); }

void Dispatcher::Deliver(const Timing& timing, std::function<void()> work) {
  if (timing.IsNever()) return;
  switch (timing.delivery) {
    case Delivery::CallerStack:
      work();
      return;
    case Delivery::MainLoop:
      // At least one hop, so a main-loop timing of 0 frames still arrives with the next drain.
      Hop(worker_, mainLoop_, std::max(timing.frames, 1), false, std::move(work));
      return;
    case Delivery::WorkerThread:
      if (timing.frames == 0) {
        worker_->Push(std::move(work));
      } else {
        Hop(worker_, mainLoop_, timing.frames, true, std::move(work));
      }
      return;
  }
}

int Dispatcher::DrainWorker() {
  std::unique_lock lock(worker_->mutex);
  // Stopping also ends the wait, since dropped work would never be counted.
  worker_->idle.wait(lock, [this] { return worker_->stopped || (worker_->work.empty() && !worker_->running); });
  return worker_->ran;
}

void Dispatcher::Hop(std::weak_ptr<Worker> worker, engine::MainThreadQueue& queue, int frames, bool toWorker,
                     std::function<void()> work) {
  // Work posted while the queue drains waits for the next drain, so each hop is one frame.
  queue.Post([worker = std::move(worker), &queue, frames, toWorker, work = std::move(work)]() mutable {
    auto alive = worker.lock();
    if (!alive) return;
    {
      std::lock_guard lock(alive->mutex);
      if (alive->stopped) return;
    }
    // With frames = 3 the posts carry 3, 2 and 1, and the third one delivers. The lock above is
    // already released, because Push takes the same mutex.
    if (frames > 1) {
      Hop(std::move(worker), queue, frames - 1, toWorker, std::move(work));
    } else if (toWorker) {
      alive->Push(std::move(work));
    } else {
      work();
    }
  });
}

void Dispatcher::Shutdown() {
  std::deque<std::function<void()>> dropped;
  std::thread thread;
  {
    std::lock_guard lock(worker_->mutex);
    worker_->stopped = true;
    // Swapped out so that the dropped answers are destroyed after the lock is released. A second
    // call finds no joinable thread and nothing to drop.
    dropped.swap(worker_->work);
    thread = std::move(worker_->thread);
  }
  worker_->wake.notify_all();
  worker_->idle.notify_all();
  if (thread.joinable()) {
    if (thread.get_id() == std::this_thread::get_id()) {
      thread.detach();  // shut down from one of its own answers: it returns once that ends
    } else {
      thread.join();
    }
  }
}

}  // namespace ads
