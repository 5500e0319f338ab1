#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/FieldTable.h"

namespace engine {

// Component classes by registered name: to add them by name, read them from templates and
// copy them when an object is cloned. One registry per engine.
class ComponentRegistry {
 public:
  struct Type {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    FieldTable fields;
  };

  template <class T>
  void Register() {
    Type type{std::string(T::kTypeName), [] { return std::make_unique<T>(); }, {}};
    if constexpr (requires(FieldTable& t) { T::Fields(t); }) T::Fields(type.fields);
    byType_[std::type_index(typeid(T))] = type.name;
    byName_[type.name] = std::move(type);
  }

  const Type* Find(std::string_view name) const;
  const Type* Find(const Component& component) const;
  std::unique_ptr<Component> Create(std::string_view name) const;

 private:
  std::map<std::string, Type, std::less<>> byName_;
  std::map<std::type_index, std::string> byType_;
};

}  // namespace engine
