#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Platform/Engine/Objects/FieldTable.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

class Engine;

// Deep-copies a live object tree; references into the copied subtree are re-wired to the copy.
// Component classes must be registered for their fields to be copied.
class ObjectCloner final : public FieldRemap {
 public:
  explicit ObjectCloner(Engine& engine) : engine_(engine) {}
  std::unique_ptr<Object> Clone(const Object& original);
  Tracked* Map(Tracked* original) const override;

 private:
  std::unique_ptr<Object> CloneObject(const Object& original, Object* parent);

  Engine& engine_;
  std::map<const Tracked*, Tracked*> map_;
  std::vector<std::pair<Component*, const Component*>> pending_;
};

}  // namespace engine
