/*
 * Drives the game's rules directly, without tapping through the screen: what a game draws at
 * random, which cells and voices follow from it, and what the finish counts, releases and saves. A
 * test builds a visit from a stored record, queues random numbers, and then calls Init, PlayTap,
 * Finish and SetAudioClipList in the order of a real game. Results are read back from the cells,
 * the recorded events and the saved file. The queue has to be filled before the call that takes
 * from it, and whatever is left over goes to the next draw. A test that scripts only the first few
 * draws checks nothing that depends on the rest.
 */
#include "Application/Scripts/Game/Scenes/InGame/GameInfo.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>

#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Math/Random.h"
#include "Tests/Application/Scripts/Game/Scenes/InGame/InGameVisit.h"

namespace {

using Cache::Local::User;
using ingame_test::Bytes;
using ingame_test::ContentWith;
using ingame_test::InGameVisit;
using Ids = std::vector<int32_t>;
using Lines = std::vector<std::string>;
using Paths = std::vector<std::string>;

// Sent when a = 1 makes the large character an obasan. With b = 1 the grid event follows it, so
// the second never comes alone in these cases.
const std::string kBig = "user_progress entry_obasan=\"デカおばさん\"";
const std::string kGrid = "user_progress entry_obasan=\"グリッドおばさん\"";

std::string Open(const std::string& name) { return "user_progress open_ojisan=\"" + name + "\""; }
std::string Angry(int32_t count) { return "game angry_count=" + std::to_string(count); }

// Gives the expected picture of each cell in cell order, so the list needs one id per cell. Mind
// the brackets at the calls: Ids(9, 1) is nine ones, while Ids{1, 2} is the two ids 1 and 2.
Paths OjisanCells(const Ids& ids) {
  Paths paths;
  for (int32_t id : ids) paths.push_back(AppConst::Path::SpritePath::Ojisan(id, "face_normal"));
  return paths;
}

std::vector<int> Repeat(size_t n, int value) { return std::vector<int>(n, value); }
// Chains the parts so that a case reads in the order of its draws: {0, 4} joined with Repeat(9, 1)
// is 0, 4 and then nine ones, eleven draws in all.
std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Keys differ in their first byte alone, and the shuffles sort by key in ascending order, so
// Key(10) comes before Key(20).
engine::Guid Key(uint8_t first) {
  engine::Guid g;
  g.bytes[0] = first;
  return g;
}

// Init supplies the defaults, and the three chosen fields are set on top of them. Row 0 is the 3 x
// 3 grid, and each further row adds one to the side.
User Record(int32_t row, int32_t selected, Ids released) {
  User user;
  user.Init();
  user.SelectedRow = row;
  user.SelectedOjisan = selected;
  user.ReleaseOjisanList = std::move(released);
  return user;
}

// Every draw of a game from a scripted source, in the order taken: a (large obasan when 1),
// b after a = 1 (obasan grid when 1), the hit cell, one released character per cell in every
// mode, then in a mixed cast r (aligned when 0) and either a second draw per cell or the
// shuffle keys of the lines and s (columns when 1). A sentinel after them stays unread.
TEST(GameInfoDraws, EachGameTakesItsDrawsInOrderAndFillsTheGrid) {
  const Ids rowsOf2 = {2, 2, 2, 2, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  const Ids columnsOf2 = {2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 1, 1, 2, 2, 2, 1, 1, 2, 2};
  struct Case {
    const char* name;
    User user;
    bool mixed;
    std::vector<int> ints;
    std::vector<uint8_t> keys;
    int32_t hit;
    Paths cells;  // empty: every cell is the drawn obasan
    bool bigObasan;
    Lines events;
  };
  // Cell draws are indexes into the released list, not ids: with {1, 2, 3} released, second draws
  // of 0, 1, 2 show characters 1, 2, 3. A fixed cast still takes one draw per cell but ignores it.
  // With five released on three lines, keys 50 to 10 reverse the block to 5 4 3 2 1, and just the
  // first three become rows.
  const Case cases[] = {
      {"a = 0 is no obasan: the draw is compared with 1", Record(0, 1, {1, 2}), false,
       Join({{0, 4}, Repeat(9, 1)}), {}, 4, OjisanCells(Ids(9, 1)), false, {}},
      {"a = 1, b = 0: a large obasan over ojisan cells", Record(0, 1, {1, 2}), false,
       Join({{1, 0, 8}, Repeat(9, 0)}), {}, 8, OjisanCells(Ids(9, 1)), true, {kBig}},
      {"a = 1, b = 1: obasan everywhere, still nine cell draws", Record(0, 1, {1, 2}), false,
       Join({{1, 1, 2}, Repeat(9, 0)}), {}, 2, {}, true, {kBig, kGrid}},
      {"fixed cast: the selected one, whatever the cell draws named", Record(1, 5, {1, 2, 3}), false,
       Join({{0, 15}, Repeat(16, 2)}), {}, 15, OjisanCells(Ids(16, 5)), false, {}},
      {"mixed, r = 2: every cell drawn again", Record(1, 1, {1, 2, 3}), true,
       Join({{0, 5}, Repeat(16, 0), {2}, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0}}), {}, 5,
       OjisanCells({1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1}), false, {}},
      {"aligned rows, two released on 5x5: blocks 2 1, 1 2, 2", Record(2, 1, {1, 2}), true,
       Join({{0, 12}, Repeat(25, 0), {0}, {0}}), {20, 10, 10, 20, 40, 30}, 12, OjisanCells(rowsOf2), false, {}},
      {"aligned columns, the same lines", Record(2, 1, {1, 2}), true, Join({{0, 13}, Repeat(25, 0), {0}, {1}}),
       {20, 10, 10, 20, 40, 30}, 13, OjisanCells(columnsOf2), false, {}},
      {"aligned with more released than lines: three different rows", Record(0, 1, {1, 2, 3, 4, 5}), true,
       Join({{0, 0}, Repeat(9, 0), {0}, {0}}), {50, 40, 30, 20, 10}, 0, OjisanCells({5, 5, 5, 4, 4, 4, 3, 3, 3}),
       false, {}},
      {"a large obasan over a mixed grid", Record(0, 1, {1, 2}), true, Join({{1, 0, 3}, Repeat(9, 1), {1}, Repeat(9, 0)}),
       {}, 3, OjisanCells(Ids(9, 1)), true, {kBig}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    InGameVisit visit(c.user);
    auto& game = visit.Game();
    // Has to be set before Init, which takes further draws only for a mixed cast.
    game.SetIsRandSetOjisan(c.mixed);
    std::vector<int> ints = c.ints;
    // The sentinel pins the number of draws both ways: one draw too many would take it and leave
    // nothing, one too few would leave two.
    ints.push_back(777);
    for (int v : ints) visit.Rand().ScriptInts({v});
    for (uint8_t k : c.keys) visit.Rand().ScriptGuids({Key(k)});

    game.Init();

    EXPECT_EQ(visit.Rand().ScriptedLeft(), 1u) << "every scripted draw taken, the sentinel not";
    EXPECT_EQ(game.InGameStatus(), AppConst::InGameStatus::Start);
    EXPECT_EQ(game.HitIndex(), c.hit);
    const auto& big = game.GetHumanBase();
    const Paths cells = visit.Cells();
    if (c.cells.empty()) {
      // The case does not say which obasan appears, so her id is read from the game and every cell
      // has to agree with it.
      const Paths same(cells.size(), AppConst::Path::SpritePath::Obasan(big.id, "face_normal"));
      EXPECT_EQ(cells, same) << "every cell is the large obasan";
    } else {
      EXPECT_EQ(cells, c.cells);
    }
    if (c.bigObasan) {
      EXPECT_EQ(game.GetPathImageAngry(0), AppConst::Path::SpritePath::Obasan(big.id, "face_angry_01"));
      EXPECT_GE(big.id, 1);
    } else {
      EXPECT_EQ(cells[static_cast<size_t>(c.hit)], AppConst::Path::SpritePath::Ojisan(big.id, "face_normal"))
          << "the large ojisan is the hit cell's";
      EXPECT_EQ(game.GetPathImageAngry(0), AppConst::Path::SpritePath::Ojisan(big.id, "face_angry_01"));
    }
    // The comparison is exact, so the cases with no events also show that an ordinary game sends
    // none from Init.
    EXPECT_EQ(visit.recorder->Lines(), c.events);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  }
}

TEST(GameInfoDraws, EachGameDrawsAnewAndTheGridFollowsTheRecordsChoice) {
  InGameVisit visit(Record(3, 2, {1, 2}));
  auto& game = visit.Game();
  EXPECT_EQ(game.GridSize(), 6);
  EXPECT_EQ(game.RandSetOjisanSring(), "Single");
  EXPECT_EQ(game.InGameStatus(), AppConst::InGameStatus::None);
  // a, b and the hit cell; 35 is the last index of the 6 x 6 grid. The cell draws that follow are
  // left open, since an obasan grid does not show them.
  visit.Rand().ScriptInts({1, 1, 35});
  game.Init();
  EXPECT_EQ(game.HitIndex(), 35);
  EXPECT_EQ(game.GetSerifIn(), AppLocalizeManager::Instance()->StringDataList()->inGame.inObasan);
  EXPECT_EQ(game.GetSerifEntry(), AppLocalizeManager::Instance()->StringDataList()->inGame.entryObasan);

  // The next game is an ordinary one again: nothing of the obasan game stays.
  visit.Rand().ScriptInts({0, 0});
  // With a = 0 no b is drawn, so the second number is already the hit cell.
  game.Init();
  EXPECT_EQ(game.HitIndex(), 0);
  EXPECT_EQ(visit.Cells(), OjisanCells(Ids(36, 2)));
  EXPECT_EQ(game.GetHumanBase().id, 2);
  EXPECT_EQ(game.GetSerifIn(), AppLocalizeManager::Instance()->StringDataList()->inGame.inOjisan);
  EXPECT_EQ(game.GetSerifEntry(), AppLocalizeManager::Instance()->StringDataList()->inGame.entryOjisan);
  game.SetIsRandSetOjisan(true);
  EXPECT_EQ(game.RandSetOjisanSring(), "Multi");
  // Changed in the record with no new Init, so a size remembered from the start of the game would
  // still be 6.
  visit.Record().SelectedRow = 0;
  EXPECT_EQ(game.GridSize(), 3) << "read from the record each time";
}

// The moment of the hit, read at the finish: the first tap, the last possible one (every
// other cell tapped before), or in between. The large ojisan draws from that moment's voices
// followed by his common ones.
TEST(GameInfoHitType, TheTapCountPicksTheVoicesOfTheMoment) {
  struct Case {
    int32_t row;
    int taps;
    const char* moment;
  };
  // The hit itself counts as a tap, so the last possible one equals the number of cells: tap 9 on
  // the 3 x 3 grid and tap 36 on the 6 x 6 grid. Tap 35 there is still an ordinary one, as is tap
  // 2 on the small grid.
  const Case cases[] = {{0, 1, "first_01"}, {0, 5, "normal_01"}, {0, 9, "last_01"}, {0, 2, "normal_01"},
                        {3, 35, "normal_01"}, {3, 36, "last_01"}, {3, 1, "first_01"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " row, " + std::to_string(c.taps) + " taps");
    InGameVisit visit(Record(c.row, 3, {1, 2, 3}));
    auto& game = visit.Game();
    visit.Rand().ScriptInts({0});  // no obasan
    game.Init();
    game.GetHumanBase();
    for (int i = 0; i < c.taps; ++i) game.PlayTap();
    game.SetAudioClipList();
    const std::string dir = "Ojisan/OjisanVoices_3/";
    // One voice of the moment comes first and then the two common ones. The last voice comes a
    // second time at the end, instead of the list starting over.
    const Lines expected = {dir + c.moment, dir + "common_01", dir + "common_02", dir + "common_02"};
    EXPECT_EQ(visit.Voices(3), expected);
    game.SetAudioClipList();
    EXPECT_EQ(visit.Voices(3), expected) << "a second call starts a new list";
  }
}

TEST(GameInfoHitType, ALargeObasanDrawsFromHerOneListAtAnyMoment) {
  // On nine cells these are a first, an ordinary and a last tap, which would pick three different
  // lists for an ojisan.
  for (int taps : {1, 4, 9}) {
    SCOPED_TRACE(taps);
    InGameVisit visit(Record(0, 1, {1, 2}));
    auto& game = visit.Game();
    visit.Rand().ScriptInts({1, 0});
    game.Init();
    const int32_t id = game.GetHumanBase().id;
    for (int i = 0; i < taps; ++i) game.PlayTap();
    game.SetAudioClipList();
    const std::string dir = "Ojisan/ObasanVoices_" + std::to_string(id) + "/";
    EXPECT_EQ(visit.Voices(3), (Lines{dir + "angry_01", dir + "angry_02", dir + "angry_03", dir + "angry_03"}));
  }
}

TEST(GameInfoTap, ATapPlaysTheGridsTapSound) {
  InGameVisit visit(Record(0, 1, {1, 2}));
  auto& game = visit.Game();
  visit.Rand().ScriptInts({0});
  game.Init();
  game.PlayTap();
  // Stops the test if no sound was started, because the next line reads the first entry.
  ASSERT_EQ(AppSoundManager::Instance()->SeList().size(), 1u);
  EXPECT_TRUE(AppSoundManager::Instance()->SeList()[0]->IsPlaying());
  auto* source = visit.e.Find("Sound/SE").GetComponent<engine::AudioSource>();
  EXPECT_EQ(source->Clip()->Path(), "Audio/SE/TapOjisan");

  // Gives the first sound time to end, since the second clip is expected on the same source.
  visit.e.Step(120);
  // a = 1 and b = 1 make an obasan grid, and with it the tap sound changes.
  visit.Rand().ScriptInts({1, 1});
  game.Init();
  game.PlayTap();
  EXPECT_EQ(source->Clip()->Path(), "Audio/SE/TapObasan");
}

// The finish raises the count by one, releases what the new count reaches in catalogue
// order with one event each, and saves the record whole after the events, released or not.
// The real catalogue releases 3 at 3, 4 at 8 and 5 at 15.
TEST(GameInfoFinish, RaisesTheCountReleasesByItAndSavesAfterTheEvents) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    const char* name;
    int32_t angry;
    Ids released;
    bool badge;
    int32_t angryAfter;
    Ids releasedAfter;
    bool badgeAfter;
    Lines events;
  };
  // From 7 the count goes to 8, which reaches both 3 and 8, so characters 3 and 4 are released
  // together in that order. Release looks at every threshold up to the new count, not just the one
  // crossed now: at 9, character 3 is still added when it is missing. At the largest count another
  // step would overflow, so the value stays and its event is still sent.
  const Case cases[] = {
      {"two thresholds at once", 7, {1, 2}, false, 8, {1, 2, 3, 4}, true,
       {Angry(8), Open("ヒゲ部長"), Open("こんがりおじさん")}},
      {"none crossed: only the count changes", 3, {1, 2, 3}, false, 4, {1, 2, 3}, false, {Angry(4)}},
      {"none crossed leaves a set badge", 3, {1, 2, 3}, true, 4, {1, 2, 3}, true, {Angry(4)}},
      {"a threshold equal to the new count", 14, {1, 2, 3, 4}, false, 15, {1, 2, 3, 4, 5}, true,
       {Angry(15), Open("ラーメン屋の大将")}},
      {"released out of catalogue order: appended after them", 8, {1, 2, 4}, false, 9, {1, 2, 4, 3}, true,
       {Angry(9), Open("ヒゲ部長")}},
      {"the count stays at its largest", kMax, {1, 2, 3, 4, 5, 6, 7, 8, 9}, false, kMax, {1, 2, 3, 4, 5, 6, 7, 8, 9},
       false, {Angry(kMax)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User stored = Record(1, 1, c.released);
    stored.AngryCount = c.angry;
    stored.NewFlag = c.badge;
    InGameVisit visit(stored);
    auto& game = visit.Game();
    visit.Rand().ScriptInts({0});
    game.Init();
    game.PlayTap();

    game.Finish();

    EXPECT_EQ(game.InGameStatus(), AppConst::InGameStatus::Finish);
    EXPECT_EQ(visit.recorder->Lines(), c.events);
    // Seen holds the bytes of the record file as they were at each event; equal to the earlier
    // ones, they show that nothing had been saved by then.
    for (const auto& bytes : visit.recorder->Seen()) EXPECT_EQ(bytes, visit.before) << "saved after the events";
    // The case at the largest count leaves every field as it was, yet the bytes must differ there
    // too, so a save is expected even when the record has nothing new.
    EXPECT_NE(Bytes(visit.file), visit.before) << "written again";
    // Starting from a copy of the stored record means that fields the finish should not touch are
    // compared as well.
    User expected = stored;
    expected.AngryCount = c.angryAfter;
    expected.ReleaseOjisanList = c.releasedAfter;
    expected.NewFlag = c.badgeAfter;
    EXPECT_EQ(visit.Saved(), expected);
    EXPECT_EQ(visit.Record(), expected);
  }
}

TEST(GameInfoFinish, EveryGameOfAVisitCountsOnce) {
  InGameVisit visit(Record(0, 1, {1, 2}));
  auto& game = visit.Game();
  for (int i = 0; i < 3; ++i) {
    // The last round left the status at Finish, so it is put back before Init sets it to Start.
    game.SetGameStatus(AppConst::InGameStatus::None);
    visit.Rand().ScriptInts({0});
    game.Init();
    game.PlayTap();
    game.Finish();
  }
  EXPECT_EQ(visit.Saved().AngryCount, 3);
  // The third finish brings the count to 3, the threshold of character 3, so the only release
  // comes with the last game.
  EXPECT_EQ(visit.Saved().ReleaseOjisanList, (Ids{1, 2, 3}));
  EXPECT_EQ(visit.recorder->Lines(), (Lines{Angry(1), Angry(2), Angry(3), Open("ヒゲ部長")}));
}

nlohmann::json Lines5() { return ContentWith::Asset("SerifDataList", {{"serif", {"a", "b", "c", "d", "e"}}}); }

// The speech lines of a visit come from one deck: a fresh shuffle of every line, used up
// across the games before the next shuffle.
TEST(GameInfoSerif, NoLineRepeatsUntilTheDeckIsUsedUpAcrossGames) {
  ContentWith content({{"String/SerifData_ja", Lines5()}});
  InGameVisit visit(Record(0, 1, {1, 2}), content.Path());
  auto& game = visit.Game();
  // The keys go to a, b, c, d, e in table order. Sorted by key, e with 1 comes first and a with 5
  // last. The cast is fixed, so Init takes no keys and all five are left for the deck.
  visit.Rand().ScriptGuids({Key(5), Key(4), Key(3), Key(2), Key(1)});
  game.Init();
  Lines drawn;
  for (int i = 0; i < 3; ++i) drawn.push_back(game.GetSerif());
  game.Init();  // the next game goes on with the same deck
  for (int i = 0; i < 2; ++i) drawn.push_back(game.GetSerif());
  EXPECT_EQ(drawn, (Lines{"e", "d", "c", "b", "a"})) << "ordered by fresh keys";
  EXPECT_EQ(visit.Rand().ScriptedLeft(), 0u) << "one key per line";

  std::multiset<std::string> next;
  // The order of the second shuffle is not scripted, so only the contents are compared. A multiset
  // keeps duplicates, so a repeated or a missing line would show.
  for (int i = 0; i < 5; ++i) next.insert(game.GetSerif());
  EXPECT_EQ(next, (std::multiset<std::string>{"a", "b", "c", "d", "e"})) << "reshuffled whole";
}

TEST(GameInfoSerif, AnotherVisitStartsWithAFreshDeck) {
  ContentWith content({{"String/SerifData_ja", Lines5()}});
  InGameVisit visit(Record(0, 1, {1, 2}), content.Path());
  visit.Rand().ScriptGuids({Key(1), Key(2), Key(3), Key(4), Key(5)});
  EXPECT_EQ(visit.Game().GetSerif(), "a");
  Scripts::Game::Scenes::InGame::GameInfo second;
  // Queued only after the first deck has taken its five keys. A deck shared by both objects would
  // go on with "b" here; a fresh one sorted by these keys starts with "e".
  visit.Rand().ScriptGuids({Key(5), Key(4), Key(3), Key(2), Key(1)});
  EXPECT_EQ(second.GetSerif(), "e") << "not the first visit's next line";
}

// Records and catalogues the game itself never writes still give a game that plays to its
// finish: the cast is the listed released characters, else the selected one, else the first
// of the catalogue, and the aligned lines are built from that cast, so their loop ends.
TEST(GameInfoBrokenRecord, AGameStillPlaysToItsFinishWithAListedCast) {
  using OptIds = std::optional<Ids>;
  struct Case {
    const char* name;
    int32_t selected;
    OptIds released;
    bool mixed;
    std::vector<int> ints;
    // An aligned grid takes one key per character in each block. A cast of one makes blocks of
    // one, so three lines need three keys, and a fixed cast needs none.
    size_t keys;
    int32_t cast;  // the one character every cell shows
    OptIds releasedAfter;
  };
  // a, hit, nine cell draws, then for a mixed cast r = 0 (aligned) and s = 0 (rows).
  const std::vector<int> fixed = Join({{0, 4}, Repeat(9, 0)});
  const std::vector<int> aligned = Join({fixed, {0, 0}});
  // With 98 and 99 released and 97 selected, nothing is listed and the first of the catalogue, 1,
  // steps in. With 50 selected and {6, 2} released, the fixed cast falls back to 6, the first
  // listed one. A count of 1 already releases 1 and 2: whichever is missing is appended, and the
  // unlisted ids stay in the record.
  const Case cases[] = {
      {"no released list", 3, std::nullopt, true, aligned, 3, 3, Ids{1, 2}},
      {"an empty released list", 2, Ids{}, true, aligned, 3, 2, Ids{1, 2}},
      {"no released id listed, nor the selected one", 97, Ids{98, 99}, false, fixed, 0, 1, Ids{98, 99, 1, 2}},
      {"one listed among unlisted", 99, Ids{98, 4, 99}, true, aligned, 3, 4, Ids{98, 4, 99, 1, 2}},
      {"the selected one unlisted, fixed cast", 50, Ids{6, 2}, false, fixed, 0, 6, Ids{6, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    User stored = Record(0, c.selected, {});
    // Set separately because Record takes a plain list and cannot express a missing one.
    stored.ReleaseOjisanList = c.released;
    engine::LogCapture log;
    InGameVisit visit(stored);
    auto& game = visit.Game();
    game.SetIsRandSetOjisan(c.mixed);
    for (int v : c.ints) visit.Rand().ScriptInts({v});
    for (size_t k = 0; k < c.keys; ++k) visit.Rand().ScriptGuids({Key(static_cast<uint8_t>(k + 1))});

    game.Init();

    EXPECT_EQ(visit.Rand().ScriptedLeft(), 0u);
    EXPECT_EQ(visit.Cells(), OjisanCells(Ids(9, c.cast)));
    EXPECT_EQ(game.GetHumanBase().id, c.cast);
    EXPECT_EQ(game.OjisanData().id, c.cast) << "the name analytics gets for a fixed cast";
    // Five taps on nine cells make this neither a first nor a last hit.
    for (int i = 0; i < 5; ++i) game.PlayTap();
    game.Finish();
    game.SetAudioClipList();
    EXPECT_NE(game.GetAudioClipName(), "");
    User saved = visit.Saved();
    EXPECT_EQ(saved.AngryCount, 1);
    EXPECT_EQ(saved.ReleaseOjisanList, c.releasedAfter) << "releases by count as ever";
  }
}

// A catalogue whose characters lack faces or voices, an empty obasan list, an empty line
// table: the finish has no face or voice to give, and says so with empty paths.
TEST(GameInfoBrokenRecord, MissingFacesVoicesObasanAndLinesGiveEmptyPaths) {
  const nlohmann::json names = {{{"language", 1}, {"data", "一"}}, {{"language", 0}, {"data", "One"}},
                                {{"language", 3}, {"data", "Eins"}}};
  // The only character of this catalogue. Its id is the one the record selects and releases, so
  // the game has a cast, but its angry faces and all four of its angry voice lists are empty.
  const nlohmann::json bare = {{"id", 1}, {"imageNormal", "face_normal"}, {"imageAngry", nlohmann::json::array()},
                               {"animationTime", 0.2}, {"sortNo", 1}, {"name", names},
                               {"voiceAngry", {{"listCommon", nlohmann::json::array()},
                                               {"listNormal", nlohmann::json::array()},
                                               {"listFirst", nlohmann::json::array()},
                                               {"listLast", nlohmann::json::array()}}},
                               {"voiceSelect", "select"}, {"openType", 1}, {"countAngry", 0}};
  ContentWith content({
      {"OjisanDataList", ContentWith::Asset("OjisanDataList", {{"ojisanDatas", {bare}}})},
      {"ObasanDataList", ContentWith::Asset("ObasanDataList", {{"obasanDatas", nlohmann::json::array()}})},
      {"String/SerifData_ja", ContentWith::Asset("SerifDataList", {{"serif", nlohmann::json::array()}})},
  });
  for (int a : {0, 1}) {
    SCOPED_TRACE(a == 0 ? "a large ojisan" : "a large obasan over an obasan grid");
    InGameVisit visit(Record(0, 1, {1}), content.Path());
    auto& game = visit.Game();
    // The second number has two roles: after a = 0 it is the hit cell, and after a = 1 it is b,
    // which asks for an obasan grid.
    visit.Rand().ScriptInts({a, 1});
    game.Init();
    const auto& big = game.GetHumanBase();
    EXPECT_TRUE(big.imageAngry.empty());
    EXPECT_EQ(game.GetPathImageAngry(0), "");
    EXPECT_EQ(game.GetSerif(), "");
    // The first call has already found nothing to shuffle, so the second one must again return an
    // empty line instead of looking for more.
    EXPECT_EQ(game.GetSerif(), "") << "an empty deck stays empty";
    EXPECT_EQ(visit.Cells(), a == 0 ? OjisanCells(Ids(9, 1)) : Paths(9, "")) << "no obasan to show";
    game.PlayTap();
    game.Finish();
    game.SetAudioClipList();
    EXPECT_EQ(game.GetAudioClipName(), "");
    // The finish still counts and saves when there is no face, voice or line to go with it.
    EXPECT_EQ(visit.Saved().AngryCount, 1);
  }
}

}  // namespace
