/*
 * Plays whole visits to the in-game scene through its screen and checks what is drawn, what can be
 * tapped, which events are sent and what is saved. A visit opens with the cover, goes on with taps
 * on cells until the hit cell ends the game, and leaves by the result buttons for a replay, the
 * store page or the title. Order matters: cells ignore taps until the cover has gone, and the
 * result buttons work only once their panel is in, so tests step the engine between actions. The
 * recorder collects events over a whole visit and is cleared where only the later ones count.
 */
#include "Application/Scripts/Game/Scenes/InGame/AppSceneInGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppLocalizeManager.h"
#include "Application/Scripts/System/Utility/AnimatorHelper.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Application/Scripts/Game/Scenes/InGame/InGameScreen.h"
#include "Tests/Application/Scripts/Game/Scenes/InGame/InGameVisit.h"

namespace {

using Cache::Local::User;
using ingame_test::InGameScreen;
using Lines = std::vector<std::string>;
using InGameStatus = AppConst::InGameStatus;

const ::Game::System::Data::InGame& Texts() { return AppLocalizeManager::Instance()->StringDataList()->inGame; }
// Tells a speech line from the fixed prompts by an exact match with the loaded line table. With an
// empty table it is false for every text.
bool IsSerif(const std::string& text) {
  const auto& lines = AppLocalizeManager::Instance()->SerifDataList()->serif;
  return std::find(lines.begin(), lines.end(), text) != lines.end();
}
// rfind with start 0 can match only at the front, so this is a starts-with test that one line is
// enough to pass. An event given without its end also matches longer values: "game angry_count=1"
// would accept a count of 12.
bool HasPrefix(const Lines& lines, const std::string& prefix) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}
const std::string kSelected = "ふつうのおじさん";

TEST(AppSceneInGameTest, AFirstGameGoesFromTheCoverThroughTheTapsToTheAngryFinish) {
  // Created before the screen, so that errors logged while the scene is being built count as well.
  engine::LogCapture log;
  InGameScreen s;
  const int32_t before = s.Saved().AngryCount;

  // Covered: the header asks for the cover, which takes every tap meant for a cell.
  auto* header = AppSceneCommon::Instance()->Main()->CtrlHeader();
  EXPECT_EQ(s.Header(), Texts().touchCover);
  EXPECT_TRUE(header->Owner().ActiveSelf());
  EXPECT_FALSE(header->ButtonBack().button->Owner().ActiveInHierarchy()) << "no way back but Top";
  EXPECT_TRUE(s.BannerVisible());
  EXPECT_TRUE(s.Drawn(s.Cover()));
  // Cell 4 is the middle of the 3 x 3 grid. The hit test returns the topmost target there, so
  // getting the cover shows that it lies over the cells.
  EXPECT_EQ(s.HitAtCentreOf(s.Cell(4)), &s.Cover());
  EXPECT_FALSE(s.Drawn(s.BigFace()));
  EXPECT_FALSE(s.Drawn(s.Button("Replay")));
  EXPECT_FALSE(s.ResultButtonsEnabled());

  s.e.Tap(std::string(ingame_test::kMain) + "Box/Cover");
  // The whole list is compared, so this also shows that nothing was sent before the cover was
  // tapped.
  EXPECT_EQ(s.recorder->Lines(), (Lines{"user_progress start_grid_size=\"3 x 3\"", "user_progress start_type=\"Single\"",
                                        "user_progress start_use_ojisan=\"" + kSelected + "\""}));
  // While the cover leaves, a second tap does nothing and the cells wait.
  s.e.Tap(std::string(ingame_test::kMain) + "Box/Cover");
  EXPECT_EQ(s.recorder->Lines().size(), 3u);
  // Nothing else in the loop moves time on: the frames in which the cover leaves are those run by
  // the taps.
  while (s.Cover().ActiveSelf()) {
    EXPECT_FALSE(s.CellEnabled(4));
    s.TapCell(4);
    EXPECT_FALSE(IsSerif(s.Header())) << "a tap on a cell does nothing yet";
  }
  EXPECT_TRUE(s.Drawn(s.Cell(4)));
  EXPECT_EQ(s.Header(), Texts().inOjisan);
  for (int32_t i = 0; i < 9; ++i) EXPECT_TRUE(s.CellEnabled(i)) << "all at once";
  EXPECT_EQ(s.HitAtCentreOf(s.Cell(4)), &s.Cell(4));

  // Tapping the other eight cells first makes this the longest game a 3 x 3 grid allows, with the
  // hit as the ninth tap.
  const int32_t hit = s.Game().HitIndex();
  std::set<std::string> shown;
  for (int32_t i = 0; i < 9; ++i) {
    if (i == hit) continue;
    s.TapCell(i);
    EXPECT_TRUE(IsSerif(s.Header())) << s.Header();
    // insert reports false for a line that is already in the set, so each of the eight taps must
    // bring a line not seen before in this game.
    EXPECT_TRUE(shown.insert(s.Header()).second) << "no line twice";
    EXPECT_FALSE(s.CellEnabled(i));
    s.e.Step(20);
    EXPECT_FALSE(s.Drawn(s.Cell(i))) << "a cell that has left is not drawn";
    EXPECT_NE(s.HitAtCentreOf(s.Cell(i)), &s.Cell(i));
  }

  // Drops the start events, so that the next comparison holds just what the hit tap sends.
  s.recorder->Clear();
  s.TapCell(hit);
  EXPECT_EQ(s.recorder->Lines(), (Lines{"game angry_count=" + std::to_string(before + 1), "ojisan using=\"" + kSelected + "\""}));
  ASSERT_EQ(s.recorder->Seen().size(), 6u) << "three start events, then these two";
  EXPECT_TRUE(IsSerif(s.recorder->Seen()[4])) << "the hit tap shows a speech line before the entry line";
  EXPECT_EQ(s.Header(), s.Game().GetSerifEntry());
  EXPECT_EQ(s.Game().InGameStatus(), InGameStatus::Finish);
  EXPECT_EQ(s.Saved().AngryCount, before + 1);

  // The large character comes in and changes faces while the voice plays; the buttons come
  // in and work only once they are in.
  std::set<const engine::Sprite*> faces;
  auto* panel = s.e.Find("InGame/UICanvas/InGameUi/Buttons").GetComponent<AnimatorHelper>();
  // Counts the steps exactly: once the buttons are enabled the increment is no longer evaluated.
  // At 60 frames a second, 0.4 s makes the 24 frames expected below. The limit of 120 keeps a
  // panel that never arrives from hanging the test.
  int frames = 0;
  while (!s.ResultButtonsEnabled() && frames++ < 120) s.e.Step();
  EXPECT_GE(frames, 24) << "the panel's In takes 0.4 s";
  EXPECT_EQ(panel->ClipName(), "In");
  EXPECT_EQ(panel->NormalizedTime(), 1.0f) << "enabled at its end";
  for (int i = 0; i < 60 && s.VoicePlaying(); ++i) {
    // Sprites are told apart by address, so the size of the set is the number of different faces
    // seen, however often each one came back.
    faces.insert(s.BigFace().GetComponent<engine::Image>()->GetSprite().get());
    s.e.Step();
  }
  EXPECT_TRUE(s.Drawn(s.BigFace()));
  EXPECT_GE(faces.size(), 2u) << "the faces change";
  EXPECT_TRUE(s.Drawn(s.Button("Replay")));
  for (int32_t i = 0; i < 9; ++i) {
    EXPECT_FALSE(s.CellEnabled(i));
    EXPECT_FALSE(s.Drawn(s.Cell(i)));
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

// Four attempts to finish the same game within one frame must leave one count and one pair of
// events. No frame runs between them, so only a state changed during the first click can stop the
// other three.
TEST(AppSceneInGameTest, ASecondTapOnTheHitOrATapAfterTheFinishCountsNothing) {
  InGameScreen s;
  s.OpenCover();
  const int32_t before = s.Saved().AngryCount;
  const auto& nodes = s.Manager().InGameMain()->CtrlBox().CtrlNodes().Nodes();
  const int32_t hit = s.Game().HitIndex();
  // Any cell but the hit will do: cell 0, or cell 1 when the hit is cell 0 itself.
  const int32_t other = hit == 0 ? 1 : 0;
  s.recorder->Clear();
  // Both in one frame, through the button and straight to the handler.
  nodes[hit]->ButtonOjisan().button->Click();
  nodes[hit]->ButtonOjisan().button->Click();
  // Calling the handler directly goes round the button and its enabled state, so the handler
  // itself has to refuse a finished game.
  s.Manager().TouchNodeOjisan(nodes[hit].Get());
  s.Manager().TouchNodeOjisan(nodes[other].Get());
  EXPECT_EQ(s.recorder->Lines(), (Lines{"game angry_count=" + std::to_string(before + 1), "ojisan using=\"" + kSelected + "\""}));
  // The extra frames give a late count or a late speech line the time to show up before the
  // checks.
  s.e.Step(60);
  EXPECT_EQ(s.Saved().AngryCount, before + 1);
  EXPECT_EQ(s.Header(), s.Game().GetSerifEntry()) << "no speech line after the finish";
}

// The expected sizes fit 600, 780 and -75 divided by the side. Side 4 gives 150, 195 and -18,
// because integer division cuts -18.75 towards zero; rounding down would give -19, and side 6
// likewise gets -12 from -12.5.
TEST(AppSceneInGameTest, TheGridIsLaidOutByIntegerDivisionOfItsSide) {
  struct Case {
    int32_t row, g;
    float width, height, spacing;
  };
  for (const Case c : {Case{0, 3, 200, 260, -25}, Case{1, 4, 150, 195, -18}, Case{2, 5, 120, 156, -15}, Case{3, 6, 100, 130, -12}}) {
    SCOPED_TRACE(c.g);
    InGameScreen s(InGameScreen::Choose(c.row));
    auto* layout = s.Manager().InGameMain()->CtrlBox().CtrlNodes().CellLayout();
    EXPECT_EQ(layout->CellSize(), (engine::Vec2{c.width, c.height}));
    EXPECT_EQ(layout->Spacing(), (engine::Vec2{0, c.spacing}));
    EXPECT_EQ(layout->ConstraintCount(), c.g);
    // An assertion that stops the test, since the positions below are read by index up to the last
    // cell.
    ASSERT_EQ(s.Manager().InGameMain()->CtrlBox().CtrlNodes().Nodes().size(), static_cast<size_t>(c.g * c.g));
    // On the built grid: neighbours one cell apart, lines overlapping by the spacing.
    s.e->UI().LayOut();
    // The position is that of the cell's parent, the node that the grid lays out.
    auto at = [&](int32_t i) { return s.Cell(i).Parent()->AnchoredPosition(); };
    EXPECT_FLOAT_EQ(at(1).x - at(0).x, c.width);
    // y falls from line to line, by the cell height less the overlap: 260 - 25 = 235 on the 3 x 3
    // grid and 195 - 18 = 177 on the 4 x 4 one.
    EXPECT_FLOAT_EQ(at(0).y - at(c.g).y, c.height + c.spacing);
    EXPECT_FLOAT_EQ(at(c.g).x, at(0).x) << "a line holds G cells";
    EXPECT_EQ(s.Cell(c.g * c.g - 1).Parent()->Name(), "Node" + std::to_string(c.g * c.g - 1));
  }
}

TEST(AppSceneInGameTest, AReplayStopsTheFaceBehindTheAdAndBringsEachCellBackAtTheEndOfItsOwnIn) {
  InGameScreen::Setup setup;
  // The ad closes by itself after a few frames, so the test only has to step to get past it.
  setup.options.ads.autoCloseFrames = 5;
  InGameScreen s(setup);
  s.OpenCover();
  s.PlayToHit(false);
  EXPECT_TRUE(s.VoicePlaying());
  s.recorder->Clear();

  s.TapButton("Replay");
  EXPECT_EQ(s.recorder->Lines(), (Lines{"user_button push_count=\"RETRY\"", "user_progress replay_grid_size=\"3 x 3\"",
                                        "user_progress replay_type=\"Single\"",
                                        "user_progress replay_use_ojisan=\"" + kSelected + "\""}));
  EXPECT_FALSE(s.ResultButtonsEnabled());
  EXPECT_FALSE(s.BannerVisible()) << "hidden while the ad is pending";
  // One frame for the press to take effect; the face sampled next is then the one that must stay
  // until the new game begins.
  s.e.Step();
  const engine::Sprite* frozen = s.BigFace().GetComponent<engine::Image>()->GetSprite().get();
  EXPECT_FALSE(s.VoicePlaying());
  int frames = 0;
  // The prompt to tap marks the start of the next game, so the loop waits for it and checks the
  // hidden state in every frame on the way.
  while (s.Header() != Texts().touchOjisan && frames++ < 600) {
    EXPECT_FALSE(s.BannerVisible());
    EXPECT_FALSE(s.ResultButtonsEnabled());
    EXPECT_EQ(s.BigFace().GetComponent<engine::Image>()->GetSprite().get(), frozen) << "the face stopped with the voice";
    s.e.Step();
  }
  // Separates the two ways out of the loop: without the prompt the 600 frames ran out, and the
  // checks below would mean nothing.
  ASSERT_EQ(s.Header(), Texts().touchOjisan);
  EXPECT_TRUE(s.BannerVisible());
  EXPECT_EQ(s.Game().InGameStatus(), InGameStatus::Start);
  EXPECT_FALSE(s.Drawn(s.BigFace())) << "the large character left";
  EXPECT_FALSE(s.Cover().ActiveSelf()) << "no cover in a replay";

  // Each cell is tappable as soon as its own In ends: the first one is, before the last is.
  for (int32_t i = 0; i < 9; ++i) EXPECT_FALSE(s.CellEnabled(i));
  s.e.StepUntil([&] { return s.CellEnabled(0); });
  EXPECT_TRUE(s.Drawn(s.Cell(0)));
  s.e.StepUntil([&] { return s.CellEnabled(8); });
  for (int32_t i = 0; i < 9; ++i) EXPECT_TRUE(s.CellEnabled(i));
  // The recorder was cleared after the first game, so a start event found here could only come
  // from the replay.
  EXPECT_FALSE(HasPrefix(s.recorder->Lines(), "user_progress start_")) << "start events once per visit";

  // The buttons stay off from the press until the next game's panel is in.
  const int32_t hit = s.Game().HitIndex();
  s.TapCell(hit);
  auto* panel = s.e.Find("InGame/UICanvas/InGameUi/Buttons").GetComponent<AnimatorHelper>();
  int waited = 0;
  while (!s.ResultButtonsEnabled() && waited++ < 120) s.e.Step();
  EXPECT_GE(waited, 24);
  EXPECT_EQ(panel->ClipName(), "In");
  EXPECT_EQ(panel->NormalizedTime(), 1.0f);
  EXPECT_EQ(s.Saved().AngryCount, 2) << "one per game";
  // This game's face runs with its own voice, untouched by the last game's end action.
  std::set<const engine::Sprite*> faces;
  for (int i = 0; i < 40 && s.VoicePlaying(); ++i) {
    faces.insert(s.BigFace().GetComponent<engine::Image>()->GetSprite().get());
    s.e.Step();
  }
  EXPECT_GE(faces.size(), 2u);
}

TEST(AppSceneInGameTest, ReviewOpensTheStorePageAsOftenAsPressedAndTopGoesBackToTheTitle) {
  InGameScreen s;
  s.OpenCover();
  s.PlayToHit(true);
  EXPECT_TRUE(HasPrefix(s.recorder->Lines(), "game angry_count=1"));
  s.recorder->Clear();
  s.TapButton("Review");
  s.TapButton("Review");
  EXPECT_EQ(s.e.Links().Opened(), (Lines{std::string(AppConst::Url::Review), std::string(AppConst::Url::Review)}));
  EXPECT_EQ(s.recorder->Lines(), (Lines{"user_button push_count=\"REVIEW\"", "user_button push_count=\"REVIEW\""}));
  // Unlike Replay and Top, Review leaves the buttons enabled, which is what lets the second press
  // count.
  EXPECT_TRUE(s.ResultButtonsEnabled());
  s.recorder->Clear();

  s.TapButton("Top");
  EXPECT_FALSE(s.ResultButtonsEnabled());
  EXPECT_EQ(s.Game().InGameStatus(), InGameStatus::End);
  // Both conditions are needed: the title can already exist while the scene change is still
  // running, and the in-game instance is checked for being gone right after.
  ASSERT_TRUE(s.e.StepUntil([] { return AppSceneTitle::Instance() && !AppSceneManager::Instance()->IsChanging(); }));
  EXPECT_EQ(AppSceneInGame::Instance(), nullptr);
  EXPECT_FALSE(HasPrefix(s.recorder->Lines(), "user_button")) << "no event for Top";
  EXPECT_EQ(s.Saved().AngryCount, 1);
}

// Row 1 is the 4 x 4 grid and type 1 the mixed cast. With no single character to name, the three
// events that carry a name must be missing.
TEST(AppSceneInGameTest, AMixedCastSendsNoCharacterEvents) {
  InGameScreen s(InGameScreen::Choose(1, 1));
  EXPECT_TRUE(s.Game().IsRandSetOjisan());
  s.OpenCover();
  s.PlayToHit(false);
  s.TapButton("Replay");
  // Taken after the replay press from a recorder that was never cleared, so one list covers the
  // cover, the finish and the replay.
  const Lines lines = s.recorder->Lines();
  EXPECT_TRUE(HasPrefix(lines, "user_progress start_type=\"Multi\""));
  EXPECT_TRUE(HasPrefix(lines, "user_progress replay_type=\"Multi\""));
  EXPECT_TRUE(HasPrefix(lines, "user_progress start_grid_size=\"4 x 4\""));
  for (const char* none : {"user_progress start_use_ojisan", "user_progress replay_use_ojisan", "ojisan using"}) {
    EXPECT_FALSE(HasPrefix(lines, none)) << none;
  }
}

// Content and records the game never writes itself: no angry faces or voices for the selected
// character, no speech lines, released and selected ids the catalogue does not list.
TEST(AppSceneInGameTest, ABrokenRecordOrCatalogueStillPlaysToTheResultButtons) {
  // Starts from the real catalogue and empties the lists of character 1 alone; the other
  // characters keep their faces and voices.
  nlohmann::json ojisans = nlohmann::json::parse(ingame_test::Bytes(testing_support::RepoPath("Content/ScriptableObject/OjisanDataList.json")));
  for (auto& o : ojisans["data"]["ojisanDatas"]) {
    if (o["id"] != 1) continue;
    o["imageAngry"] = nlohmann::json::array();
    for (const char* list : {"listCommon", "listNormal", "listFirst", "listLast"}) o["voiceAngry"][list] = nlohmann::json::array();
  }
  // Declared outside the loop because the screens of all three cases load their content from its
  // path.
  ingame_test::ContentWith content({{"OjisanDataList", ojisans},
                                    {"String/SerifData_ja", ingame_test::ContentWith::Asset("SerifDataList", {{"serif", nlohmann::json::array()}})}});
  struct Case {
    const char* name;
    int32_t row, type, selected;
    std::vector<int32_t> released;
  };
  for (const Case& c : {Case{"faceless, voiceless, lineless", 0, 0, 1, {1, 2}},
                       Case{"unknown ids, mixed", 3, 1, 99, {1, 98, 2, 97}},
                       Case{"unknown selection, fixed", 2, 0, 99, {1, 2}}}) {
    SCOPED_TRACE(c.name);
    User stored;
    // Init comes first, so that the broken fields are set on top of an otherwise ordinary record.
    stored.Init();
    stored.SelectedOjisan = c.selected;
    stored.ReleaseOjisanList = c.released;
    InGameScreen::Setup setup;
    setup.row = c.row;
    setup.type = c.type;
    setup.stored = stored;
    setup.options.content = content.Path();
    InGameScreen s(setup);
    s.OpenCover();
    s.PlayToHit(true);
    EXPECT_TRUE(s.ResultButtonsEnabled());
    EXPECT_EQ(s.Saved().AngryCount, 1);
    s.TapButton("Replay");
    // Reaching Start again shows that the same broken data also gets through the setup of a second
    // game.
    EXPECT_TRUE(s.e.StepUntil([&] { return s.Game().InGameStatus() == AppConst::InGameStatus::Start; }, 900));
  }
}

}  // namespace
