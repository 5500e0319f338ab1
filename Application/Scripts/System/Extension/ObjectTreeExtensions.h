#pragma once

#include <string_view>
#include <vector>

#include "Platform/Engine/Objects/Object.h"

// Placing objects in the tree and finding them by name.
class ObjectTreeExtensions {
 public:
  // Places self under parent_ keeping its local position, scale and rotation, and gives self
  // and everything below it the parent's layer.
  static void SetParent(engine::Object* self, engine::Object* parent_);
  static void SetChild(engine::Object* self, engine::Object* child_);
  static void SetLayerInChildren(engine::Object* self, int layer);
  static engine::Object* GetRootObject(engine::Object* self);
  // Self first, then its descendants depth first; hidden ones only when asked.
  static engine::Object* GetChildObject(engine::Object* self, std::string_view name_, bool includeInactive_);
  static std::vector<engine::Object*> GetChildObjects(engine::Object* self, std::string_view name_, bool includeInactive_);
};
