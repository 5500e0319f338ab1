#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Tracked.h"

namespace engine {

// A loaded engine scene: a name and its root objects in order. The persistent scene holds
// the objects marked to survive every unload; it is never unloaded and never listed.
class Scene final : public Tracked {
 public:
  const std::string& Name() const { return name_; }
  bool IsPersistent() const { return persistent_; }
  std::vector<Object*> RootObjects() const;
  size_t RootCount() const { return roots_.size(); }
  // The first root object with that name.
  Object* FindRoot(std::string_view name) const;

 private:
  friend class Engine;
  friend class Object;

  Scene(std::string name, bool persistent) : name_(std::move(name)), persistent_(persistent) {}

  std::string name_;
  bool persistent_;
  std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
