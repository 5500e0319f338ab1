/*
 * Checks how the two text tables are read, both from the content store and straight from JSON. One
 * test loads the same asset under two types to show that the type asked for has to match. The
 * other builds tables with FromJson and separates what is tolerated, a record or field left out,
 * from what turns the whole result into null, a value of the wrong JSON kind.
 */
#include "Application/Scripts/Game/System/Data/String/StringDataList.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/Data/String/SerifDataList.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Support/TestEngine.h"

namespace {

using Game::System::Data::SerifDataList;
using Game::System::Data::StringDataList;

testing_support::TestEngine::Options Localize() {
  testing_support::TestEngine::Options o;
  o.content = testing_support::RepoPath("Tests/Application/Scripts/Game/System/App/Localize/Content");
  return o;
}

TEST(StringDataListTest, ATableOfAnotherTypeLoadsAsNone) {
  testing_support::TestEngine e(Localize());
  engine::LogCapture log;
  EXPECT_EQ(e->Content().Load<StringDataList>("ScriptableObject/String/SerifData_ja"), nullptr);
  EXPECT_EQ(log.Count("a SerifDataList is not a StringDataList"), 1);
  // Loading the same path under its own type succeeds, so the null above comes from the type and
  // not from an absent asset.
  EXPECT_NE(e->Content().Load<SerifDataList>("ScriptableObject/String/SerifData_ja"), nullptr);
}

TEST(StringDataListTest, AbsentRecordsAndFieldsAreEmptyAWrongKindRefusesTheTable) {
  std::string error;
  auto partial = StringDataList::FromJson({{"title", {{"start", "Go"}}}}, error);
  ASSERT_NE(partial, nullptr) << error;
  EXPECT_EQ(partial->title.start, "Go");
  EXPECT_TRUE(partial->title.grids.empty());
  EXPECT_EQ(partial->inGame.replay, "");

  EXPECT_EQ(StringDataList::FromJson({{"title", "Go"}}, error), nullptr);
  EXPECT_NE(error.find("Title must be an object"), std::string::npos) << error;
  EXPECT_EQ(StringDataList::FromJson({{"title", {{"grids", "3x3"}}}}, error), nullptr);
  EXPECT_NE(error.find("\"grids\""), std::string::npos) << error;
  // The inner {1, 2} becomes a JSON array of numbers, because nlohmann makes an object only from
  // pairs that begin with a string.
  EXPECT_EQ(SerifDataList::FromJson({{"serif", {1, 2}}}, error), nullptr);
}

}  // namespace
