/*
 * Installs itself as the log's sink, copies the lines it receives, and puts the previous sink back
 * when destroyed.
 */
#include "Platform/Engine/LogCapture.h"

#include <cstdio>

namespace engine {

LogCapture::LogCapture(bool echo) {
  previous_ = Log::SetSink([this, echo](LogLevel level, std::string_view text) {
    if (echo) std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    // The log calls its sink without holding its own lock, so several threads can arrive here at
    // once.
    std::lock_guard lock(mutex_);
    lines_.push_back({level, std::string(text)});
  });
}

// SetSink waits until no other thread is inside the lambda, which uses members about to be
// destroyed.
LogCapture::~LogCapture() { Log::SetSink(std::move(previous_)); }

std::vector<LogCapture::Line> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

int LogCapture::Count(const std::string& fragment) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  // The comparison adds 0 or 1, so a line counts once however often the fragment occurs.
  for (const auto& l : lines_) n += l.text.find(fragment) != std::string::npos;
  return n;
}

int LogCapture::Count(LogLevel level) const {
  std::lock_guard lock(mutex_);
  int n = 0;
  for (const auto& l : lines_) n += l.level == level;
  return n;
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
