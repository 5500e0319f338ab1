#include "Platform/Engine/Log.h"

#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {

namespace {

struct SinkEntry {
  Log::Sink sink;
  int calls = 0;  // threads inside the sink right now
};

struct LogRegistry {
  std::mutex mutex;
  std::condition_variable callEnded;
  std::shared_ptr<SinkEntry> sink;
};

LogRegistry& Registry() {
  static LogRegistry registry;
  return registry;
}

// The sink this thread is running, so that a line the sink itself logs does not re-enter it.
thread_local const SinkEntry* tInsideSink = nullptr;

class SinkCall {
 public:
  SinkCall(LogRegistry& registry, SinkEntry& entry) : registry_(registry), entry_(entry) { tInsideSink = &entry; }
  ~SinkCall() {
    tInsideSink = nullptr;
    std::lock_guard lock(registry_.mutex);
    --entry_.calls;
    registry_.callEnded.notify_all();
  }
  SinkCall(const SinkCall&) = delete;
  SinkCall& operator=(const SinkCall&) = delete;

 private:
  LogRegistry& registry_;
  SinkEntry& entry_;
};

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void WriteToStderr(LogLevel level, std::string_view message) {
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  auto& r = Registry();
  std::shared_ptr<SinkEntry> entry;
  {
    std::lock_guard lock(r.mutex);
    if (!tInsideSink && r.sink) {
      entry = r.sink;
      ++entry->calls;
    }
  }
  if (!entry) {
    WriteToStderr(level, message);
    return;
  }
  // Outside the lock: the sink may log, take its own locks or wait on another thread that logs.
  SinkCall call(r, *entry);
  entry->sink(level, message);
}

Log::Sink Log::SetSink(Sink sink) {
  auto& r = Registry();
  std::shared_ptr<SinkEntry> next;
  if (sink) next = std::make_shared<SinkEntry>(SinkEntry{std::move(sink), 0});
  std::unique_lock lock(r.mutex);
  std::shared_ptr<SinkEntry> old = std::exchange(r.sink, std::move(next));
  if (!old) return {};
  // The old sink may belong to an object that goes next (a capture): no other thread may
  // still be inside it. A sink that swaps itself keeps running, so it gets a copy.
  const bool ownCall = tInsideSink == old.get();
  r.callEnded.wait(lock, [&] { return old->calls == (ownCall ? 1 : 0); });
  return ownCall ? old->sink : std::move(old->sink);
}

}  // namespace engine
