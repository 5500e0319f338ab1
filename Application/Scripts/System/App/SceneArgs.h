#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

// The argument map one screen hands the next: text keys to values of any kind. A change
// without a map carries none (std::nullopt).
using SceneArgs = std::map<std::string, std::any>;
using OptionalSceneArgs = std::optional<SceneArgs>;
