#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "Platform/Engine/Device/FileWriter.h"
#include "Platform/SaveFile/SaveError.h"

namespace savefile {

enum class SaveEncryption { None, Aes };

// How one file is stored. Relative paths given to SaveFile are resolved against
// baseDirectory. The password is a secret: nothing here prints or logs it.
struct SaveSettings {
  std::filesystem::path baseDirectory;
  SaveEncryption encryption = SaveEncryption::None;
  std::string password;
  // A stored file larger than this is neither read nor written (TooLarge), so every file
  // written under these settings reads back.
  size_t maxFileSize = std::numeric_limits<size_t>::max();
  // Reads a whole file of at most limit bytes; empty for the file system's own reader. Lets a
  // test make a read fail the way a failing disk does.
  std::function<SaveError(const std::filesystem::path& file, size_t limit, std::string& bytes)> readFile;
  // With a writer, writes are sealed at once and written on its thread (a write then reports
  // only sealing errors; the writer logs a failed write); every other operation first waits
  // for the writes queued before it. Without one, writes are done before WriteRaw returns.
  std::shared_ptr<engine::FileWriter> writer;
};

}  // namespace savefile
