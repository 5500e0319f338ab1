/*
 * Maintains the object tree: placement, parenting, sibling order, activity and attached
 * components. Changes to placement, order and activity go through MarkChanged, which stamps the
 * object and its ancestors and asks for a new draw if the object can be seen. SetActive and
 * SetParent end in RefreshActive, which carries activity down the subtree and calls the component
 * hooks. A hook may itself hide, destroy or move objects, so flags are set before each call and
 * state is tested again after it.
 */
#include "Platform/Engine/Objects/Object.h"

#include <algorithm>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/ComponentRegistry.h"
#include "Platform/Engine/Objects/Scene.h"
#include "Platform/Engine/ThreadCheck.h"

namespace engine {

Object::Object(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) { MarkChanged(); }

Object::~Object() = default;

std::string Object::Path() const {
  std::string path = name_;
  for (const Object* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
  return path;
}

void Object::MarkChanged() {
  // With the counter at 41, this object and its whole parent chain get 42 while its siblings keep
  // their stamps.
  const uint64_t stamp = ++engine_->stamps_;
  changeStamp_ = stamp;
  for (Object* o = this; o; o = o->parent_) o->subtreeStamp_ = stamp;
  // Nothing below a hidden object or a zero scale is drawn; showing it again is the change.
  if (!activeInHierarchy_) return;
  for (const Object* p = parent_; p; p = p->parent_) {
    // Only ancestors are tested: when this object's own scale becomes zero, its disappearance
    // still has to be drawn.
    if (p->scale_.x == 0 || p->scale_.y == 0) return;
  }
  engine_->MarkShownChange();
}

void Object::SetLocalPosition(Vec3 p) {
  if (p == position_) return;
  position_ = p;
  MarkChanged();
}

void Object::SetLocalEulerAngles(Vec3 r) {
  if (r == rotation_) return;
  rotation_ = r;
  MarkChanged();
}

void Object::SetLocalScale(Vec3 s) {
  if (s == scale_) return;
  scale_ = s;
  MarkChanged();
}

void Object::SetAnchoredPosition(Vec2 p) { SetLocalPosition({p.x, p.y, position_.z}); }

void Object::SetRect(const RectTransform& rect) {
  if (rect.anchorMin == rect_.anchorMin && rect.anchorMax == rect_.anchorMax && rect.pivot == rect_.pivot &&
      rect.sizeDelta == rect_.sizeDelta) {
    return;
  }
  // Copied field by field to leave computed alone, which belongs to the layout pass.
  rect_.anchorMin = rect.anchorMin;
  rect_.anchorMax = rect.anchorMax;
  rect_.pivot = rect.pivot;
  rect_.sizeDelta = rect.sizeDelta;
  MarkChanged();
}

void Object::SetActive(bool active) {
  RequireMainThread(*engine_, "Object::SetActive");
  if (activeSelf_ == active || !IsAlive()) return;
  activeSelf_ = active;
  // Hiding needs this call: RefreshActive clears activeInHierarchy_ before its MarkChanged, which
  // then returns without asking for a draw.
  if (activeInHierarchy_ || active) engine_->MarkShownChange();  // shown or hidden
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

void Object::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_ && IsAlive();
  // An unchanged result ends the walk, so a child switched off by itself keeps its whole subtree
  // untouched when its parent is shown.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  MarkChanged();
  if (now) {
    // Indexes and a size read anew each turn let a hook add components. If a hook hides the
    // object, the nested call has already sent OnDisable, so the loop stops.
    for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
      Component* c = components_[i].get();
      if (!c->IsAlive()) continue;
      if (!c->awoken_) {
        c->awoken_ = true;
        engine_->Guard(c, "Awake", [c] { c->Awake(); });
      }
      if (c->IsAlive() && c->enabled_ && !c->enableNotified_ && activeInHierarchy_) {
        c->enableNotified_ = true;
        engine_->Guard(c, "OnEnable", [c] { c->OnEnable(); });
      }
    }
  } else {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->enableNotified_) {
        c->enableNotified_ = false;
        engine_->Guard(c, "OnDisable", [c] { c->OnDisable(); });
      }
      // Outside the test above, because a disabled component can still have routines going.
      c->EndRoutines();
    }
  }
  // Children() returns a separate list, so hooks may rearrange children_; a child moved elsewhere
  // fails the parent test.
  for (Object* child : Children()) {
    if (child->IsAlive() && child->parent_ == this) child->RefreshActive(activeInHierarchy_);
  }
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) {
    if (c->IsAlive()) out.push_back(c.get());
  }
  return out;
}

bool Object::IsDescendantOf(const Object* other) const {
  for (const Object* p = parent_; p; p = p->parent_) {
    if (p == other) return true;
  }
  return false;
}

Scene* Object::GetScene() const {
  const Object* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

void Object::SetParent(Object* parent) {
  RequireMainThread(*engine_, "Object::SetParent");
  // Null is a no-op only for an object that is already a scene root; one without a scene goes on
  // to get one.
  if (parent == parent_ && (parent || scene_)) return;
  if (!IsAlive() || (parent && !parent->IsAlive())) return;
  if (parent && (parent == this || parent->IsDescendantOf(this))) {
    Log::Error("cannot place " + Path() + " under " + parent->Path() + ": that is inside it");
    return;
  }
  // Read before Detach, while the parent chain still leads to the root that holds the scene.
  Scene* formerScene = GetScene();
  std::unique_ptr<Object> self = engine_->Detach(this);
  if (!self) return;
  // MarkChanged below judges only the new place, so moving from a shown parent to a hidden one
  // would otherwise not redraw.
  engine_->MarkShownChange();  // from wherever it was to wherever it goes
  if (parent) {
    parent_ = parent;
    scene_ = nullptr;
    parent->children_.push_back(std::move(self));
  } else {
    Scene& scene = formerScene ? *formerScene : engine_->SceneForNewRoot();
    parent_ = nullptr;
    scene_ = &scene;
    scene.roots_.push_back(std::move(self));
  }
  MarkChanged();
  RefreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

namespace {

template <class List>
int IndexIn(const List& list, const Object* o) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == o) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

int Object::SiblingIndex() const {
  if (parent_) return IndexIn(parent_->children_, this);
  if (scene_) return IndexIn(scene_->roots_, this);
  return 0;
}

void Object::SetSiblingIndex(int index) {
  RequireMainThread(*engine_, "Object::SetSiblingIndex");
  // Choosing children_ merely marks an object with neither parent nor scene, which has no siblings
  // to be ordered among.
  auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
  if (&list == &children_) return;
  int from = IndexIn(list, this);
  if (from < 0) return;
  // Among four siblings, the huge index from SetAsLastSibling becomes 3 and a negative one becomes
  // 0.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (to == from) return;
  MarkChanged();
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index counts after the erase: moving A to 2 in A, B, C leaves B, C and inserts at the end,
  // giving B, C, A.
  list.insert(list.begin() + to, std::move(self));
}

void Object::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    auto name = path.substr(start, end - start);
    start = end + 1;
    // Empty pieces are skipped, so "A//B/" finds the same object as "A/B", and an empty path ends
    // with this object.
    if (name.empty() || name == ".") continue;
    const Object* next = nullptr;
    for (const auto& c : at->children_) {
      // Among children of the same name the first live one wins, with no return to a later one if
      // the rest of the path fails.
      if (c->IsAlive() && c->name_ == name) {
        next = c.get();
        break;
      }
    }
    at = next;
  }
  return const_cast<Object*>(at);
}

Component* Object::AddComponent(std::string_view typeName) {
  auto c = engine_->Components().Create(typeName);
  if (!c) {
    Log::Error("no component class named \"" + std::string(typeName) + "\" (on " + Path() + ")");
    return nullptr;
  }
  Component* raw = c.get();
  Attach(std::move(c));
  return raw;
}

void Object::Attach(std::unique_ptr<Component> component) {
  RequireMainThread(*engine_, "adding a component");
  Component* c = component.get();
  c->object_ = this;
  engine_->Register(c);
  // Stored with its owner set before any hook runs, so Awake can already reach the object and find
  // the component on it.
  components_.push_back(std::move(component));
  MarkChanged();
  if (!activeInHierarchy_) return;
  c->awoken_ = true;
  engine_->Guard(c, "Awake", [c] { c->Awake(); });
  // Awake may have destroyed or disabled the component or hidden the object, or a switch inside it
  // may already have sent OnEnable.
  if (c->IsAlive() && c->enabled_ && activeInHierarchy_ && !c->enableNotified_) {
    c->enableNotified_ = true;
    engine_->Guard(c, "OnEnable", [c] { c->OnEnable(); });
  }
}

}  // namespace engine
