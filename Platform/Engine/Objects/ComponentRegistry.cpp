/*
 * Looks up registered component classes by name or by a live instance, and makes new instances by
 * name.
 */
#include "Platform/Engine/Objects/ComponentRegistry.h"

namespace engine {

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

const ComponentRegistry::Type* ComponentRegistry::Find(const Component& component) const {
  // typeid gives the exact dynamic type, so an unregistered subclass does not match its registered
  // base.
  auto it = byType_.find(std::type_index(typeid(component)));
  return it == byType_.end() ? nullptr : Find(it->second);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  const Type* type = Find(name);
  return type ? type->make() : nullptr;
}

}  // namespace engine
