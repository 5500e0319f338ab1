/*
 * Reads the keys of one animated property from JSON, works out its value at a given time and sets
 * it on an object. Read checks the keys once, and Evaluate relies on the result: at least one key,
 * in time order. Every value travels as four floats whatever the property is, so ReadValue, which
 * fills them, and Apply, which unpacks them, must agree on the layout.
 */
#include "Platform/Engine/Animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Animation/Colorable.h"
#include "Platform/Engine/Content/JsonValues.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

namespace {

struct PropertyName {
  std::string_view name;
  AnimationCurve::Property property;
};

// Names are matched exactly, case included. A property added here also needs a case in Apply, and
// one in ReadValue unless its value is a single number.
constexpr PropertyName kProperties[] = {
    {"position", AnimationCurve::Property::Position}, {"position.x", AnimationCurve::Property::PositionX},
    {"position.y", AnimationCurve::Property::PositionY}, {"scale", AnimationCurve::Property::Scale},
    {"scale.x", AnimationCurve::Property::ScaleX},     {"scale.y", AnimationCurve::Property::ScaleY},
    {"rotation", AnimationCurve::Property::Rotation},  {"color", AnimationCurve::Property::Color},
    {"alpha", AnimationCurve::Property::Alpha},        {"active", AnimationCurve::Property::Active},
};

// The type test comes first because get<double> throws on a value that is not a number.
bool Finite(const nlohmann::json& j) { return j.is_number() && std::isfinite(j.get<double>()); }

// Position and scale fill the first two floats, color all four, and everything else only the
// first. On false, out is left untouched.
bool ReadValue(AnimationCurve::Property property, const nlohmann::json& j, AnimationCurve::Value& out) {
  using P = AnimationCurve::Property;
  switch (property) {
    case P::Position:
    case P::Scale: {
      Vec2 v;
      if (!ReadVec2(v, j) || !std::isfinite(v.x) || !std::isfinite(v.y)) return false;
      out = {v.x, v.y, 0, 0};
      return true;
    }
    case P::Color: {
      Color c;
      if (!ReadColor(c, j)) return false;
      out = {c.r, c.g, c.b, c.a};
      return true;
    }
    case P::Active:
      if (!j.is_boolean()) return false;
      out = {j.get<bool>() ? 1.0f : 0.0f, 0, 0, 0};
      return true;
    default:
      if (!Finite(j)) return false;
      out = {j.get<float>(), 0, 0, 0};
      return true;
  }
}

// Returns the first live component, in component order, that can be colored. An empty type accepts
// any component; otherwise the type name must match exactly, and a match that is not a Colorable
// is passed over.
Colorable* FindColorable(Object& target, const std::string& type) {
  for (size_t i = 0; i < target.ComponentCount(); ++i) {
    Component* c = target.ComponentAt(i);
    if (!c->IsAlive() || (!type.empty() && c->TypeName() != type)) continue;
    if (auto* colorable = dynamic_cast<Colorable*>(c)) return colorable;
  }
  return nullptr;
}

}  // namespace

// Stops at the first fault with nullopt and a message in error; on success error is not written.
std::optional<AnimationCurve> AnimationCurve::Read(const nlohmann::json& json, std::string& error) {
  if (!json.is_object()) {
    error = "a curve is not a JSON object";
    return std::nullopt;
  }
  AnimationCurve curve;
  if (auto it = json.find("path"); it != json.end()) {
    if (!it->is_string()) {
      error = "a curve's \"path\" is not text";
      return std::nullopt;
    }
    curve.path_ = it->get<std::string>();
  }
  auto property = json.find("property");
  if (property == json.end() || !property->is_string()) {
    error = "a curve without a \"property\"";
    return std::nullopt;
  }
  const auto& name = property->get_ref<const std::string&>();
  auto known = std::find_if(std::begin(kProperties), std::end(kProperties), [&](const auto& p) { return p.name == name; });
  if (known == std::end(kProperties)) {
    error = "unknown curve property \"" + name + "\"";
    return std::nullopt;
  }
  curve.property_ = known->property;
  // Built once path and property are known, so that the later messages can name the curve.
  const std::string where = "curve \"" + curve.path_ + "\" " + name + ": ";
  if (auto it = json.find("component"); it != json.end()) {
    if (!it->is_string()) {
      error = where + "\"component\" is not text";
      return std::nullopt;
    }
    curve.component_ = it->get<std::string>();
  }
  // An active curve steps by default, and an explicit "linear" below does not reset this, so it
  // never blends.
  curve.step_ = curve.property_ == Property::Active;
  if (auto it = json.find("interpolation"); it != json.end()) {
    // Compared as JSON values, so an interpolation that is not text equals neither name and ends
    // in the error.
    if (*it == "step") {
      curve.step_ = true;
    } else if (*it != "linear") {
      error = where + "\"interpolation\" is neither \"linear\" nor \"step\"";
      return std::nullopt;
    }
  }
  auto keys = json.find("keys");
  if (keys == json.end() || !keys->is_array() || keys->empty()) {
    error = where + "needs at least one key";
    return std::nullopt;
  }
  for (const auto& k : *keys) {
    Key key;
    // The order matters: the size and elements are read only once k is known to be an array, and
    // the time only once it is known to be a number.
    if (!k.is_array() || k.size() != 2 || !Finite(k[0]) || k[0].get<float>() < 0) {
      error = where + "a key is not [time >= 0, value]";
      return std::nullopt;
    }
    key.time = k[0].get<float>();
    if (!ReadValue(curve.property_, k[1], key.value)) {
      error = where + "the key at " + k[0].dump() + " has a value of the wrong kind";
      return std::nullopt;
    }
    // Equal times are allowed and make a jump: with keys [1, 0] and [1, 5] a linear curve heads
    // for 0 before second 1 and gives 5 from second 1 on.
    if (!curve.keys_.empty() && key.time < curve.keys_.back().time) {
      error = where + "keys are not in time order";
      return std::nullopt;
    }
    curve.keys_.push_back(key);
  }
  return curve;
}

AnimationCurve::Value AnimationCurve::Evaluate(float seconds) const {
  // Finds the first key strictly later than seconds, so a time that falls exactly on a key takes
  // that key's value. Times before the first key or from the last one on are held at that end's
  // value.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), seconds, [](float t, const Key& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Key& a = *(next - 1);
  const Key& b = *next;
  if (step_) return a.value;
  // The divisor is above zero even with duplicate times, because a.time <= seconds < b.time. Keys
  // [0, 10] and [2, 20] at 0.5 s give f = 0.25 and a value of 12.5.
  const float f = (seconds - a.time) / (b.time - a.time);
  Value out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = a.value[i] + (b.value[i] - a.value[i]) * f;
  return out;
}

bool AnimationCurve::Apply(Object& target, float seconds) const {
  const Value v = Evaluate(seconds);
  switch (property_) {
    case Property::Position: target.SetAnchoredPosition({v[0], v[1]}); break;
    // The single-axis cases read the other axis back from the target, so separate x and y curves
    // can drive one object without undoing each other.
    case Property::PositionX: target.SetAnchoredPosition({v[0], target.AnchoredPosition().y}); break;
    case Property::PositionY: target.SetAnchoredPosition({target.AnchoredPosition().x, v[0]}); break;
    case Property::Scale: target.SetLocalScale({v[0], v[1], target.LocalScale().z}); break;
    case Property::ScaleX: target.SetLocalScale({v[0], target.LocalScale().y, target.LocalScale().z}); break;
    case Property::ScaleY: target.SetLocalScale({target.LocalScale().x, v[0], target.LocalScale().z}); break;
    case Property::Rotation: {
      // Only z is animated; x and y keep their current angles.
      Vec3 r = target.LocalEulerAngles();
      r.z = v[0];
      target.SetLocalEulerAngles(r);
      break;
    }
    case Property::Color:
    case Property::Alpha: {
      Colorable* c = FindColorable(target, component_);
      // The one case that returns false: no live component matches, and nothing has been changed.
      if (!c) return false;
      Color color = c->GetColor();
      if (property_ == Property::Color) {
        color = {v[0], v[1], v[2], v[3]};
      } else {
        // Alpha keeps the current red, green and blue, so its result builds on a color curve
        // applied earlier.
        color.a = v[0];
      }
      c->SetColor(color);
      break;
    }
    // ReadValue stored the boolean as 1 or 0, and the threshold turns it back.
    case Property::Active: target.SetActive(v[0] >= 0.5f); break;
  }
  return true;
}

}  // namespace engine
