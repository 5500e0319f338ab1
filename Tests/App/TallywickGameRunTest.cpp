#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "Application/Scripts/Game/GameComponents.h"
#include "Application/Scripts/Game/System/App/AppCacheManager.h"
#include "Platform/Engine/Backend/Headless/HeadlessBackend.h"
#include "Platform/Engine/Content/PngFile.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/App/TallywickProcess.h"
#include "Tests/Support/TempDir.h"

namespace {

// A whole visit from the title: the choices, the cover, the cells tapped in order until the hit,
// the finish, one replay behind the placeholder ad (closed by a tap), a second game, Top behind
// another ad, and the title again; a screenshot at each step.
std::string GameScript(int row, int type) {
  const int cells = (row + 3) * (row + 3);
  std::string s = "wait 40\n";
  s += "tap Title/UICanvas/TitleUi/Choice/GridSize/Grid" + std::to_string(row) + "\nwait 5\n";
  s += "tap Title/UICanvas/TitleUi/Choice/Type/Type" + std::to_string(type) + "\nwait 5\n";
  s += "tap Title/UICanvas/TitleUi/Buttons/Start\nwait 50\nshot cover\n";
  s += "tap InGame/MainCanvas/InGameMain/Box/Cover\nwait 40\n";
  auto play = [&](const std::string& game) {
    for (int i = 0; i < cells; ++i) {
      s += "tap? InGame/MainCanvas/InGameMain/Box/Nodes/Node" + std::to_string(i) + "/Body\nwait 2\n";
      if (i == cells / 3) s += "shot " + game + "-mid\n";
    }
    s += "wait 2\nshot " + game + "-angry\nwait 40\nshot " + game + "-result\n";
  };
  play("game1");
  s += "tap InGame/UICanvas/InGameUi/Buttons/Replay\nwait 20\nshot ad\ntap 320 568\nwait 40\nshot replay\n";
  play("game2");
  s += "tap InGame/UICanvas/InGameUi/Buttons/Top\nwait 20\ntap 320 568\nwait 50\nshot back-on-title\n";
  return s;
}

// The angry count of the record the run saved, read by the game's own cache.
int32_t SavedAngryCount(const std::filesystem::path& data) {
  engine::EngineSettings settings;
  settings.contentRoot = std::filesystem::path(TW_SOURCE_DIR) / "Content";
  settings.device.dataDir = data;
  settings.backend = std::make_unique<engine::HeadlessBackend>();
  engine::Engine e(std::move(settings));
  RegisterGameComponents(e.Components());
  e.CreateObject("Statics")->AddComponent<AppCacheManager>();
  return AppCacheManager::Instance()->Local().User().Data().AngryCount;
}

// Pixels of the grid's box (screenshot rows 150 to 950) near the colour.
int Near(const engine::PngFile::Image& image, int r, int g, int b) {
  int n = 0;
  for (int y = 150; y < 950; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const size_t i = (static_cast<size_t>(y) * image.width + x) * 4;
      n += std::abs(image.rgba[i] - r) < 40 && std::abs(image.rgba[i + 1] - g) < 40 && std::abs(image.rgba[i + 2] - b) < 40;
    }
  }
  return n;
}

struct Case {
  int row;
  int type;
  const char* lang;
};

class TallywickGameRun : public ::testing::TestWithParam<Case> {};

TEST_P(TallywickGameRun, PlaysTwoGamesFromTheTitleAndBackWithOneAngryPointEach) {
  const Case c = GetParam();
  testing_support::TempDir dir, shots, data;
  const auto script = dir.Path() / "game.txt";
  std::ofstream(script) << GameScript(c.row, c.type);
  const app_tests::ProcessResult run = app_tests::RunWithoutDisplay(
      {"--offscreen", "--lang", c.lang, "--script", script.string(), "--shots", shots.Path().string(), "--data-dir", data.Path().string()});
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(run.output.find("[error]"), std::string::npos) << run.output;
  std::map<std::string, engine::PngFile::Image> shot;
  for (const char* name : {"cover", "game1-mid", "game1-angry", "game1-result", "replay", "game2-result", "back-on-title"}) {
    std::string error;
    ASSERT_TRUE(engine::PngFile::Read(shots.Path() / (std::string(name) + ".png"), shot[name], error)) << error;
  }
  // The curtain's red fills the grid before the first tap, and is gone in the replay.
  const int curtain = Near(shot["cover"], 199, 41, 46);
  EXPECT_GT(curtain, 150000);
  EXPECT_LT(Near(shot["replay"], 199, 41, 46), curtain / 5) << "only the cast's ties";
  // The angry finish: the large character's burst and face in warm reds over most of the box.
  EXPECT_GT(Near(shot["game1-result"], 232, 80, 50) + Near(shot["game1-result"], 240, 120, 100), 150000);
  EXPECT_EQ(SavedAngryCount(data.Path()), 2) << "one per game";
}

INSTANTIATE_TEST_SUITE_P(EveryGridAndCast, TallywickGameRun,
                         ::testing::Values(Case{0, 0, "ja"}, Case{0, 1, "en"}, Case{1, 0, "de"}, Case{1, 1, "ja"},
                                           Case{2, 0, "en"}, Case{2, 1, "de"}, Case{3, 0, "ja"}, Case{3, 1, "en"}),
                         [](const auto& info) {
                           return "Grid" + std::to_string(info.param.row + 3) + (info.param.type ? "Mixed" : "Fixed") + info.param.lang;
                         });

}  // namespace
