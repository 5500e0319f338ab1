#include "Tests/Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace testing_support {

namespace {

std::filesystem::path MakeFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tallywick-test-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

// Removes the folder with everything in it, whatever modes a test left on the way.
void RemoveAll(const std::filesystem::path& path) {
  std::error_code ec;
  std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  for (auto& entry : std::filesystem::recursive_directory_iterator(path, ec)) {
    // A link's mode would be its target's, which may lie outside the folder.
    if (entry.is_symlink(ec)) continue;
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
  }
  std::filesystem::remove_all(path, ec);
}

// The temp folder of a whole test program, removed when its tests end. The program and what
// it starts (the game, a death test's child) make their temporary folders in it, so that what
// a child leaves when it dies goes too.
class ProgramTempFolder : public ::testing::Environment {
 public:
  void SetUp() override {
    if (const char* tmp = std::getenv("TMPDIR")) previous_ = tmp;
    folder_ = MakeFolder();
    ::setenv("TMPDIR", folder_.c_str(), 1);
  }
  void TearDown() override {
    previous_ ? ::setenv("TMPDIR", previous_->c_str(), 1) : ::unsetenv("TMPDIR");
    RemoveAll(folder_);
  }

 private:
  std::filesystem::path folder_;
  std::optional<std::string> previous_;
};

// Google Test owns the environment from here on.
[[maybe_unused]] const ::testing::Environment* const kProgramTempFolder =
    ::testing::AddGlobalTestEnvironment(new ProgramTempFolder);

}  // namespace

TempDir::TempDir() : path_(MakeFolder()) {}

TempDir::~TempDir() { RemoveAll(path_); }

}  // namespace testing_support
