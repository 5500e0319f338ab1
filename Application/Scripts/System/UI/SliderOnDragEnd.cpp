/*
 * Registers the component's slider reference in the field table as "slider".
 */
#include "Application/Scripts/System/UI/SliderOnDragEnd.h"

#include "Platform/Engine/Fields/FieldTraits.h"

void SliderOnDragEnd::Fields(engine::FieldTable& t) { t.Field("slider", &SliderOnDragEnd::slider); }
