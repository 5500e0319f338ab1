/*
 * Loads the game's records, pictures, sounds and one prefab through AppResourceManager on a test
 * engine, and checks them against what the game expects. The fixture creates the manager before
 * each test body and supplies the loading helpers that the tests share. Character lists lead to
 * the sprites and clips they name, so a new character is covered without a new test. Raw JSON keys
 * are compared with fixed sets of names, which catches fields that typed loading alone may not
 * show. For texts, one table per section drives both the check for empty fields and the check for
 * unknown keys.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/Data/ObasanDataList.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Application/Scripts/Game/System/Data/String/SerifDataList.h"
#include "Application/Scripts/Game/System/Data/String/StringDataList.h"
#include "Application/Scripts/System/App/AppSound/AppSoundSE.h"
#include "Application/Scripts/System/App/AppSound/AppSoundVoice.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Content/DataAsset.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Image.h"
#include "Tests/Support/TestEngine.h"

// Everything the game's records name must be there and read as the game reads it: a content
// slip shows up here, not as a silent cell or an empty label on a phone.
namespace content_test {

using namespace Game::System::Data;
using Language = AppConst::Language;

// Drives both the character name test and the text test, so a language left out here is checked by
// neither.
constexpr Language kNameLanguages[] = {Language::Japanese, Language::English, Language::German};

// Most checks made through this fixture do not stop the test, so one run can list several content
// slips at once.
class ContentTest : public ::testing::Test {
 protected:
  // Both members are built before this body runs, so the log capture already exists when the
  // manager is created.
  ContentTest() { e->CreateObject("Statics")->AddComponent<AppResourceManager>(); }

  // Throws instead of returning null, so callers can use the result without a check. GoogleTest
  // turns the exception into a failure of the running test, with the record type and path in its
  // message. T must have a kRecordType.
  template <class T>
  std::shared_ptr<T> Asset(std::string_view path) {
    auto asset = AppResourceManager::LoadAsset<T>(path);
    if (!asset) throw std::runtime_error("no " + std::string(T::kRecordType) + " at " + std::string(path));
    return asset;
  }
  // The keys of the record at a JSON pointer in the raw asset.
  std::set<std::string> RawKeys(std::string_view path, const std::string& pointer) {
    // Read as a plain DataAsset rather than a typed record, so that keys unknown to the typed
    // record are seen too.
    auto raw = AppResourceManager::LoadAsset<engine::DataAsset>(path);
    std::set<std::string> keys;
    // A missing asset gives an empty set, which then fails the comparison with the expected names.
    // A pointer that leads nowhere throws from at() instead.
    if (!raw) return keys;
    for (const auto& [key, value] : raw->Data().at(nlohmann::json::json_pointer(pointer)).items()) keys.insert(key);
    return keys;
  }
  // A clip that loads but has no length counts as missing. The path is relative to Audio/, as the
  // message shows.
  void ExpectClip(const std::string& path) {
    auto clip = AppResourceManager::LoadAudioClip<engine::AudioClip>(path);
    EXPECT_TRUE(clip && clip->Length() > 0) << "no sound at Audio/" << path;
  }
  // A sprite without width or height fails just like one that does not load.
  void ExpectSprite(const std::string& path) {
    auto sprite = AppResourceManager::LoadResource<engine::Sprite>(path);
    EXPECT_TRUE(sprite && sprite->Width() > 0 && sprite->Height() > 0) << "no sprite at " << path;
  }

  testing_support::TestEngine e;
  // Lets a test fail on messages logged while loading, even when each asset came back usable.
  engine::LogCapture log;
};

TEST_F(ContentTest, OjisanIdsAreUniqueAndTheNewPlayersTwoArePresent) {
  auto list = Asset<OjisanDataList>(AppConst::Path::ScriptableObject::OjisanDataList);
  std::set<int32_t> ids;
  for (const auto& o : list->OjisanDatas()) {
    // insert() gives false in second when the id is already in the set, so a repeat is reported
    // with its number.
    EXPECT_TRUE(ids.insert(o->id).second) << "ojisan id " << o->id << " repeats";
  }
  // Counts distinct ids, so repeated entries cannot help to reach ten.
  EXPECT_GE(ids.size(), 10u);
  EXPECT_NE(list->Get(1), nullptr);
  EXPECT_NE(list->Get(2), nullptr);

  auto obasans = Asset<ObasanDataList>(AppConst::Path::ScriptableObject::ObasanDataList);
  std::set<int32_t> obasanIds;
  for (const auto& o : obasans->ObasanDatas()) EXPECT_TRUE(obasanIds.insert(o->id).second) << "obasan id " << o->id;
  EXPECT_GE(obasanIds.size(), 2u);
}

TEST_F(ContentTest, EveryOjisanHasOneNameInEachLanguage) {
  for (const auto& o : Asset<OjisanDataList>("OjisanDataList")->OjisanDatas()) {
    for (Language language : kNameLanguages) {
      std::string name;
      // The name is fetched inside the check, so a throwing lookup is reported and the loop goes
      // on. The name then stays empty and the next check fails as well.
      EXPECT_NO_THROW(name = o->Name(language)) << "ojisan " << o->id << ", language " << static_cast<int>(language);
      EXPECT_FALSE(name.empty()) << "ojisan " << o->id;
    }
  }
}

TEST_F(ContentTest, TheCastUnlocksByRisingCountsAndByAds) {
  auto list = Asset<OjisanDataList>("OjisanDataList");
  // Filled in the list's own order and not sorted, because that order is what the test is about.
  std::vector<int32_t> thresholds;
  int byAd = 0;
  for (const auto& o : list->OjisanDatas()) {
    // These two belong to a new player from the start, so their unlock settings count neither as a
    // threshold nor as an ad unlock.
    if (o->id == 1 || o->id == 2) continue;
    if (o->openType == AppConst::OpenType::CountAngry) thresholds.push_back(o->countAngry);
    if (o->openType == AppConst::OpenType::AdReward) ++byAd;
  }
  EXPECT_GE(thresholds.size(), 6u);
  // Strictly rising: 10, 20, 30 passes, while 10, 20, 20 fails at the last pair. Two characters
  // can't share a count.
  for (size_t i = 1; i < thresholds.size(); ++i) EXPECT_LT(thresholds[i - 1], thresholds[i]) << "in display order";
  EXPECT_GE(byAd, 2);
  // With a count of zero and the first two already held, nothing may be released, which includes
  // the characters that open by an ad.
  EXPECT_EQ(list->CanReleaseList(0, {1, 2}), std::vector<int32_t>{});
}

TEST_F(ContentTest, EveryImageAndVoiceACharacterNamesLoads) {
  for (const auto& o : Asset<OjisanDataList>("OjisanDataList")->OjisanDatas()) {
    SCOPED_TRACE("ojisan " + std::to_string(o->id));
    ExpectSprite(AppConst::Path::SpritePath::Ojisan(o->id, o->imageNormal));
    EXPECT_GE(o->imageAngry.size(), 3u);
    for (const auto& image : o->imageAngry) ExpectSprite(AppConst::Path::SpritePath::Ojisan(o->id, image));
    EXPECT_GT(o->animationTime, 0);
    ExpectClip(AppSoundVoice::Clip::Fill(AppSoundVoice::Clip::SelectVoice, o->id, o->voiceSelect));
    const VoiceAngry& v = o->voiceAngry;
    for (const auto* moment : {&v.listFirst, &v.listLast, &v.listNormal}) {
      // A moment's own list may be empty only if the common list has a voice. An empty listFirst
      // passes beside a filled listCommon, and a filled listFirst passes beside an empty one; both
      // empty fails.
      EXPECT_FALSE(moment->empty() && v.listCommon.empty()) << "a moment of the hit without a voice";
    }
    // All four lists are walked, the common one included, so each voice named for a hit must load.
    for (const auto* voices : {&v.listCommon, &v.listNormal, &v.listFirst, &v.listLast}) {
      for (const auto& voice : *voices) {
        ExpectClip(AppSoundVoice::Clip::Fill(AppSoundVoice::Clip::CryVoiceOjisan, o->id, voice));
      }
    }
  }
  for (const auto& o : Asset<ObasanDataList>("ObasanDataList")->ObasanDatas()) {
    SCOPED_TRACE("obasan " + std::to_string(o->id));
    ExpectSprite(AppConst::Path::SpritePath::Obasan(o->id, o->imageNormal));
    EXPECT_GE(o->imageAngry.size(), 3u);
    for (const auto& image : o->imageAngry) ExpectSprite(AppConst::Path::SpritePath::Obasan(o->id, image));
    EXPECT_FALSE(o->voiceAngry.empty());
    // An obasan has one flat list of voices, without the separate moments of an ojisan.
    for (const auto& voice : o->voiceAngry) {
      ExpectClip(AppSoundVoice::Clip::Fill(AppSoundVoice::Clip::CryVoiceObasan, o->id, voice));
    }
  }
  // Checked after all the loads, so a message logged for any of these assets fails the test.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

// A figure finishes inside its picture, with clear room all round: a cell or the large
// character turned in its shake, or the large one above the result buttons, shows the figure's
// own outline and never the picture's straight edge.
TEST_F(ContentTest, EveryFigureFinishesInsideItsPicture) {
  // Transparent pixels at the picture's own size: below the bust, and at the other edges (where
  // the angry beats sway the figure and its steam).
  constexpr int kClearBelow = 8, kClear = 4;
  std::vector<std::string> paths;
  for (const auto& o : Asset<OjisanDataList>("OjisanDataList")->OjisanDatas()) {
    paths.push_back(AppConst::Path::SpritePath::Ojisan(o->id, o->imageNormal));
    for (const auto& image : o->imageAngry) paths.push_back(AppConst::Path::SpritePath::Ojisan(o->id, image));
  }
  for (const auto& o : Asset<ObasanDataList>("ObasanDataList")->ObasanDatas()) {
    paths.push_back(AppConst::Path::SpritePath::Obasan(o->id, o->imageNormal));
    for (const auto& image : o->imageAngry) paths.push_back(AppConst::Path::SpritePath::Obasan(o->id, image));
  }
  // Guards the loop below, which would pass without looking at anything if the lists were empty.
  ASSERT_GE(paths.size(), 60u);
  for (const std::string& path : paths) {
    auto sprite = AppResourceManager::LoadResource<engine::Sprite>(path);
    // Stops the test here, since the sprite is dereferenced on the next line.
    ASSERT_TRUE(sprite) << path;
    const int w = sprite->Width(), h = sprite->Height();
    int touched = 0;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // The bands are four pixels wide at the left, top and right and eight deep at the bottom,
        // with row 0 as the top. In a 100 by 100 picture they cover x 0 to 3 and 96 to 99, and y 0
        // to 3 and 92 to 99.
        const bool edge = x < kClear || y < kClear || x >= w - kClear || y >= h - kClearBelow;
        // Pixels are four bytes each with alpha last. For x 2, y 1 in a picture 100 wide the index
        // is (100 + 2) * 4 + 3 = 411. Any alpha above zero counts, so even a faint soft edge
        // fails. The cast makes the whole index computation run in size_t.
        touched += edge && sprite->Pixels()[(static_cast<size_t>(y) * w + x) * 4 + 3] != 0;
      }
    }
    EXPECT_EQ(touched, 0) << path << ": the figure reaches the picture's edge";
  }
}

// The bursts and the flash behind the large character are drawn at least at the size they are
// shown at rest, so they are neither blurred nor stepped.
TEST_F(ContentTest, TheLargeCharactersBurstsAreDrawnAtTheSizeTheyAreShown) {
  engine::Object* canvas = e->CreateObject("Canvas");
  engine::Object* main = AppResourceManager::Instance()->CreatePrefab(AppConst::Path::Prefab::InGame::Main, canvas);
  ASSERT_NE(main, nullptr);
  // These names must match the children of BigOjisan in the prefab; renaming one there fails the
  // check for null below.
  for (const char* name : {"Burst", "BurstInner", "Flash"}) {
    SCOPED_TRACE(name);
    engine::Object* o = main->Find("BigOjisan")->Find(name);
    ASSERT_NE(o, nullptr);
    const auto* image = o->GetComponent<engine::Image>();
    ASSERT_TRUE(image && image->GetSprite());
    // Compares the picture's pixels with the size set in the prefab: for a width of 400, a picture
    // 400 wide passes and one 399 wide fails. Enlarging the rect may therefore need a larger
    // picture.
    EXPECT_GE(image->GetSprite()->Width(), o->Rect().sizeDelta.x);
    EXPECT_GE(image->GetSprite()->Height(), o->Rect().sizeDelta.y);
  }
}

TEST_F(ContentTest, EverySoundEffectLoads) {
  using Clip = AppSoundSE::Clip;
  // Listed by hand, so a new clip is checked only once it is added here.
  for (auto path : {Clip::Tap, Clip::Back, Clip::TapCover, Clip::TapOjisan, Clip::TapObasan, Clip::TapType01,
                    Clip::TapType02, Clip::TapNumType09, Clip::TapNumType16, Clip::TapNumType25, Clip::TapNumType36}) {
    ExpectClip(std::string(path));
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ContentTest, CharacterRecordsUseOnlyTheFieldNamesTheGameReads) {
  // The sets are compared for equality, so a missing field fails as well as an extra one. A
  // misspelt key shows up as both. Optional fields must therefore be written out in each record.
  const std::set<std::string> ojisan{"id",   "imageNormal", "imageAngry", "animationTime", "sortNo",
                                     "name", "voiceAngry",  "voiceSelect", "openType",     "countAngry"};
  const std::set<std::string> obasan{"id", "imageNormal", "imageAngry", "animationTime", "voiceAngry"};
  const std::set<std::string> voices{"listCommon", "listNormal", "listFirst", "listLast"};
  EXPECT_EQ(RawKeys("OjisanDataList", ""), std::set<std::string>{"ojisanDatas"});
  EXPECT_EQ(RawKeys("ObasanDataList", ""), std::set<std::string>{"obasanDatas"});
  const size_t count = Asset<OjisanDataList>("OjisanDataList")->OjisanDatas().size();
  for (size_t i = 0; i < count; ++i) {
    // Builds a JSON pointer to one entry, such as /ojisanDatas/0; adding /voiceAngry reaches its
    // nested record.
    const std::string at = "/ojisanDatas/" + std::to_string(i);
    EXPECT_EQ(RawKeys("OjisanDataList", at), ojisan) << at;
    EXPECT_EQ(RawKeys("OjisanDataList", at + "/voiceAngry"), voices) << at;
  }
  // No nested check follows here, because an obasan's voiceAngry is a list and not a record with
  // keys.
  const size_t obasans = Asset<ObasanDataList>("ObasanDataList")->ObasanDatas().size();
  for (size_t i = 0; i < obasans; ++i) {
    EXPECT_EQ(RawKeys("ObasanDataList", "/obasanDatas/" + std::to_string(i)), obasan) << i;
  }
}

// Each text record's fields by name, as the screens read them.
template <class R>
using Fields = std::vector<std::pair<const char*, std::string R::*>>;

// Each pair joins a JSON key to the member that holds it. A text added to a record's asset must
// also be added to its table, or the key comparison fails.
const Fields<Common> kCommon{{"back", &Common::back}};
// The grids are missing here because they are a list, and the table holds pointers to single
// strings only. The text test checks them separately.
const Fields<Title> kTitle{{"start", &Title::start},         {"num", &Title::num},     {"setting", &Title::setting},
                           {"newOjisan", &Title::newOjisan}, {"debug", &Title::debug}};
const Fields<InGame> kInGame{{"touchCover", &InGame::touchCover},   {"touchOjisan", &InGame::touchOjisan},
                             {"inOjisan", &InGame::inOjisan},       {"inObasan", &InGame::inObasan},
                             {"entryOjisan", &InGame::entryOjisan}, {"entryObasan", &InGame::entryObasan},
                             {"top", &InGame::top},                 {"review", &InGame::review},
                             {"replay", &InGame::replay}};
const Fields<Setting> kSetting{{"title", &Setting::title},
                               {"angryCount", &Setting::angryCount},
                               {"release", &Setting::release},
                               {"ojisanOpen", &Setting::ojisanOpen},
                               {"adOpen", &Setting::adOpen},
                               {"dualogOjisanOpen", &Setting::dualogOjisanOpen},
                               {"buttonYes", &Setting::buttonYes},
                               {"buttonNo", &Setting::buttonNo},
                               {"labelOpenAngry", &Setting::labelOpenAngry},
                               {"labelOpenAd", &Setting::labelOpenAd}};
const Fields<HowToPlay> kHowToPlay{{"title", &HowToPlay::title},
                                   {"label1", &HowToPlay::label1},
                                   {"label2", &HowToPlay::label2},
                                   {"label3", &HowToPlay::label3},
                                   {"label4", &HowToPlay::label4}};

// Keeps only the keys. The result is a set, so the order of a table's rows does not matter.
template <class R>
std::set<std::string> Names(const Fields<R>& fields) {
  std::set<std::string> names;
  for (const auto& [name, member] : fields) names.insert(name);
  return names;
}

// Reads each field through its member pointer and names it in the message by section and key, such
// as title.start.
template <class R>
void ExpectFilled(const R& record, const Fields<R>& fields, const std::string& where) {
  for (const auto& [name, member] : fields) EXPECT_FALSE((record.*member).empty()) << where << "." << name;
}

TEST_F(ContentTest, EveryTextOfEveryLanguageIsThere) {
  for (Language language : kNameLanguages) {
    // One row holds the paths of both assets of a language, its screen texts and its serif lines.
    const AppConst::LanguageData& row = AppConst::LanguageInfo::Get(language);
    SCOPED_TRACE(row.stringDataPath);
    auto strings = Asset<StringDataList>(row.stringDataPath);
    ExpectFilled(strings->common, kCommon, "common");
    ExpectFilled(strings->title, kTitle, "title");
    ExpectFilled(strings->inGame, kInGame, "inGame");
    ExpectFilled(strings->setting, kSetting, "setting");
    ExpectFilled(strings->howToPlay, kHowToPlay, "howToPlay");
    // There must be at least one label for each grid size; extra labels are allowed but may not be
    // empty.
    EXPECT_GE(strings->title.grids.size(), AppConst::GridSizes.size());
    for (const auto& grid : strings->title.grids) EXPECT_FALSE(grid.empty()) << "title.grids";
    for (const auto* format : {&strings->setting.angryCount, &strings->setting.ojisanOpen,
                               &strings->setting.dualogOjisanOpen}) {
      // These texts are formats. A translation that drops {0} would load and be filled, yet leave
      // no place for the value.
      EXPECT_NE(format->find("{0}"), std::string::npos) << *format;
    }

    // A key the game does not read would be a text no screen ever shows.
    auto titleKeys = Names(kTitle);
    // Added by hand since kTitle can't hold the list; without it the comparison would reject the
    // key.
    titleKeys.insert("grids");
    EXPECT_EQ(RawKeys(row.stringDataPath, ""),
              (std::set<std::string>{"common", "title", "inGame", "setting", "howToPlay"}));
    EXPECT_EQ(RawKeys(row.stringDataPath, "/common"), Names(kCommon));
    EXPECT_EQ(RawKeys(row.stringDataPath, "/title"), titleKeys);
    EXPECT_EQ(RawKeys(row.stringDataPath, "/inGame"), Names(kInGame));
    EXPECT_EQ(RawKeys(row.stringDataPath, "/setting"), Names(kSetting));
    EXPECT_EQ(RawKeys(row.stringDataPath, "/howToPlay"), Names(kHowToPlay));

    auto serif = Asset<SerifDataList>(row.serifDataPath);
    // At least forty lines are required in each language, and the loop below rejects a blank one.
    EXPECT_GE(serif->serif.size(), 40u);
    for (const auto& line : serif->serif) EXPECT_FALSE(line.empty()) << row.serifDataPath;
  }
}

}  // namespace content_test
