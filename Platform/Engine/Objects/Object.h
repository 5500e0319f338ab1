#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Platform/Engine/Math/Vec3.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/RectTransform.h"
#include "Platform/Engine/Objects/Tracked.h"

namespace engine {

class Engine;
class Scene;

// A named node of the object tree. The engine owns every object: parents own their children,
// scenes own their roots. Raw pointers returned here are for use within the frame; keep a
// Ref<Object> to hold on to one.
class Object final : public Tracked {
 public:
  ~Object() override;

  Engine& GetEngine() const { return *engine_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Names from the root down, joined with "/".
  std::string Path() const;

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 p);
  // Euler angles in degrees; 2D drawing uses z.
  Vec3 LocalEulerAngles() const { return rotation_; }
  void SetLocalEulerAngles(Vec3 r);
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 s);
  Vec2 AnchoredPosition() const { return position_.XY(); }
  void SetAnchoredPosition(Vec2 p);
  // The writable rect counts as changed (MarkChanged); read through a const object.
  RectTransform& Rect() {
    MarkChanged();
    return rect_;
  }
  const RectTransform& Rect() const { return rect_; }
  // Anchors, pivot and size delta at once, a change only when one differs (layout groups set
  // them every pass).
  void SetRect(const RectTransform& rect);
  // The layout pass's own output: no change to what the object asks for.
  void SetLaidOutRect(const engine::Rect& rect) { rect_.computed = rect; }

  // What this object shows or where it sits may have changed: the next frame lays out and
  // draws again. Every setter of the engine's objects and components that changes something
  // calls it; a frame after none draws nothing new.
  void MarkChanged();
  // Every MarkChanged, shown or not, also takes the next of the engine's stamps
  // (Engine::Stamps) as the object's stamp and as the subtree stamp of it and every object
  // above it: a layout pass that remembers the stamps it saw tells a subtree as it left it.
  uint64_t ChangeStamp() const { return changeStamp_; }
  uint64_t SubtreeStamp() const { return subtreeStamp_; }

  // Tree. SetParent keeps the local position, rotation and scale; nullptr makes a root of the
  // object's scene. Refuses (and logs) a parent inside the object's own subtree.
  Object* Parent() const { return parent_; }
  void SetParent(Object* parent);
  size_t ChildCount() const { return children_.size(); }
  Object* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  std::vector<Object*> Children() const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // The child at a relative path of names ("A/B"); "" or "." is this object.
  Object* Find(std::string_view path) const;
  bool IsDescendantOf(const Object* other) const;
  Scene* GetScene() const;

  // Components. Awake runs inside AddComponent when the object is active in the hierarchy,
  // otherwise on its first activation.
  template <class T>
  T* AddComponent() {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>();
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // By registered class name; nullptr (and a log line) for an unknown name.
  Component* AddComponent(std::string_view typeName);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (!c->IsAlive()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (!c->IsAlive()) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // This object first, then its descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const Object* o = this; o; o = o->parent_) {
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

 private:
  friend class Engine;
  friend class Scene;
  friend class TemplateBuilder;
  friend class ObjectCloner;

  Object(Engine& engine, std::string name);
  void Attach(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  Engine* engine_;
  std::string name_;
  Object* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only; children take their root's
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // true once placed under an active chain
  bool pendingDestroy_ = false;
  int layer_ = 0;
  Vec3 position_{};
  Vec3 rotation_{};
  Vec3 scale_ = Vec3::One();
  RectTransform rect_{};
  uint64_t changeStamp_ = 0;
  uint64_t subtreeStamp_ = 0;
};

}  // namespace engine
