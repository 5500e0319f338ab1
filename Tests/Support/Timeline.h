#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace testing_support {

// What happened in which frame: "3 load done". Tests compare whole timelines, so a change
// in the order of events shows up as one readable diff.
class Timeline {
 public:
  explicit Timeline(const engine::Engine& engine) : engine_(engine) {}
  void Add(const std::string& event);
  const std::vector<std::string>& Events() const { return events_; }
  void Clear() { events_.clear(); }

 private:
  const engine::Engine& engine_;
  std::vector<std::string> events_;
};

}  // namespace testing_support
