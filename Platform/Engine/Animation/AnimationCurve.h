#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Object;

// One animated property of one object at a path below the animated object ("" is the object
// itself). Written in a clip as
//   {"path": "Face", "property": "position", "keys": [[0, [0, 0]], [0.25, [0, 30]]],
//    "interpolation": "linear" | "step", "component": "Image"}
// Keys are [time in seconds, value], in time order. Properties and their values:
//   "position" [x, y] (anchored position), "position.x", "position.y" number;
//   "scale" [x, y], "scale.x", "scale.y" number; "rotation" number (z, degrees);
//   "color" [r, g, b, a] or "#RRGGBBAA", "alpha" number (of the first Colorable component,
//   or of the one whose type is "component"); "active" true/false (always steps).
// Values are linear between keys unless the curve steps; before the first key the first
// value holds, after the last key the last.
class AnimationCurve {
 public:
  enum class Property { Position, PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Color, Alpha, Active };
  using Value = std::array<float, 4>;
  struct Key {
    float time = 0;
    Value value{};
  };

  // Gives nothing and a one-line reason when the curve is malformed.
  static std::optional<AnimationCurve> Read(const nlohmann::json& json, std::string& error);

  const std::string& Path() const { return path_; }
  Property GetProperty() const { return property_; }
  const std::string& ComponentType() const { return component_; }
  bool Steps() const { return step_; }
  const std::vector<Key>& Keys() const { return keys_; }
  float EndTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  Value Evaluate(float seconds) const;
  // Writes the value at `seconds` to the target; false when the target lacks what the
  // property needs (a colour curve on an object without a Colorable component).
  bool Apply(Object& target, float seconds) const;

 private:
  std::string path_;
  Property property_ = Property::Position;
  std::string component_;
  bool step_ = false;
  std::vector<Key> keys_;
};

}  // namespace engine
