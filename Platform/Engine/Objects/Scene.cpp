/*
 * Looks through a scene's root objects in their stored order, passing over those already marked
 * dead but still held in the list.
 */
#include "Platform/Engine/Objects/Scene.h"

namespace engine {

std::vector<Object*> Scene::RootObjects() const {
  std::vector<Object*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) {
    if (r->IsAlive()) out.push_back(r.get());
  }
  return out;
}

Object* Scene::FindRoot(std::string_view name) const {
  for (const auto& r : roots_) {
    if (r->IsAlive() && r->Name() == name) return r.get();
  }
  return nullptr;
}

}  // namespace engine
