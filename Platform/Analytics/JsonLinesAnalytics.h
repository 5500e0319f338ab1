#pragma once

#include <filesystem>
#include <string>

#include "Platform/Analytics/AnalyticsService.h"

namespace analytics {

// Appends each event to a file as one JSON object per line, keys in this order:
//   {"event":"game","parameter":"angry_count","value":1,"time":"2026-12-27T16:57:52.123Z"}
// A text value is a JSON string, an integer a JSON number; the time is UTC. Missing folders are
// made; the file is the user's alone (0600). A write that fails is logged once until one
// succeeds again; the event is dropped.
class JsonLinesAnalytics : public AnalyticsService {
 public:
  JsonLinesAnalytics(engine::MainThreadQueue& mainLoop, std::filesystem::path file, Clock clock = {});

  // Where the game keeps its events: <data dir>/Analytics/events.jsonl.
  static std::filesystem::path DefaultFile(const std::filesystem::path& dataDir);
  const std::filesystem::path& File() const { return file_; }
  // The line an event is written as, without its newline.
  static std::string Line(const AnalyticsEvent& event);

 protected:
  void Record(const AnalyticsEvent& event) override;

 private:
  bool Append(const std::string& text) const;
  std::filesystem::path file_;
  bool failing_ = false;
};

}  // namespace analytics
