#include "Platform/Engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {

namespace {

struct LogRegistry {
  std::mutex mutex;
  Log::Sink sink;
};

LogRegistry& Registry() {
  static LogRegistry registry;
  return registry;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
  auto& r = Registry();
  std::lock_guard lock(r.mutex);
  if (r.sink) {
    r.sink(level, message);
  } else {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
  }
}

Log::Sink Log::SetSink(Sink sink) {
  auto& r = Registry();
  std::lock_guard lock(r.mutex);
  std::swap(r.sink, sink);
  return sink;
}

}  // namespace engine
