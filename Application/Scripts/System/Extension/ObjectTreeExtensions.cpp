/*
 * Moves objects within the tree and searches it by name. Both searches share Walk, which visits an
 * object before its children and stops as soon as the visitor returns true. Reparenting ends by
 * passing the new parent's layer down the whole moved subtree.
 */
#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"

namespace {

template <class Visit>
bool Walk(engine::Object* o, bool includeInactive, const Visit& visit) {
  // A hidden object ends its whole branch here, so nothing below it is visited either.
  if (!includeInactive && !o->ActiveInHierarchy()) return false;
  if (visit(o)) return true;
  for (engine::Object* child : o->Children()) {
    if (Walk(child, includeInactive, visit)) return true;
  }
  return false;
}

}  // namespace

void ObjectTreeExtensions::SetParent(engine::Object* self, engine::Object* parent_) {
  // Read before the move and written back after it, so that reparenting cannot leave self with
  // other local values.
  const auto position = self->LocalPosition();
  const auto scale = self->LocalScale();
  const auto rotation = self->LocalEulerAngles();
  self->SetParent(parent_);
  self->SetLocalPosition(position);
  self->SetLocalScale(scale);
  self->SetLocalEulerAngles(rotation);
  // The parent's layer is read here, so parent_ must not be null.
  SetLayerInChildren(self, parent_->Layer());
}

void ObjectTreeExtensions::SetChild(engine::Object* self, engine::Object* child_) { SetParent(child_, self); }

void ObjectTreeExtensions::SetLayerInChildren(engine::Object* self, int layer) {
  self->SetLayer(layer);
  for (engine::Object* child : self->Children()) SetLayerInChildren(child, layer);
}

engine::Object* ObjectTreeExtensions::GetRootObject(engine::Object* self) {
  while (self->Parent()) self = self->Parent();
  return self;
}

engine::Object* ObjectTreeExtensions::GetChildObject(engine::Object* self, std::string_view name_, bool includeInactive_) {
  engine::Object* found = nullptr;
  Walk(self, includeInactive_, [&](engine::Object* o) {
    if (o->Name() != name_) return false;
    found = o;
    return true;
  });
  return found;
}

std::vector<engine::Object*> ObjectTreeExtensions::GetChildObjects(engine::Object* self, std::string_view name_,
                                                                   bool includeInactive_) {
  std::vector<engine::Object*> found;
  Walk(self, includeInactive_, [&](engine::Object* o) {
    if (o->Name() == name_) found.push_back(o);
    // Returning false even on a match keeps the walk going, so duplicates of the name are all
    // collected.
    return false;
  });
  return found;
}
