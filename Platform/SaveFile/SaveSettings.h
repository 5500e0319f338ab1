#pragma once

#include <filesystem>
#include <string>

namespace savefile {

enum class SaveEncryption { None, Aes };

// How one file is stored. Relative paths given to SaveFile are resolved against
// baseDirectory. The password is a secret: nothing here prints or logs it.
struct SaveSettings {
  std::filesystem::path baseDirectory;
  SaveEncryption encryption = SaveEncryption::None;
  std::string password;
};

}  // namespace savefile
