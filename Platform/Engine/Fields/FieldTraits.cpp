#include "Platform/Engine/Fields/FieldTraits.h"

namespace engine {

bool FieldTraits<RectOffset>::Read(RectOffset& out, const nlohmann::json& j, const FieldReader&) {
  if (!j.is_array() || j.size() != 4) return false;
  for (const auto& e : j) {
    if (!e.is_number_integer()) return false;
  }
  out = {j[0].get<int>(), j[1].get<int>(), j[2].get<int>(), j[3].get<int>()};
  return true;
}

}  // namespace engine
