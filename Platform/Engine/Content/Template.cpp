/*
 * Keeps the "root" object of a template file as JSON and reads authored sizes straight from it,
 * without building objects. RootSize and SizeAt both end in AuthoredSize, so a missing or
 * malformed size comes out as (0, 0) from either.
 */
#include "Platform/Engine/Content/Template.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/JsonFile.h"
#include "Platform/Engine/Content/JsonValues.h"

namespace engine {

Template::Template() : root_(std::make_unique<nlohmann::json>()) {}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs it
// complete to delete it.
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

namespace {

Vec2 AuthoredSize(const nlohmann::json& object) {
  Vec2 size{};
  const auto rect = object.find("rect");
  if (rect == object.end() || !rect->is_object()) return size;
  const auto value = rect->find("size");
  // A failed read may have written part of the value, so the size is cleared again.
  if (value != rect->end() && !ReadVec2(size, *value)) size = {};
  return size;
}

}  // namespace

Vec2 Template::RootSize() const { return AuthoredSize(*root_); }

Vec2 Template::SizeAt(std::string_view path) const {
  const nlohmann::json* at = root_.get();
  size_t start = 0;
  // For "Card/Picture" the first pass takes "Card" and sets start to 5, the second takes "Picture"
  // and sets it to 13, past the end. An empty path skips the loop and gives the root's size.
  while (start < path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(start, end - start);
    start = end + 1;
    const auto children = at->find("children");
    if (children == at->end() || !children->is_array()) return {};
    const nlohmann::json* next = nullptr;
    for (const auto& child : *children) {
      const auto n = child.is_object() ? child.find("name") : child.end();
      // The first child with the name wins.
      if (child.is_object() && n != child.end() && n->is_string() && n->get_ref<const std::string&>() == name) {
        next = &child;
        break;
      }
    }
    if (!next) return {};
    at = next;
  }
  return AuthoredSize(*at);
}

}  // namespace engine
