#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Engine/Content/Asset.h"

namespace engine {

class ContentStore;

// A data record: {"kind": "data", "type": <record type>, "data": <any JSON>}.
class DataAsset : public Asset {
 public:
  static constexpr std::string_view kExtension = ".json";
  DataAsset();
  ~DataAsset() override;

  static std::shared_ptr<DataAsset> LoadFile(const std::filesystem::path& file, ContentStore& store, std::string& error);

  const std::string& Type() const { return type_; }
  const nlohmann::json& Data() const { return *data_; }
  const std::string& File() const { return file_; }

 private:
  std::string type_;
  std::unique_ptr<nlohmann::json> data_;  // never none
  std::string file_;
};

}  // namespace engine
