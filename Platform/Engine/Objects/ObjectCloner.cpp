/*
 * Copies an object tree in two passes. CloneObject first builds every node and component and
 * records each original with its copy in map_; Clone then copies the registered fields, using Map
 * to re-point references.
 */
#include "Platform/Engine/Objects/ObjectCloner.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/ComponentRegistry.h"

namespace engine {

std::unique_ptr<Object> ObjectCloner::Clone(const Object& original) {
  auto copy = CloneObject(original, nullptr);
  // Fields wait until the whole tree exists, since a component may refer to a later sibling whose
  // copy would not yet be in map_.
  for (auto [dst, src] : pending_) {
    if (const auto* type = engine_.Components().Find(*src)) {
      for (const auto& f : type->fields.Fields()) f.copy(*dst, *src, *this);
    }
  }
  return copy;
}

std::unique_ptr<Object> ObjectCloner::CloneObject(const Object& original, Object* parent) {
  auto object = std::unique_ptr<Object>(new Object(engine_, original.name_));
  Object* o = object.get();
  map_[&original] = o;
  o->parent_ = parent;
  o->activeSelf_ = original.activeSelf_;
  o->layer_ = original.layer_;
  o->position_ = original.position_;
  o->rotation_ = original.rotation_;
  o->scale_ = original.scale_;
  o->rect_ = original.rect_;
  for (const auto& c : original.components_) {
    if (!c->IsAlive()) continue;
    const auto* type = engine_.Components().Find(*c);
    if (!type) {
      Log::Warning("cannot copy " + std::string(c->TypeName()) + " of " + original.Path() + ": class not registered");
      // A component of an unregistered class is left out of the copy, because there is no factory
      // to make it.
      continue;
    }
    auto copy = type->make();
    copy->enabled_ = c->enabled_;
    Component* raw = copy.get();
    map_[c.get()] = raw;
    // The new object is not active in the hierarchy yet, so Attach sends no Awake before the
    // fields are filled in.
    o->Attach(std::move(copy));
    pending_.emplace_back(raw, c.get());
  }
  for (const auto& child : original.children_) {
    if (child->IsAlive()) o->children_.push_back(CloneObject(*child, o));
  }
  return object;
}

Tracked* ObjectCloner::Map(Tracked* original) const {
  auto it = map_.find(original);
  return it == map_.end() ? original : it->second;
}

}  // namespace engine
