#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's debug log. One process-wide sink (the engine's own registry); tests swap it
// with LogCapture. Writing is thread-safe, since service callbacks may log from other threads.
// The sink runs outside the log's lock, on the writing thread, so several threads may be inside
// it at once; a line the sink logs itself goes to stderr instead of back into the sink.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Returns the previous sink once no other thread is inside it; an empty sink restores the
  // default (stderr).
  static Sink SetSink(Sink sink);
};

}  // namespace engine
