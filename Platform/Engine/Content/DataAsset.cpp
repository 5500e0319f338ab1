/*
 * Turns a JSON file of kind "data" into a record, moving the "data" value out of the parsed
 * document instead of copying it.
 */
#include "Platform/Engine/Content/DataAsset.h"

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/JsonFile.h"

namespace engine {

DataAsset::DataAsset() : data_(std::make_unique<nlohmann::json>()) {}

// Defined here, where the JSON type is complete, as the unique_ptr needs it to delete the value.
DataAsset::~DataAsset() = default;

std::shared_ptr<DataAsset> DataAsset::LoadFile(const std::filesystem::path& file, ContentStore&, std::string& error) {
  auto json = JsonFile::Read(file, "data", error);
  if (!json) return nullptr;
  auto type = json->find("type");
  auto data = json->find("data");
  if (type == json->end() || !type->is_string() || data == json->end()) {
    error = file.string() + ": a data asset needs a \"type\" text and \"data\"";
    return nullptr;
  }
  auto d = std::make_shared<DataAsset>();
  d->type_ = type->get<std::string>();
  *d->data_ = std::move(*data);
  d->file_ = file.string();
  return d;
}

}  // namespace engine
