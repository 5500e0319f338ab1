#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "Platform/Analytics/AnalyticsService.h"

namespace analytics {

// Appends each event to a file as one JSON object per line, keys in this order:
//   {"event":"game","parameter":"angry_count","value":1,"time":"2026-12-27T16:57:52.123Z"}
// A text value is a JSON string, an integer a JSON number; the time is UTC. Missing folders are
// made; the file is the user's alone (0600), and is appended to only while it is a regular file
// (opened without blocking). A line that would take the file past maxFileSize first moves it to
// "<file>.1", over the older one, so years of play keep at most twice that. A write that fails
// is logged once until one succeeds again; the event is dropped.
class JsonLinesAnalytics : public AnalyticsService {
 public:
  static constexpr size_t kMaxFileSize = size_t{4} << 20;

  JsonLinesAnalytics(engine::MainThreadQueue& mainLoop, std::filesystem::path file, Clock clock = {},
                     size_t maxFileSize = kMaxFileSize);

  // Where the game keeps its events: <data dir>/Analytics/events.jsonl.
  static std::filesystem::path DefaultFile(const std::filesystem::path& dataDir);
  const std::filesystem::path& File() const { return file_; }
  // The line an event is written as, without its newline.
  static std::string Line(const AnalyticsEvent& event);

 protected:
  void Record(const AnalyticsEvent& event) override;

 private:
  void RotateBefore(size_t adding) const;
  std::filesystem::path file_;
  size_t maxFileSize_;
  bool failing_ = false;
};

}  // namespace analytics
