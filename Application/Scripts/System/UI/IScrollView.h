#pragma once

namespace engine {
class Object;
}

// The list view's fill hooks as an interface. UIScrollView takes a fill action instead, so
// nothing implements it.
class IScrollView {
 public:
  virtual ~IScrollView() = default;
  virtual void OnPostSetupItems() = 0;
  virtual void OnUpdateItem(int count_, engine::Object* obj_) = 0;
};
