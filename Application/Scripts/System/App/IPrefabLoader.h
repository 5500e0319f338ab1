#pragma once

#include <memory>
#include <string_view>

namespace engine {
class Object;
class Template;
}  // namespace engine

// Object templates by the path below the content's template folder, and new instances of them,
// as the game's resource manager makes them; it registers itself (Registered<IPrefabLoader>) as
// it wakes.
class IPrefabLoader {
 public:
  virtual ~IPrefabLoader() = default;

  // The template at path_, or none.
  virtual std::shared_ptr<engine::Template> Prefab(std::string_view path_) const = 0;
  // A new instance of the template at path_ under parent_ (a root without one); none when missing.
  virtual engine::Object* CreatePrefab(std::string_view path_, engine::Object* parent_) = 0;
  virtual engine::Object* CreatePrefab(const engine::Template& prefab_, engine::Object* parent_) = 0;
};
