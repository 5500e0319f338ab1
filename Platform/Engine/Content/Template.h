#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Engine/Content/Asset.h"
#include "Platform/Engine/Math/Vec2.h"

namespace engine {

class ContentStore;

// An object template: {"kind": "template", "root": <object>}. An object is
//   {"name", "active", "layer", "position", "rotation", "scale",
//    "rect": {"anchorMin", "anchorMax", "pivot", "size"},
//    "components": [{"type": <registered name>, "enabled", <field>: <value>...}],
//    "children": [<object>...]}
// Every key but "name" may be left out. Engine::Instantiate builds a fresh copy each time.
class Template : public Asset {
 public:
  static constexpr std::string_view kExtension = ".json";
  Template();
  ~Template() override;

  static std::shared_ptr<Template> LoadFile(const std::filesystem::path& file, ContentStore& store, std::string& error);

  const nlohmann::json& Root() const { return *root_; }
  const std::string& File() const { return file_; }
  // The size set on the root object's rect ("rect": {"size"}), without instantiating it;
  // (0, 0) when none is set.
  Vec2 RootSize() const;
  // The same of the object at a path of names below the root ("Card/Picture").
  Vec2 SizeAt(std::string_view path) const;

 private:
  std::unique_ptr<nlohmann::json> root_;  // never none
  std::string file_;
};

}  // namespace engine
