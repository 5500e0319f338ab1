/*
 * Exposes the canvas's sort order as the field "sortingOrder".
 */
#include "Platform/Engine/UI/Canvas.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace engine {

void Canvas::Fields(FieldTable& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

}  // namespace engine
