#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vec2.h"
#include "Platform/Engine/Math/Vec3.h"

namespace engine {

// The maths values of content JSON. Each gives false, and leaves out as it was, for a value of
// the wrong shape.
// [x, y]
bool ReadVec2(Vec2& out, const nlohmann::json& j);
// [x, y] or [x, y, z]
bool ReadVec3(Vec3& out, const nlohmann::json& j);
// [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
bool ReadColor(Color& out, const nlohmann::json& j);

}  // namespace engine
