#pragma once

#include <filesystem>
#include <string>

namespace engine {

// One copy of the game at a time on a data folder: an exclusive lock (flock) on the file
// FileName in the folder, held while this object lives. The kernel lets go of it when the
// process ends, however it ends, so a killed game never locks the next one out; the file
// itself stays, and only the lock on it counts.
class DataFolderLock {
 public:
  enum class Outcome {
    Held,     // this process holds the lock
    Taken,    // another process holds it
    Failed,   // the folder or the file cannot be used (error says why); no lock is held
  };
  static constexpr const char* FileName = "tallywick.lock";

  DataFolderLock() = default;
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  // Makes the folder if it is missing. Never waits for the lock.
  Outcome Acquire(const std::filesystem::path& folder, std::string& error);

 private:
  int fd_ = -1;
};

}  // namespace engine
