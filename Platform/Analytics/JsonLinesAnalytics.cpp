/*
 * Turns each event into one line of JSON and appends it to the log file. Record drives the steps:
 * it makes the folder, builds the line, lets RotateBefore move a full file aside, then appends. A
 * failed move or append is only logged.
 */
#include "Platform/Analytics/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Device/RegularFile.h"
#include "Platform/Engine/Log.h"

namespace analytics {

namespace {

std::string UtcText(std::chrono::system_clock::time_point time) {
  using namespace std::chrono;
  const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count();
  std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  int millis = static_cast<int>(ms % 1000);
  // Division truncates towards zero, so a time before 1970 leaves a negative remainder: -1 ms
  // gives 0 s and -1 ms, corrected here to -1 s and 999 ms.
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

// Only a regular file is moved: whatever else is at the path is left for the append to refuse.
void JsonLinesAnalytics::RotateBefore(size_t adding) const {
  struct stat info{};
  if (::lstat(file_.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  // With a limit of 100, a 90-byte file takes a 10-byte line but is moved before an 11-byte one.
  // An empty file stays, so a line longer than the limit is still written.
  if (static_cast<unsigned long long>(info.st_size) + adding <= maxFileSize_ || info.st_size == 0) return;
  std::filesystem::path older = file_;
  older += ".1";
  // The rename replaces an existing ".1". If it fails, the file stays in place and the append goes
  // on past the limit.
  if (::rename(file_.c_str(), older.c_str()) != 0) {
    engine::Log::Warning("analytics: " + file_.string() + " not moved to " + older.string() + ": " + std::strerror(errno));
  }
}

JsonLinesAnalytics::JsonLinesAnalytics(engine::MainThreadQueue& mainLoop, std::filesystem::path file, Clock clock,
                                       size_t maxFileSize)
    : AnalyticsService(mainLoop, std::move(clock)), file_(std::move(file)), maxFileSize_(maxFileSize) {}

std::filesystem::path JsonLinesAnalytics::DefaultFile(const std::filesystem::path& dataDir) {
  return dataDir / "Analytics" / "events.jsonl";
}

std::string JsonLinesAnalytics::Line(const AnalyticsEvent& event) {
  // The ordered variant keeps keys in insertion order; the plain json type would sort them.
  nlohmann::ordered_json line;
  line["event"] = event.name;
  line["parameter"] = event.parameter;
  std::visit([&](const auto& v) { line["value"] = v; }, event.value);
  line["time"] = UtcText(event.time);
  // Texts come from content; a stray invalid byte becomes U+FFFD rather than an exception.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void JsonLinesAnalytics::Record(const AnalyticsEvent& event) {
  std::error_code ec;
  // The error code keeps this from throwing; whether the event got through is judged by the append
  // alone.
  if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
  const std::string line = Line(event) + '\n';
  RotateBefore(line.size());
  std::string error;
  const bool failed = engine::RegularFile::Append(file_, line, error) != engine::RegularFile::Result::Done;
  // Only the change from working to failing is logged: fail, fail, succeed, fail gives two
  // messages.
  if (failed && !failing_) engine::Log::Error("analytics: cannot append (" + error + "); events are dropped");
  failing_ = failed;
}

}  // namespace analytics
