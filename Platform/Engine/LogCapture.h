#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Platform/Engine/Log.h"

namespace engine {

// Collects log lines while it lives; used by tests to check what was reported.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };

  explicit LogCapture(bool echo = false);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Line> Lines() const;
  // Lines whose text contains the fragment.
  int Count(const std::string& fragment) const;
  int Count(LogLevel level) const;
  void Clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  Log::Sink previous_;
};

}  // namespace engine
