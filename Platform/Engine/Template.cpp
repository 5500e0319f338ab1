/*
 * Loads a template from a JSON file, returning null with the reason in error when reading fails or
 * "root" is missing or not an object.
 */
#include "Platform/Engine/Template.h"
#include "Platform/Engine/JsonFile.h"

namespace engine {

std::shared_ptr<Template> Template::LoadFile(const std::filesystem::path& file, ContentStore&, std::string& error) {
  auto json = JsonFile::Read(file, "template", error);
  if (!json) return nullptr;
  auto root = json->find("root");
  if (root == json->end() || !root->is_object()) {
    error = file.string() + ": a template needs a \"root\" object";
    return nullptr;
  }
  auto t = std::make_shared<Template>();
  // Takes the subtree out of the parsed document, which is dropped on return.
  t->root_ = std::move(*root);
  t->file_ = file.string();
  return t;
}

}  // namespace engine
