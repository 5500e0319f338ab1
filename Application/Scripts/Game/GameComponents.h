#pragma once

#include "Platform/Engine/Objects/ComponentRegistry.h"

// Registers every component class of the game, so templates and AddComponent find them by name.
void RegisterGameComponents(engine::ComponentRegistry& registry);
