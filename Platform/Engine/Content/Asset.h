#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Base of everything loaded by content path. An asset type T gives:
//   static constexpr std::string_view kExtension;   // file extension, with the dot
//   static std::shared_ptr<T> LoadFile(const std::filesystem::path& file, ContentStore& store,
//                                      std::string& error);
class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& Path() const { return path_; }
  // What decoding it again would cost in memory; assets that report none are not kept once
  // released.
  virtual size_t DecodedBytes() const { return 0; }

 private:
  friend class ContentStore;
  std::string path_;
};

}  // namespace engine
