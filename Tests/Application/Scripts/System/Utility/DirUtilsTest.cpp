/*
 * Checks path joining on plain strings, and the creation and emptying of directories inside a
 * temporary folder made for each test.
 */
#include "Application/Scripts/System/Utility/DirUtils.h"

#include <gtest/gtest.h>

#include <fstream>

#include "Tests/Support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Empty parts add no separator, and no parts give an empty string. A slash already in a part is
// kept, so "a/" and "b" join as "a//b".
TEST(DirUtilsTest, ConcatJoinsTheNonEmptyParts) {
  struct Case {
    std::vector<std::string_view> parts;
    std::string_view expected;
  };
  const Case cases[] = {
      {{"Caches", "", "UserData.bytes"}, "Caches/UserData.bytes"},
      {{"", ""}, ""},
      {{}, ""},
      {{"Caches"}, "Caches"},
      {{"Caches", "Local", "UserData.bytes"}, "Caches/Local/UserData.bytes"},
      {{"a/", "b"}, "a//b"},
  };
  for (const auto& c : cases) EXPECT_EQ(DirUtils::Concat(c.parts), c.expected);
  EXPECT_EQ(DirUtils::Concat({"Caches", "Local"}), "Caches/Local");
}

// Missing parents are made too. The result is the path for a new directory and empty for one that
// exists, while a plain file in the way makes the call throw.
TEST(DirUtilsTest, CreateReportsOnlyANewDirectory) {
  testing_support::TempDir dir;
  const auto path = dir.Path() / "a" / "b";
  EXPECT_EQ(DirUtils::Create(path), path);
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_EQ(DirUtils::Create(path), std::nullopt);
  std::ofstream(dir.Path() / "file");
  EXPECT_THROW(DirUtils::Create(dir.Path() / "file" / "c"), fs::filesystem_error);
}

TEST(DirUtilsTest, DeleteAllEmptiesTheTreeAndKeepsItsFolders) {
  testing_support::TempDir dir;
  const auto root = dir.Path() / "Share";
  fs::create_directories(root / "sub" / "deeper");
  std::ofstream(root / "a.png") << "a";
  std::ofstream(root / "sub" / "b.png") << "b";
  std::ofstream(root / "sub" / "deeper" / "c.png") << "c";
  // A file without write permission has to be deleted like the others.
  fs::permissions(root / "sub" / "b.png", fs::perms::owner_read);

  DirUtils::DeleteAll(root);

  EXPECT_TRUE(fs::is_directory(root / "sub" / "deeper"));
  EXPECT_TRUE(fs::is_empty(root / "sub" / "deeper"));
  EXPECT_FALSE(fs::exists(root / "a.png"));
  EXPECT_FALSE(fs::exists(root / "sub" / "b.png"));
  // A root that does not exist counts as already empty.
  EXPECT_NO_THROW(DirUtils::DeleteAll(dir.Path() / "missing"));
}

}  // namespace
