/*
 * Asks the current engine's device to open the link; false without an engine.
 */
#include "Application/Scripts/System/Utility/URL.h"

#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"

bool URL::Open(std::string_view url_) {
  auto* e = engine::Engine::CurrentOrNull();
  return e && e->GetDevice().OpenUrl(url_);
}
