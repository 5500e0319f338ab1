/*
 * Builds a clip from JSON, then samples it onto an object tree and finds the events a stretch of
 * time passes. Loading checks the fields it reads and stops at the first malformed one, returning
 * null with the reason in error. Sampling instead carries on past a curve it cannot apply and logs
 * the fault once. The events are sorted at load, which the length check and EventsBetween rely on.
 */
#include "Platform/Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/JsonFile.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& file, ContentStore&, std::string& error) {
  auto json = JsonFile::Read(file, "clip", error);
  if (!json) return nullptr;
  return FromJson(*json, file.stem().string(), file.string(), error);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string defaultName,
                                                       const std::string& where, std::string& error) {
  if (!json.is_object()) {
    error = where + ": a clip is not a JSON object";
    return nullptr;
  }
  auto clip = std::make_shared<AnimationClip>();
  clip->where_ = where;
  clip->name_ = std::move(defaultName);
  if (auto it = json.find("name"); it != json.end()) {
    if (!it->is_string()) {
      error = where + ": a clip's \"name\" is not text";
      return nullptr;
    }
    clip->name_ = it->get<std::string>();
  }
  if (auto it = json.find("loop"); it != json.end()) {
    if (!it->is_boolean()) {
      error = where + ": \"loop\" is not true or false";
      return nullptr;
    }
    clip->loop_ = it->get<bool>();
  }
  // Latest curve end or event time so far; it becomes the length unless the file gives one.
  float end = 0;
  if (auto it = json.find("curves"); it != json.end()) {
    if (!it->is_array()) {
      error = where + ": \"curves\" is not a list";
      return nullptr;
    }
    for (const auto& c : *it) {
      std::string why;
      auto curve = AnimationCurve::Read(c, why);
      if (!curve) {
        error = where + ": " + why;
        return nullptr;
      }
      end = std::max(end, curve->EndTime());
      clip->curves_.push_back(std::move(*curve));
    }
  }
  if (auto it = json.find("events"); it != json.end()) {
    if (!it->is_array()) {
      error = where + ": \"events\" is not a list";
      return nullptr;
    }
    for (const auto& e : *it) {
      auto time = e.is_object() ? e.find("time") : e.end();
      auto name = e.is_object() ? e.find("name") : e.end();
      if (!e.is_object() || time == e.end() || !time->is_number() || !std::isfinite(time->get<double>()) ||
          time->get<float>() < 0 || name == e.end() || !name->is_string()) {
        error = where + ": an event is not {\"time\": <seconds >= 0>, \"name\": <text>}";
        return nullptr;
      }
      clip->events_.push_back({time->get<float>(), name->get<std::string>()});
      end = std::max(end, clip->events_.back().time);
    }
    // Stable, so events at the same time keep their order in the file.
    std::stable_sort(clip->events_.begin(), clip->events_.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  }
  clip->length_ = end;
  if (auto it = json.find("length"); it != json.end()) {
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<float>() < 0) {
      error = where + ": \"length\" is not a number of seconds >= 0";
      return nullptr;
    }
    clip->length_ = it->get<float>();
    // The last event is the latest after sorting. With events at 0.2 and 0.8, a length of 0.6 is
    // refused and 0.8 is accepted. Curves are not checked, so their keys may lie past the end.
    if (!clip->events_.empty() && clip->events_.back().time > clip->length_) {
      error = where + ": an event lies after the clip's end";
      return nullptr;
    }
  }
  // A zero length leaves no period to repeat, so loop is turned off whatever the file said. The
  // clip still loads.
  if (clip->length_ <= 0) {
    clip->loop_ = false;
    Log::Error(where + ": clip \"" + clip->name_ + "\" has length 0; its plays complete at once");
  }
  return clip;
}

void AnimationClip::Sample(Object& root, float seconds) const {
  for (const auto& curve : curves_) {
    Object* target = root.Find(curve.Path());
    if (!target) {
      // The key carries the fault's type and the path but not the root, so the same missing path
      // under a second object stays silent, while a colour fault on that path is still logged.
      ReportOnce("path " + curve.Path(), "no object \"" + curve.Path() + "\" below " + root.Path() + " for clip \"" + name_ + "\"");
      continue;
    }
    if (!curve.Apply(*target, seconds)) {
      ReportOnce("colour " + curve.Path(), target->Path() + " has no colour for clip \"" + name_ + "\" to animate" +
                 (curve.ComponentType().empty() ? "" : " (" + curve.ComponentType() + ")"));
    }
  }
}

// The start is normally excluded so that consecutive steps report an event once: one at 0.5 falls
// in (0, 0.5] and not in (0.5, 1]. includeFrom admits an event exactly at the start, such as one
// at time 0. Names come out in time order. If from is greater than to nothing matches, so a step
// that wraps round a loop must be split into two calls.
void AnimationClip::EventsBetween(float from, float to, bool includeFrom, std::vector<std::string>& out) const {
  for (const auto& e : events_) {
    if ((e.time > from || (includeFrom && e.time == from)) && e.time <= to) out.push_back(e.name);
  }
}

void AnimationClip::ReportOnce(const std::string& key, const std::string& message) const {
  // insert yields true only for a key not seen before on this clip.
  if (reported_.insert(key).second) Log::Error(where_ + ": " + message);
}

}  // namespace engine
