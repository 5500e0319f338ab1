/*
 * Turns each event into one JSON line and appends it to the file, opening and closing the file
 * every time. Record makes the folder, Line builds the text, and Append writes it and reports
 * success, which drives the failing_ flag.
 */
#include "Platform/Analytics/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Log.h"

namespace analytics {

namespace {

std::string UtcText(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  int millis = static_cast<int>(ms % 1000);
  // Division truncates toward zero, so times before 1970 need a borrow: -1 ms gives 0 s and -1 ms,
  // corrected to -1 s and 999 ms, or 23:59:59.999 on the day before the epoch.
  if (millis < 0) {
    millis += 1000;
    --seconds;
  }
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, millis);
  return text;
}

}  // namespace

// Private to the user like the record: created 0600, an older file's wider mode taken back.
bool JsonLinesAnalytics::Append(const std::string& text) const {
  // O_NOFOLLOW makes the open fail when the file's own name is a symbolic link.
  const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return false;
  bool ok = ::fchmod(fd, 0600) == 0;
  const char* p = text.data();
  size_t left = text.size();
  // A write may take only part of the text, so the rest is retried. An interrupted call wrote
  // nothing and is repeated; other errors end the loop.
  while (ok && left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      ok = errno == EINTR;
      continue;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // close comes first in the condition so the descriptor is released even after a failed write.
  return ::close(fd) == 0 && ok;
}

JsonLinesAnalytics::JsonLinesAnalytics(engine::MainThreadQueue& mainLoop, std::filesystem::path file, Clock clock)
    : AnalyticsService(mainLoop, std::move(clock)), file_(std::move(file)) {}

std::filesystem::path JsonLinesAnalytics::DefaultFile(const std::filesystem::path& dataDir) {
  return dataDir / "Analytics" / "events.jsonl";
}

std::string JsonLinesAnalytics::Line(const AnalyticsEvent& event) {
  nlohmann::ordered_json line;
  line["event"] = event.name;
  line["parameter"] = event.parameter;
  std::visit([&](const auto& v) { line["value"] = v; }, event.value);
  line["time"] = UtcText(event.time);
  // Texts come from content; a stray invalid byte becomes U+FFFD rather than an exception.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalytics::Record(const AnalyticsEvent& event) {
  // The folder error isn't examined: if the folder is missing, the open in Append fails and is
  // reported there.
  std::error_code ec;
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  const bool failed = !Append(Line(event) + '\n');
  if (failed && !failing_) engine::Log::Error("analytics: cannot append to " + file_.string() + "; events are dropped");
  failing_ = failed;
}

}  // namespace analytics
