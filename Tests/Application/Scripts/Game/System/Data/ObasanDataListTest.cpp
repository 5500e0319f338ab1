/*
 * Checks how an obasan is picked from a list, at random or by id. Lists are built through the JSON
 * reader, so the tests also depend on its handling of small records. A random draw from an empty
 * list gives null, and so does an id that is not there.
 */
#include "Application/Scripts/Game/System/Data/ObasanDataList.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <map>
#include <random>

#include <nlohmann/json.hpp>

namespace {

using Game::System::Data::ObasanDataList;
using nlohmann::json;

std::shared_ptr<ObasanDataList> List(std::initializer_list<int> ids) {
  json obasans = json::array();
  for (int id : ids) obasans.push_back({{"id", id}, {"voiceAngry", {"v_" + std::to_string(id)}}});
  std::string error;
  auto list = ObasanDataList::FromJson({{"obasanDatas", obasans}}, error);
  // Thrown, so that a bad fixture fails the test instead of reaching a null list.
  if (!list) throw std::runtime_error(error);
  return list;
}

TEST(ObasanDataListTest, GetDrawsEachObasanAboutEquallyOften) {
  auto list = List({1, 2, 3});
  // The fixed seed repeats the same draws on each run, so the tolerance below cannot fail now and
  // then by chance.
  std::mt19937 generator(7);
  std::map<int, int> seen;
  constexpr int draws = 3000;
  for (int i = 0; i < draws; ++i) ++seen[list->Get(generator)->id];
  ASSERT_EQ(seen.size(), 3u);
  // Each id should come about 1000 times, give or take 150.
  for (const auto& [id, n] : seen) EXPECT_NEAR(n, draws / 3, draws / 20) << "obasan " << id;

  for (int i = 0; i < 50; ++i) ASSERT_NE(list->Get(), nullptr);  // the library-seeded draw
}

TEST(ObasanDataListTest, OneObasanIsAlwaysDrawnAndNoneGivesNone) {
  auto one = List({4});
  for (int i = 0; i < 20; ++i) EXPECT_EQ(one->Get()->id, 4);
  EXPECT_EQ(one->Get()->voiceAngry, (std::vector<std::string>{"v_4"}));
  EXPECT_EQ(List({})->Get(), nullptr);
  std::mt19937 generator(1);
  EXPECT_EQ(List({})->Get(generator), nullptr);
}

TEST(ObasanDataListTest, GetByIdAndTheOwnList) {
  auto list = List({1, 2});
  EXPECT_EQ(list->Get(2)->id, 2);
  EXPECT_EQ(list->Get(3), nullptr);
  EXPECT_EQ(&list->ObasanDatas(), &list->ObasanDatas());
  EXPECT_EQ(list->ObasanDatas().size(), 2u);
  // A repeated id loads without complaint and is refused on lookup. A failed load would throw
  // runtime_error instead.
  EXPECT_THROW(List({1, 1})->Get(1), std::logic_error);
}

}  // namespace
