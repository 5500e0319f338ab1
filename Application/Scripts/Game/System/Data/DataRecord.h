#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Engine/Content/Asset.h"
#include "Platform/Engine/Content/DataAsset.h"

namespace engine {
class ContentStore;
}

namespace Game::System::Data {

// Base of the game's data assets: a data asset file whose "type" is T::kRecordType, read into T
// by its from_json. A file of another type, or a field of the wrong kind, loads as none.
template <class T>
class DataRecord : public engine::Asset {
 public:
  static constexpr std::string_view kExtension = engine::DataAsset::kExtension;

  static std::shared_ptr<T> LoadFile(const std::filesystem::path& file, engine::ContentStore& store,
                                     std::string& error) {
    auto asset = engine::DataAsset::LoadFile(file, store, error);
    if (!asset) return nullptr;
    if (asset->Type() != T::kRecordType) {
      error = file.string() + ": a " + asset->Type() + " is not a " + std::string(T::kRecordType);
      return nullptr;
    }
    auto record = FromJson(asset->Data(), error);
    if (!record) error = file.string() + ": " + error;
    std::error_code ec;
    if (record) record->fileBytes_ = static_cast<size_t>(std::filesystem::file_size(file, ec));
    return record;
  }

  // A long list takes a frame of its own to read again, so a released one stays read, like a
  // decoded picture, counted at the size of its file.
  size_t DecodedBytes() const override { return fileBytes_; }

  // The record from the "data" part of its file; none and a reason when it does not fit.
  static std::shared_ptr<T> FromJson(const nlohmann::json& data, std::string& error) {
    try {
      auto record = std::make_shared<T>();
      from_json(data, *record);
      return record;
    } catch (const std::exception& e) {
      error = std::string(T::kRecordType) + ": " + e.what();
      return nullptr;
    }
  }

 private:
  size_t fileBytes_ = 0;
};

}  // namespace Game::System::Data
