/*
 * Prefixes each event with the engine's frame count when it is added.
 */
#include "Tests/Support/Timeline.h"

#include "Platform/Engine/Engine.h"

namespace testing_support {

void Timeline::Add(const std::string& event) { events_.push_back(std::to_string(engine_.FrameCount()) + " " + event); }

}  // namespace testing_support
