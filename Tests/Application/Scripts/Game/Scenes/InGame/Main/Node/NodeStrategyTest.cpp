/*
 * Checks the objects that supply the in-game cells and the large character with image paths, voice
 * clip names and texts. The fixture loads both character catalogues, and each test builds its
 * nodes from their records. For the large ones the order of calls matters: GetHumanBase may switch
 * the character, SetAudioClipList then gathers his voices for a kind of hit, and GetAudioClipName
 * draws one of them. Draws go through the engine's scripted random source, so the tests can name
 * the exact clip expected.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeBigObasan.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeBigOjisan.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeObasan.h"
#include "Application/Scripts/Game/Scenes/InGame/Main/Node/NodeOjisan.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/Data/ObasanDataList.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Platform/Engine/Device/Device.h"
#include "Tests/Support/TestEngine.h"

namespace {

using ::Game::System::Data::ObasanDataList;
using ::Game::System::Data::OjisanDataList;
using ::Game::System::Data::VoiceAngry;
using HitType = AppConst::HitType;
using Scripts::Game::Scenes::InGame::Main::NodeBigBase;
using Scripts::Game::Scenes::InGame::Main::NodeBigObasan;
using Scripts::Game::Scenes::InGame::Main::NodeBigOjisan;
using Scripts::Game::Scenes::InGame::Main::NodeObasan;
using Scripts::Game::Scenes::InGame::Main::NodeOjisan;
using Lines = std::vector<std::string>;

// The strategies over the real catalogues, with the texts of the device language.
class NodeStrategyTest : public ::testing::Test {
 protected:
  NodeStrategyTest() {
    engine::Object* statics = e->CreateObject("Statics");
    statics->AddComponent<AppResourceManager>();
    statics->AddComponent<AppLocalizeManager>();
  }
  // Every voice the finish can draw: a draw scripted at each index and one past the end, which
  // the random source clamps to the last, so a longer list shows.
  Lines Voices(const NodeBigBase& big, size_t expected) {
    Lines names;
    // The bound is inclusive, so the result holds expected + 1 names. With 3 voices, indices 0, 1
    // and 2 give one each and index 3 repeats the third; a fourth voice in the list would show up
    // there as a different last name.
    for (size_t k = 0; k <= expected; ++k) {
      e->GetDevice().Rand().ScriptInts({static_cast<int>(k)});
      names.push_back(big.GetAudioClipName());
    }
    return names;
  }
  const ::Game::System::Data::InGame& Texts() { return AppLocalizeManager::Instance()->StringDataList()->inGame; }

  testing_support::TestEngine e;
  // Member initializers run in declaration order and before the constructor body, so the
  // catalogues load after e exists but before the two managers are added. LoadAsset is called as a
  // static and does not wait for the component.
  std::shared_ptr<const OjisanDataList> ojisans =
      AppResourceManager::LoadAsset<OjisanDataList>(AppConst::Path::ScriptableObject::OjisanDataList);
  std::shared_ptr<const ObasanDataList> obasans =
      AppResourceManager::LoadAsset<ObasanDataList>(AppConst::Path::ScriptableObject::ObasanDataList);
};

TEST_F(NodeStrategyTest, TheLargeOjisanDrawsFromTheMomentsVoicesThenHisCommonOnes) {
  ASSERT_TRUE(ojisans && obasans);
  NodeBigOjisan big(ojisans, ojisans->Get(1));
  EXPECT_EQ(big.GetAudioClipName(), "") << "no voices before the first finish";
  EXPECT_EQ(big.GetHumanBase(4).id, 4);
  // A copy, not a reference: it keeps the catalogue's lists as they were, to compare with the live
  // ones after all the SetAudioClipList calls. Common voices appended to a catalogue list by
  // mistake would show as a difference.
  const VoiceAngry before = ojisans->Get(4)->voiceAngry;
  const std::string dir = "Ojisan/OjisanVoices_4/";
  struct Case {
    HitType hit;
    const char* moment;
  };
  // None is expected to use the same voices as Normal.
  for (const Case& c : {Case{HitType::None, "normal_01"}, Case{HitType::First, "first_01"},
                        Case{HitType::Last, "last_01"}, Case{HitType::Normal, "normal_01"}}) {
    SCOPED_TRACE(c.moment);
    // The second call must rebuild the list instead of adding to it. If it appended, index 3 would
    // reach the moment's voice again, where common_02 is expected.
    for (int call = 0; call < 2; ++call) {
      big.SetAudioClipList(c.hit);
      EXPECT_EQ(Voices(big, 3), (Lines{dir + c.moment, dir + "common_01", dir + "common_02", dir + "common_02"}));
    }
  }
  const VoiceAngry& after = ojisans->Get(4)->voiceAngry;
  EXPECT_EQ(after.listCommon, before.listCommon);
  EXPECT_EQ(after.listNormal, before.listNormal);
  EXPECT_EQ(after.listFirst, before.listFirst);
  EXPECT_EQ(after.listLast, before.listLast);
}

TEST_F(NodeStrategyTest, TheLargeOjisanIsTheOneLastNamedAndAnUnlistedIdKeepsHim) {
  NodeBigOjisan big(ojisans, ojisans->Get(2));
  EXPECT_EQ(big.GetPathImageAngry(0), "Sprite/Ojisan/2/face_angry_01") << "the given one until a hit names another";
  EXPECT_EQ(big.GetHumanBase(7).id, 7);
  // The index counts from 0 and the file number from 1, so 3 gives face_angry_04. There are four
  // angry faces, so 4 and -1 fall outside and give an empty path.
  EXPECT_EQ(big.GetPathImageAngry(3), "Sprite/Ojisan/7/face_angry_04");
  EXPECT_EQ(big.GetPathImageAngry(4), "");
  EXPECT_EQ(big.GetPathImageAngry(-1), "");
  big.SetAudioClipList(HitType::First);
  // With expected 0 a single draw is made at index 0, which is the moment's own voice, now from
  // the folder of 7.
  EXPECT_EQ(Voices(big, 0)[0], "Ojisan/OjisanVoices_7/first_01");
  EXPECT_EQ(big.GetHumanBase(99).id, 7);
  EXPECT_EQ(big.GetSerifEntry(), Texts().entryOjisan);

  // With no starting character an unlisted id has nobody to fall back on, so a record with id 0
  // comes back instead, and the later calls give empty strings.
  NodeBigOjisan none(ojisans, nullptr);
  EXPECT_EQ(none.GetHumanBase(99).id, 0) << "an empty stand-in";
  none.SetAudioClipList(HitType::Last);
  EXPECT_EQ(none.GetAudioClipName(), "");
  EXPECT_EQ(none.GetPathImageAngry(0), "");
}

TEST_F(NodeStrategyTest, TheLargeObasanDrawsFromHerOneListWhateverTheMoment) {
  NodeBigObasan big(obasans->Get(3));
  EXPECT_EQ(big.GetHumanBase(1).id, 3) << "the id is not hers to follow";
  // Her voices lie under the Ojisan folder, unlike her sprites, which have a folder of their own.
  const std::string dir = "Ojisan/ObasanVoices_3/";
  for (HitType hit : {HitType::None, HitType::First, HitType::Last, HitType::Normal}) {
    big.SetAudioClipList(hit);
    EXPECT_EQ(Voices(big, 3), (Lines{dir + "angry_01", dir + "angry_02", dir + "angry_03", dir + "angry_03"}));
  }
  EXPECT_EQ(big.GetPathImageAngry(3), "Sprite/Obasan/3/face_angry_04");
  EXPECT_EQ(big.GetPathImageAngry(4), "");
  EXPECT_EQ(big.GetSerifEntry(), Texts().entryObasan);

  // Replacing the record changes the image path at once. The voices are gathered again with
  // SetAudioClipList before the next draw.
  big.SetObasanData(obasans->Get(1));
  EXPECT_EQ(big.GetPathImageAngry(0), "Sprite/Obasan/1/face_angry_01");
  big.SetAudioClipList(HitType::None);
  EXPECT_EQ(Voices(big, 0)[0], "Ojisan/ObasanVoices_1/angry_01");
}

TEST_F(NodeStrategyTest, CellsShowTheirCharacterOrTheOneObasan) {
  NodeOjisan grid(ojisans);
  // Cells are addressed by position in this list, not by character id: cell 0 shows 3 and cell 2
  // shows 12. Index 4 is one past the end and gives an empty path and id 0.
  grid.SetIidList({3, 1, 12, 99});
  EXPECT_EQ(grid.GetNodeImagePath(0), "Sprite/Ojisan/3/face_normal");
  EXPECT_EQ(grid.GetNodeImagePath(2), "Sprite/Ojisan/12/face_normal");
  EXPECT_EQ(grid.GetNodeImagePath(3), "") << "an id the catalogue lacks shows nothing";
  EXPECT_EQ(grid.GetNodeImagePath(4), "");
  EXPECT_EQ(grid.BigOjisanId(1), 1);
  EXPECT_EQ(grid.BigOjisanId(4), 0);
  EXPECT_EQ(grid.GetSerifIn(), Texts().inOjisan);

  NodeObasan all(obasans->Get(2));
  all.SetIidList(std::vector<int32_t>(9, 2));
  // Her picture does not depend on the index, so even 99 and -1 give it, where the grid above
  // returns an empty path.
  for (int32_t i : {0, 4, 8, 99, -1}) EXPECT_EQ(all.GetNodeImagePath(i), "Sprite/Obasan/2/face_normal") << i;
  EXPECT_EQ(all.BigOjisanId(8), 2);
  EXPECT_EQ(all.GetSerifIn(), Texts().inObasan);
}

}  // namespace
