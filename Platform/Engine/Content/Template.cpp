#include "Platform/Engine/Content/Template.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/JsonFile.h"
#include "Platform/Engine/Content/JsonValues.h"

namespace engine {

Template::Template() : root_(std::make_unique<nlohmann::json>()) {}

Template::~Template() = default;

std::shared_ptr<Template> Template::LoadFile(const std::filesystem::path& file, ContentStore&, std::string& error) {
  auto json = JsonFile::Read(file, "template", error);
  if (!json) return nullptr;
  auto root = json->find("root");
  if (root == json->end() || !root->is_object()) {
    error = file.string() + ": a template needs a \"root\" object";
    return nullptr;
  }
  auto t = std::make_shared<Template>();
  *t->root_ = std::move(*root);
  t->file_ = file.string();
  return t;
}

Vec2 Template::RootSize() const {
  Vec2 size{};
  const auto rect = root_->find("rect");
  if (rect == root_->end() || !rect->is_object()) return size;
  const auto value = rect->find("size");
  if (value != rect->end() && !ReadVec2(size, *value)) size = {};
  return size;
}

}  // namespace engine
