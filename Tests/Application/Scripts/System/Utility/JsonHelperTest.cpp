/*
 * Checks the JSON text written for lists and maps, which are wrapped in an object with fixed keys,
 * and what reading makes of incomplete or bad text.
 */
#include "Application/Scripts/System/Utility/JsonHelper.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonHelperTest, ListsRoundTripThroughTheWrapperObject) {
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"m_list":[]})");
  EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{3, 1, 2}), R"({"m_list":[3,1,2]})");
  EXPECT_EQ(JsonHelper::FromJson<int>(R"({"m_list":[3,1,2]})"), (std::vector<int>{3, 1, 2}));
  // An object without the list key reads as an empty list, not as an error.
  EXPECT_EQ(JsonHelper::FromJson<std::string>(R"({"other":1})"), std::vector<std::string>{});
}

TEST(JsonHelperTest, MapsWriteKeysThenValuesAndReadUpToTheShorterList) {
  const std::map<std::string, int> map{{"a", 1}, {"b", 2}};
  EXPECT_EQ(JsonHelper::ToJson(map), R"({"m_keys":["a","b"],"m_values":[1,2]})");
  EXPECT_EQ((JsonHelper::FromJson<std::string, int>(JsonHelper::ToJson(map))), map);

  // Three keys meet two values, so "z" has no partner and is dropped.
  const auto read = JsonHelper::FromJson<std::string, int>(R"({"m_keys":["x","y","z"],"m_values":[7,8]})");
  EXPECT_EQ(read, (std::map<std::string, int>{{"x", 7}, {"y", 8}}));
}

// A repeated map key or a top level that is no object gives std::invalid_argument; broken syntax
// and elements of the wrong type surface as the JSON library's own exceptions.
TEST(JsonHelperTest, BadTextFailsAsAWhole) {
  EXPECT_THROW((JsonHelper::FromJson<std::string, int>(R"({"m_keys":["a","a"],"m_values":[1,2]})")),
               std::invalid_argument);
  EXPECT_THROW(JsonHelper::FromJson<int>("[1,2]"), std::invalid_argument);
  EXPECT_THROW(JsonHelper::FromJson<int>("{"), nlohmann::json::exception);
  EXPECT_THROW(JsonHelper::FromJson<int>(R"({"m_list":["a"]})"), nlohmann::json::exception);
}

}  // namespace
