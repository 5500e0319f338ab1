/*
 * Exposes colour and raycast flag as fields shared by drawn components.
 */
#include "Platform/Engine/UI/Graphic.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace engine {

void Graphic::Fields(FieldTable& t) {
  t.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine
