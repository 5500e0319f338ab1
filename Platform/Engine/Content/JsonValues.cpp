/*
 * Turns JSON values into vectors and colours, checking the whole shape first and writing out only
 * once it fits, so a caller can pass in a default.
 */
#include "Platform/Engine/Content/JsonValues.h"

#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool Numbers(const nlohmann::json& j, size_t min, size_t max) {
  if (!j.is_array() || j.size() < min || j.size() > max) return false;
  for (const auto& e : j) {
    if (!e.is_number()) return false;
  }
  return true;
}

}  // namespace

bool ReadVec2(Vec2& out, const nlohmann::json& j) {
  if (!Numbers(j, 2, 2)) return false;
  out = {j[0].get<float>(), j[1].get<float>()};
  return true;
}

bool ReadVec3(Vec3& out, const nlohmann::json& j) {
  if (!Numbers(j, 2, 3)) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
  return true;
}

bool ReadColor(Color& out, const nlohmann::json& j) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    // strtoul would take signs and spaces, so each digit is checked first; the cast is needed
    // because isxdigit is undefined for a negative char.
    for (size_t i = 1; i < s.size(); ++i) {
      if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    }
    // For "#FF8000" the pairs at 1, 3 and 5 give 255, 128 and 0, so about 1, 0.5 and 0, with alpha
    // 1.
    auto channel = [&](size_t at) { return static_cast<float>(std::strtoul(s.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
    out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    return true;
  }
  if (!Numbers(j, 3, 4)) return false;
  out = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() > 3 ? j[3].get<float>() : 1.0f};
  return true;
}

}  // namespace engine
