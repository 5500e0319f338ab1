#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Engine/Objects/FieldTable.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

class Engine;

// Builds object trees from template or scene JSON: objects and components first, then the
// fields (references resolve inside the new trees). The trees come out detached and not yet
// awake; the engine places them. Problems are logged with the file and object path.
class TemplateBuilder final : public FieldReader {
 public:
  TemplateBuilder(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

  // One tree per entry; a template passes one root, a scene its roots.
  std::vector<std::unique_ptr<Object>> Build(const std::vector<const nlohmann::json*>& roots);

  Object* ResolveObject(std::string_view path) const override;
  ContentStore& Content() const override;
  void Error(const std::string& message) const override;

 private:
  struct PendingFields {
    Component* component;
    const nlohmann::json* json;
    Object* object;
  };

  std::unique_ptr<Object> BuildObject(const nlohmann::json& json, Object* parent);

  Engine& engine_;
  std::string file_;
  std::vector<Object*> roots_;
  std::vector<PendingFields> pending_;
  const Object* current_ = nullptr;
};

}  // namespace engine
