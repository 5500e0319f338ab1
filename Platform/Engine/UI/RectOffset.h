#pragma once

#include "Platform/Engine/Objects/FieldTable.h"

namespace engine {

// Insets from the four edges of a rect, in canvas units; written [left, right, top, bottom].
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  // In float: two insets near the int limits would overflow an int sum.
  float Horizontal() const { return static_cast<float>(left) + static_cast<float>(right); }
  float Vertical() const { return static_cast<float>(top) + static_cast<float>(bottom); }
  constexpr bool operator==(const RectOffset&) const = default;
};

template <>
struct FieldTraits<RectOffset> {
  static bool Read(RectOffset& out, const nlohmann::json& j, const FieldReader&) {
    if (!j.is_array() || j.size() != 4) return false;
    for (const auto& e : j) {
      if (!e.is_number_integer()) return false;
    }
    out = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
    return true;
  }
  static RectOffset Remap(const RectOffset& v, const FieldRemap&) { return v; }
};

}  // namespace engine
