#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Engine/Animation/AnimationCurve.h"
#include "Platform/Engine/Content/Asset.h"

namespace engine {

class ContentStore;
class Object;

// An animation clip: {"kind": "clip", "name": <text>, "length": <seconds>, "loop": <bool>,
//   "curves": [<curve>...], "events": [{"time": <seconds>, "name": <text>}...]}
// at Content/Animator/<path>.json, or written inline in a controller (without "kind").
// Curves are documented in AnimationCurve.h. "name" defaults to the file's (or the inline
// clip's state's) name; "length" to the last key or event time. A clip of length zero is
// reported once at load and every play of it completes at once.
class AnimationClip : public Asset {
 public:
  struct Event {
    float time = 0;
    std::string name;
  };

  static constexpr std::string_view kExtension = ".json";
  static std::shared_ptr<AnimationClip> LoadFile(const std::filesystem::path& file, ContentStore& store, std::string& error);
  // `where` names the clip in messages (file and state).
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string defaultName,
                                                 const std::string& where, std::string& error);

  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  bool Loop() const { return loop_; }
  const std::vector<AnimationCurve>& Curves() const { return curves_; }
  const std::vector<Event>& Events() const { return events_; }

  // Sets every animated property below root to its value at `seconds`.
  void Sample(Object& root, float seconds) const;
  // Appends the names of the events with from < time <= to, or from <= time <= to.
  void EventsBetween(float from, float to, bool includeFrom, std::vector<std::string>& out) const;

 private:
  // Logs a content fault found while sampling once per clip, however many objects use it.
  void ReportOnce(const std::string& key, const std::string& message) const;

  std::string name_;
  float length_ = 0;
  bool loop_ = false;
  std::vector<AnimationCurve> curves_;
  std::vector<Event> events_;
  std::string where_;
  mutable std::set<std::string> reported_;
};

}  // namespace engine
