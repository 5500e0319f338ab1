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

// Read in RectOffset.cpp, so that the header needs no JSON library.
template <>
struct FieldTraits<RectOffset> {
  static bool Read(RectOffset& out, const nlohmann::json& j, const FieldReader&);
  static RectOffset Remap(const RectOffset& v, const FieldRemap&) { return v; }
};

}  // namespace engine
