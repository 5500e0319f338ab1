/*
 * Checks that a folder meant for one user is created or tightened to owner-only access, and
 * refused when it is a link, a plain file or another user's. Refusals must also give the matching
 * reason.
 */
#include "Platform/Engine/Device/PrivateFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

#include "Tests/Support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::PrivateFolder;

// Read, write and enter for the owner, nothing for group or others.
constexpr fs::perms kPrivate = fs::perms::owner_all;

TEST(PrivateFolderTest, AMissingFolderIsMadeForThisUserAlone) {
  testing_support::TempDir dir;
  const auto folder = dir.Path() / "shots";
  std::string error;
  ASSERT_TRUE(PrivateFolder::Ensure(folder, error)) << error;
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, kPrivate);
  EXPECT_TRUE(PrivateFolder::Ensure(folder, error)) << error;

  // One of this user's own that others could enter is closed to them.
  fs::permissions(folder, fs::perms::all);
  EXPECT_TRUE(PrivateFolder::Ensure(folder, error)) << error;
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, kPrivate);
}

TEST(PrivateFolderTest, WhatSomeoneElseCouldHavePlantedIsRefused) {
  testing_support::TempDir dir;
  const auto mine = dir.Path() / "mine";
  fs::create_directory(mine);
  fs::create_symlink(mine, dir.Path() / "link");
  std::ofstream(dir.Path() / "file") << "x";
  fs::create_directory(dir.Path() / "theirs");
  // Giving a folder away usually needs root, so the outcome is remembered and the case is added
  // only when it worked.
  const bool chowned = ::chown((dir.Path() / "theirs").c_str(), ::geteuid() + 1000, ::getegid()) == 0;

  struct Case {
    const char* name;
    const char* why;
  };
  std::vector<Case> cases = {{"link", "not a folder of its own"}, {"file", "not a folder of its own"}};
  if (chowned) cases.push_back({"theirs", "owned by another user"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(PrivateFolder::Ensure(dir.Path() / c.name, error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
  // Skipped only at the end, so the link and file cases are checked for every user.
  if (!chowned) GTEST_SKIP() << "cannot give a folder to another user here";
}

}  // namespace
