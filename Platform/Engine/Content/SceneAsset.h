#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Engine/Content/Asset.h"

namespace engine {

class ContentStore;

// An engine scene: {"kind": "scene", "roots": [<object>...]} at Content/Scene/<Name>.json.
// Objects are written as in templates; references use paths whose first name is a root's.
class SceneAsset : public Asset {
 public:
  static constexpr std::string_view kExtension = ".json";
  SceneAsset();
  ~SceneAsset() override;

  static std::shared_ptr<SceneAsset> LoadFile(const std::filesystem::path& file, ContentStore& store, std::string& error);

  const nlohmann::json& Roots() const { return *roots_; }
  const std::string& File() const { return file_; }

 private:
  std::unique_ptr<nlohmann::json> roots_;  // never none
  std::string file_;
};

}  // namespace engine
