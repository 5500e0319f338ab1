/*
 * Builds character lists from JSON and checks sorting, unlocking by count, lookup by id, localised
 * names and the refusal of bad data. Most tests go through List, which turns a refused fixture
 * into an exception, while the refusal tests call FromJson themselves to see the null result and
 * its error text. The last test loads the list through a content store instead, to show that a
 * released asset is kept in memory.
 */
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/ContentStore.h"
#include "Tests/Support/TempDir.h"

// Named as well, so that in a unity build its helpers stay apart from other files' ones.
namespace ojisan_data_list_test {
namespace {

using Game::System::Data::OjisanData;
using Game::System::Data::OjisanDataList;
using nlohmann::json;

// The numbers stored in a record's openType. Only kCount records are unlocked by the angry count;
// a kAd record stays locked whatever the count is.
constexpr int kNone = 0, kCount = 1, kAd = 2;

// Gives just the fields that sorting and unlocking read. The rest are left out, which the reader
// accepts.
json Ojisan(int id, int sortNo, int openType = kNone, int countAngry = 0) {
  return {{"id", id}, {"sortNo", sortNo}, {"openType", openType}, {"countAngry", countAngry}};
}

// The argument becomes the ojisanDatas array of an otherwise empty asset.
std::shared_ptr<OjisanDataList> List(json ojisans) {
  std::string error;
  auto list = OjisanDataList::FromJson({{"ojisanDatas", std::move(ojisans)}}, error);
  // Thrown, so that a bad fixture fails the test instead of reaching a null list.
  if (!list) throw std::runtime_error(error);
  return list;
}

std::vector<int> Ids(const std::vector<std::shared_ptr<const OjisanData>>& ojisans) {
  std::vector<int> ids;
  for (const auto& o : ojisans) ids.push_back(o->id);
  return ids;
}

TEST(OjisanDataListTest, OjisanDatasSortsBySortNoKeepingTheAssetOrderOfTies) {
  // Sort numbers are -1 for 4, 1 for 3, and 2 for 5, 9 and 6. The three ties must stay in the
  // order given here, which needs a stable sort; a sort by id would put 6 before 9.
  auto list = List({Ojisan(5, 2), Ojisan(3, 1), Ojisan(9, 2), Ojisan(4, -1), Ojisan(6, 2)});
  EXPECT_EQ(Ids(list->OjisanDatas()), (std::vector<int>{4, 3, 5, 9, 6}));
  // A new list each time; the asset's own order is untouched.
  EXPECT_EQ(list->CanReleaseList(0, {}), (std::vector<int32_t>{}));
  // Asking a second time gives the same order, so neither call has reordered what the list holds.
  EXPECT_EQ(Ids(list->OjisanDatas()), (std::vector<int>{4, 3, 5, 9, 6}));
  EXPECT_TRUE(List(json::array())->OjisanDatas().empty());
}

TEST(OjisanDataListTest, CanReleaseList) {
  struct Case {
    const char* name;
    json ojisans;
    int count;
    std::vector<int32_t> released;
    std::vector<int32_t> expected;
  };
  // In the first row the count is 10: 4 needs 10 and is new, 2 is already released, 7 opens by ad,
  // and 8 needs 11. That leaves 4 alone. Results follow the order of the records, and an id
  // appears at most once even if two records carry it.
  const Case cases[] = {
      {"only newly reached count characters",
       json::array({Ojisan(4, 0, kCount, 10), Ojisan(2, 0, kCount, 0), Ojisan(7, 0, kAd, 0), Ojisan(8, 0, kCount, 11)}),
       10, {1, 2}, {4}},
      {"nothing reached", json::array({Ojisan(3, 0, kCount, 5), Ojisan(4, 0, kCount, 6)}), 4, {}, {}},
      {"asset order, not sortNo order",
       json::array({Ojisan(6, 9, kCount, 1), Ojisan(5, 1, kCount, 2), Ojisan(4, 5, kCount, 0)}), 3, {}, {6, 5, 4}},
      {"a threshold equal to the count unlocks", json::array({Ojisan(3, 0, kCount, 7)}), 7, {}, {3}},
      {"None never unlocks by count", json::array({Ojisan(3, 0, kNone, 0)}), 1000, {}, {}},
      {"a doubled id comes once", json::array({Ojisan(3, 0, kCount, 1), Ojisan(3, 1, kCount, 2)}), 5, {}, {3}},
      {"repeats in the released list do no harm",
       json::array({Ojisan(3, 0, kCount, 1), Ojisan(4, 0, kCount, 1)}), 1, {3, 3}, {4}},
      {"a negative count unlocks only negative thresholds",
       json::array({Ojisan(3, 0, kCount, -2), Ojisan(4, 0, kCount, 0)}), -1, {}, {3}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(List(c.ojisans)->CanReleaseList(c.count, c.released), c.expected) << c.name;
  }
}

TEST(OjisanDataListTest, CanReleseOjisansListsCountUnlocksInSortOrderWhateverIsReleased) {
  // With a count of 3, ids 6 and 5 are reached and 8, which needs 4, is not. Here the result
  // follows sortNo, so 5 comes before 6, whereas CanReleaseList would give 6 first. This method
  // takes no released list, so it cannot leave out characters the player already has.
  auto list = List({Ojisan(6, 9, kCount, 1), Ojisan(5, 1, kCount, 2), Ojisan(7, 0, kAd, 0), Ojisan(8, 2, kCount, 4)});
  EXPECT_EQ(list->CanReleseOjisans(3), (std::vector<int32_t>{5, 6}));
}

TEST(OjisanDataListTest, GetFindsTheOneCharacterWithTheIdOrNone) {
  auto list = List({Ojisan(1, 0), Ojisan(2, 1)});
  ASSERT_NE(list->Get(2), nullptr);
  EXPECT_EQ(list->Get(2)->sortNo, 1);
  EXPECT_EQ(list->Get(99), nullptr);
  EXPECT_EQ(List(json::array())->Get(1), nullptr);
  // Two records with one id still build a list; the lookup is what throws. List reports a refusal
  // as a runtime_error, which is not a logic_error, so a refused fixture could not pass for this.
  EXPECT_THROW(List({Ojisan(1, 0), Ojisan(1, 1)})->Get(1), std::logic_error);
}

TEST(OjisanDataListTest, ReadsEveryFieldOfARecord) {
  // Every value differs from what an absent field would plausibly leave, and the Japanese name
  // stands before the English one, so a name must be found by its language number and not by its
  // position.
  auto list = List(json::array({{{"id", 12},
                     {"imageNormal", "face_normal"},
                     {"imageAngry", {"a1", "a2", "a3"}},
                     {"animationTime", 0.25},
                     {"sortNo", 3},
                     {"name", {{{"language", 1}, {"data", "ひげ"}}, {{"language", 0}, {"data", "Beard"}}}},
                     {"voiceAngry",
                      {{"listCommon", {"c"}}, {"listNormal", {"n1", "n2"}}, {"listFirst", {"f"}}, {"listLast", {"l"}}}},
                     {"voiceSelect", "select"},
                     {"openType", 2},
                     {"countAngry", 40}}}));
  auto o = list->Get(12);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->imageNormal, "face_normal");
  EXPECT_EQ(o->imageAngry, (std::vector<std::string>{"a1", "a2", "a3"}));
  EXPECT_FLOAT_EQ(o->animationTime, 0.25f);
  EXPECT_EQ(o->voiceAngry.listNormal, (std::vector<std::string>{"n1", "n2"}));
  EXPECT_EQ(o->voiceAngry.listLast, (std::vector<std::string>{"l"}));
  EXPECT_EQ(o->voiceSelect, "select");
  // The stored number 2 becomes the AdReward enumerator, the same number that kAd stands for.
  EXPECT_EQ(o->openType, AppConst::OpenType::AdReward);
  EXPECT_EQ(o->countAngry, 40);
  EXPECT_EQ(o->Name(AppConst::Language::Japanese), "ひげ");
  EXPECT_EQ(o->Name(AppConst::Language::English), "Beard");
}

TEST(OjisanDataListTest, NameNeedsExactlyOneEntryInTheLanguage) {
  // Language 3 is listed twice and Chinese not at all. Both throw out_of_range: an ambiguous name
  // is treated like an absent one, not settled by taking the first.
  auto list = List(json::array({{{"id", 1},
                     {"name",
                      {{{"language", 1}, {"data", "部長"}},
                       {{"language", 0}, {"data", "Boss"}},
                       {{"language", 3}, {"data", "Chef"}},
                       {{"language", 3}, {"data", "Boss"}}}}}}));
  // A reference into the record that the list owns, so the list must stay alive while it is used.
  const auto& o = *list->Get(1);
  EXPECT_EQ(o.Name(AppConst::Language::Japanese), "部長");
  EXPECT_THROW(o.Name(AppConst::Language::Chinese), std::out_of_range);
  EXPECT_THROW(o.Name(AppConst::Language::German), std::out_of_range);
}

TEST(OjisanDataListTest, AFieldOfTheWrongKindRefusesTheWholeList) {
  struct Case {
    json data;
    const char* reason;
  };
  // The braces decide the JSON kind: a list of pairs that begin with a string becomes an object.
  // The fourth row therefore gives ojisanDatas an object where an array of characters belongs, and
  // the last gives an array in place of the whole asset.
  const Case cases[] = {
      {{{"ojisanDatas", {{{"id", "one"}}}}}, "\"id\""},
      {{{"ojisanDatas", {{{"id", 1}, {"name", {{{"language", "ja"}}}}}}}}, "\"language\""},
      {{{"ojisanDatas", json::array({42})}}, "a character must be an object"},
      {{{"ojisanDatas", {{"id", 1}}}}, ""},
      {json::array(), "OjisanDataList must be an object"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(OjisanDataList::FromJson(c.data, error), nullptr) << c.data.dump();
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
  // An absent ojisanDatas is not an error, unlike one of the wrong kind: it gives an empty list.
  std::string error;
  auto empty = OjisanDataList::FromJson(json::object(), error);
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->OjisanDatas().empty());
}

// A number that does not fit its field is refused, never converted into a wrong one.
TEST(OjisanDataListTest, ANumberOutOfItsFieldsRangeRefusesTheWholeList) {
  // The texts are parsed rather than written as C++ numbers, so that each reaches the reader in
  // the form a file would give it. 2147483648 is one above the largest 32-bit int, 4294967296
  // would wrap to 0 if cut to 32 bits, and 1e39 is beyond a float's largest value of about 3.4e38.
  const char* fields[] = {
      R"({"id":1e10})",           R"({"id":-1e10})",        R"({"id":2147483648})", R"({"id":-2147483649})",
      R"({"id":18446744073709551615})", R"({"sortNo":1e300})", R"({"countAngry":-3e9})", R"({"openType":4294967296})",
      R"({"animationTime":1e300})", R"({"animationTime":-1e39})",
  };
  for (const char* field : fields) {
    std::string error;
    EXPECT_EQ(OjisanDataList::FromJson({{"ojisanDatas", json::array({json::parse(field)})}}, error), nullptr) << field;
    EXPECT_NE(error.find("out of range"), std::string::npos) << error;
  }
  // The edges of the range still fit.
  auto edges =
      List(json::array({json::parse(R"({"id":2147483647,"sortNo":-2147483648,"countAngry":3.0,"animationTime":1e38})")}));
  // Also shows that 3.0, a floating-point number with a whole value, is accepted for an integer
  // field.
  ASSERT_EQ(edges->OjisanDatas().size(), 1u);
  EXPECT_EQ(edges->OjisanDatas()[0]->id, 2147483647);
  EXPECT_EQ(edges->OjisanDatas()[0]->sortNo, -2147483648);
  EXPECT_EQ(edges->OjisanDatas()[0]->countAngry, 3);
}

}  // namespace
// A released list is not read again on the next visit: it stays read, like a decoded picture.
TEST(OjisanDataListTest, AReleasedListStaysReadForTheNextLoad) {
  testing_support::TempDir root;
  std::filesystem::create_directories(root.Path() / "ScriptableObject");
  const auto file = root.Path() / "ScriptableObject" / "OjisanDataList.json";
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // the store reads it.
  std::ofstream(file) << json{{"kind", "data"}, {"type", "OjisanDataList"}, {"data", {{"ojisanDatas", {Ojisan(7, 1)}}}}}.dump();
  engine::ContentStore store(root.Path());
  // Only the raw address is kept. The returned shared pointer dies with this statement, which
  // leaves the list unused and lets ReleaseUnused count it.
  const OjisanDataList* first = store.Load<OjisanDataList>("ScriptableObject/OjisanDataList").get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(store.ReleaseUnused(), 1u);
  // With the file gone, the second load can succeed only from what the store still holds.
  std::filesystem::remove(file);
  auto again = store.Load<OjisanDataList>("ScriptableObject/OjisanDataList");
  EXPECT_EQ(again.get(), first);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(Ids(again->OjisanDatas()), std::vector<int>{7});
}

}  // namespace ojisan_data_list_test
