/*
 * Loads a scene by reading its JSON and moving the "roots" array into a new asset; a missing or
 * non-array value gives null and an error.
 */
#include "Platform/Engine/Content/SceneAsset.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/JsonFile.h"

namespace engine {

SceneAsset::SceneAsset() : roots_(std::make_unique<nlohmann::json>()) {}

// Defined here because destroying roots_ needs the complete json type, which the header only
// forward-declares.
SceneAsset::~SceneAsset() = default;

std::shared_ptr<SceneAsset> SceneAsset::LoadFile(const std::filesystem::path& file, ContentStore&, std::string& error) {
  auto json = JsonFile::Read(file, "scene", error);
  if (!json) return nullptr;
  auto roots = json->find("roots");
  if (roots == json->end() || !roots->is_array()) {
    error = file.string() + ": a scene needs a \"roots\" array";
    return nullptr;
  }
  auto s = std::make_shared<SceneAsset>();
  *s->roots_ = std::move(*roots);
  s->file_ = file.string();
  return s;
}

}  // namespace engine
