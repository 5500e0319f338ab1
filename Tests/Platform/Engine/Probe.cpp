/*
 * Registers the members of two test types under string names, through chained calls that take
 * pointers to members; Badge uses a record table, Probe a field table.
 */
#include "Tests/Platform/Engine/Probe.h"

#include "Platform/Engine/Fields/FieldTraits.h"

namespace engine_test {

void Badge::Fields(engine::RecordTable<Badge>& t) { t.Field("icon", &Badge::icon).Field("count", &Badge::count); }

void Probe::Fields(engine::FieldTable& t) {
  t.Field("label", &Probe::label)
      .Field("value", &Probe::value)
      .Field("target", &Probe::target)
      .Field("peer", &Probe::peer)
      .Field("list", &Probe::list)
      .Field("data", &Probe::data)
      .Field("badge", &Probe::badge);
}

}  // namespace engine_test
