/*
 * Checks where the game looks for its content: a folder the user picks, then the installed one,
 * then the source tree. The fixture builds real folders in a temporary place, and a folder counts
 * only if it holds Scene/Boot.json. A picked folder that fails is an error and the others are not
 * tried.
 */
#include "App/ContentFolder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Tests/Support/TempDir.h"

namespace content_folder_test {

// Folders with and without the game's content in them.
class ContentFolderTest : public ::testing::Test {
 protected:
  ContentFolderTest() {
    for (const auto& folder : {installed, source, chosen}) {
      std::filesystem::create_directories(folder / "Scene");
      std::ofstream(folder / "Scene" / "Boot.json") << "{}";
    }
    // Has the Scene folder but no Boot.json, so a test for the folder alone would wrongly accept
    // it. The missing path is never created.
    std::filesystem::create_directories(empty / "Scene");
  }

  std::optional<std::filesystem::path> Find(std::optional<std::filesystem::path> pick, const std::filesystem::path& inst,
                                            const std::filesystem::path& src) {
    // Cleared so that a message from an earlier call cannot pass for this one's.
    error.clear();
    return ContentFolder::Find(pick, "--content", inst, src, error);
  }

  // Must stay the first member: the paths below are initialised from it in order of declaration.
  testing_support::TempDir root;
  std::filesystem::path installed = root.Path() / "prefix" / "share" / "tallywick";
  std::filesystem::path source = root.Path() / "src" / "Content";
  std::filesystem::path chosen = root.Path() / "mine";
  std::filesystem::path empty = root.Path() / "empty";
  std::filesystem::path missing = root.Path() / "missing";
  std::string error;
};

TEST_F(ContentFolderTest, TheChosenFolderThenTheInstallsThenTheSourceTrees) {
  EXPECT_EQ(Find(chosen, installed, source), chosen);
  EXPECT_EQ(Find(std::nullopt, installed, source), installed);
  EXPECT_EQ(Find(std::nullopt, missing, source), source);
  EXPECT_EQ(Find(std::nullopt, empty, source), source) << "a folder without the Boot scene is not the content";
  EXPECT_EQ(Find(std::nullopt, "", source), source) << "the program's own path unknown";
}

TEST_F(ContentFolderTest, AChosenFolderWithoutTheContentIsAnErrorNotAFallBack) {
  EXPECT_FALSE(Find(empty, installed, source));
  EXPECT_EQ(error, "--content " + empty.string() + ": no game content there (no Scene/Boot.json)");
  EXPECT_FALSE(Find(std::nullopt, missing, empty));
  // With nothing picked, the message names both folders that were tried.
  EXPECT_EQ(error, "no game content in " + missing.string() + " nor in " + empty.string() +
                       "; give its folder with --content");
}

TEST(ContentFolder, TheInstallsIsReckonedFromTheRunningProgram) {
  const auto self = std::filesystem::read_symlink("/proc/self/exe");
  // The path counts from the program's folder: for /a/bin/test, ../share/tallywick gives
  // /a/share/tallywick.
  EXPECT_EQ(ContentFolder::Installed("../share/tallywick"), self.parent_path().parent_path() / "share" / "tallywick");
}

}  // namespace content_folder_test
