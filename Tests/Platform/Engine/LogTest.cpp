#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Engine/Log.h"

namespace {

using engine::Log;
using engine::LogLevel;
using Lines = std::vector<std::string>;

// Lines a sink saw, from any thread.
struct Seen {
  void Add(std::string_view text) {
    std::lock_guard lock(mutex);
    lines.emplace_back(text);
  }
  Lines Get() {
    std::lock_guard lock(mutex);
    return lines;
  }
  std::mutex mutex;
  Lines lines;
};

void WaitFor(const std::atomic<bool>& flag) {
  while (!flag) std::this_thread::yield();
}

TEST(LogTest, ASinkThatLogsSendsItsOwnLineToStderr) {
  Seen seen;
  testing::internal::CaptureStderr();
  Log::Sink previous = Log::SetSink([&seen](LogLevel, std::string_view text) {
    seen.Add(text);
    Log::Warning("the sink saw a line");
  });
  Log::Info("hello");
  Log::Info("again");
  Log::SetSink(std::move(previous));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] the sink saw a line\n[warning] the sink saw a line\n");
  EXPECT_EQ(seen.Get(), (Lines{"hello", "again"}));
}

TEST(LogTest, ASinkWaitingForALockHeldByAnotherLoggingThreadDoesNotBlockThatThread) {
  // The sink takes the game's lock for the worker's line while this thread, holding that lock,
  // logs too: with the sink called under the log's own lock the two would wait for each other.
  Seen seen;
  std::mutex gameLock;
  std::atomic<bool> workerInSink = false;
  Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view text) {
    if (text == "worker") {
      workerInSink = true;
      std::lock_guard lock(gameLock);
    }
    seen.Add(text);
  });
  {
    std::unique_lock hold(gameLock);
    std::thread worker([] { Log::Info("worker"); });
    WaitFor(workerInSink);
    Log::Info("main");
    hold.unlock();
    worker.join();
  }
  Log::SetSink(std::move(previous));
  EXPECT_EQ(seen.Get(), (Lines{"main", "worker"}));
}

TEST(LogTest, SwappingTheSinkWaitsForALineInFlightOnAnotherThread) {
  // A capture going away swaps its sink out: it must not be called after that returns.
  Seen seen;
  std::atomic<bool> inSink = false, release = false, swapped = false, nextInPlace = false;
  Log::Sink previous = Log::SetSink([&](LogLevel, std::string_view text) {
    if (text != "in flight") return;
    inSink = true;
    WaitFor(release);
    seen.Add(text);
  });
  std::thread worker([] { Log::Info("in flight"); });
  WaitFor(inSink);
  std::thread swapper([&] {
    Log::SetSink([&](LogLevel, std::string_view text) {
      if (text == "probe") nextInPlace = true;
    });
    seen.Add("swapped");
    swapped = true;
  });
  // Lines reach the next sink once the swap has begun; it cannot end while the line is in flight.
  while (!nextInPlace) Log::Info("probe");
  EXPECT_FALSE(swapped);
  release = true;
  worker.join();
  swapper.join();
  EXPECT_TRUE(swapped);
  EXPECT_EQ(seen.Get(), (Lines{"in flight", "swapped"}));
  Log::SetSink(std::move(previous));
}

}  // namespace
