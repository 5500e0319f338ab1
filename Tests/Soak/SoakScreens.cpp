/*
 * Builds the table the soak player works from: for each screen, how to tell it is shown, how often
 * to pick its targets and, where set, what must hold on it. Checks write to the player's tally and
 * read its record. The in-game check is what tallies finished games, and the angry count check on
 * the title, in-game and collection screens compares the record against that tally, so a finish
 * must be seen in-game before another screen's check runs.
 */
#include <memory>
#include <string>

#include "Application/Scripts/Game/Scenes/HowToPlay/AppSceneHowToPlay.h"
#include "Application/Scripts/Game/Scenes/InGame/AppSceneInGame.h"
#include "Application/Scripts/Game/Scenes/Setting/AppSceneSetting.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Tests/Soak/SoakPlayer.h"
#include "Tests/Soak/SoakScreen.h"

namespace soak {

namespace {

using InGameStatus = AppConst::InGameStatus;
using Scripts::Game::Scenes::InGame::InGameManager;

// Null while the in-game scene has no instance, so callers test the result before using it.
InGameManager* Game() { return AppSceneInGame::Instance() ? AppSceneInGame::Instance()->Manager() : nullptr; }

// Every finished game made the big character angry once, whatever screen the player is on.
void CheckAngryCount(SoakPlayer& player) {
  // A tally not yet written reads as 0 here, so the check also works before the first finish. If
  // the record began at 5 and now holds 7, the tally must be 2.
  const int32_t finished = player.Counts().counts["games finished"];
  const int32_t angry = player.Record().AngryCount - player.StartRecord().AngryCount;
  if (angry != finished) {
    player.Fail("the angry count grew by " + std::to_string(angry) + " over " + std::to_string(finished) +
                " finished games");
  }
}

}  // namespace

std::vector<SoakScreen> GameScreens() {
  std::vector<SoakScreen> screens;

  SoakScreen title;
  title.root = "Title";
  title.shown = [] { return AppSceneTitle::Instance() != nullptr; };
  // The choices are what the title is for; the way out to another game's page is rarely hit.
  title.weights = {{"Grid0", 3}, {"Grid1", 3}, {"Grid2", 3}, {"Grid3", 3}, {"Type0", 3}, {"Type1", 3},
                   {"HowTo", 2},  {"AppInfo", 1}, {"Start", 4}, {"Box", 3},   {"Setting", 2}};
  title.check = CheckAngryCount;
  screens.push_back(std::move(title));

  SoakScreen howTo;
  howTo.root = "HowToPlay";
  howTo.shown = [] { return AppSceneHowToPlay::Instance() != nullptr; };
  howTo.weights = {{"Back", 1}, {"Middle", 3}};
  screens.push_back(std::move(howTo));

  SoakScreen game;
  game.root = "InGame";
  game.shown = [] { return AppSceneInGame::Instance() != nullptr; };
  // Mostly cells; the way back is rare enough for games to be replayed behind their ads.
  game.weights = {{"Body", 8}, {"Cover", 3}, {"Replay", 3}, {"Top", 3}, {"Review", 1}};
  // Held by shared pointer so the last status seen outlives this function and stays common to all
  // copies of the check.
  auto status = std::make_shared<InGameStatus>(InGameStatus::None);
  game.check = [status](SoakPlayer& player) {
    InGameManager* manager = Game();
    if (!manager || !manager->GameInfo()) return;
    const InGameStatus now = manager->GameInfo()->InGameStatus();
    // Counts the step into Finish, not each action spent there: None, Finish, Finish adds 1.
    if (now == InGameStatus::Finish && *status != InGameStatus::Finish) {
      auto& counts = player.Counts().counts;
      ++counts["games finished"];
      ++counts["games on " + std::to_string(manager->GameInfo()->GridSize()) + "x" +
               std::to_string(manager->GameInfo()->GridSize()) +
               (manager->GameInfo()->IsRandSetOjisan() ? " mixed" : " fixed")];
    }
    *status = now;
    // Must follow the tally above, or a game that has just finished would be missing from one side
    // of the comparison.
    CheckAngryCount(player);
  };
  // Keeps games of different size or cast apart: size 4 with a random cast gives "4 mixed".
  game.memoryKey = [] {
    InGameManager* manager = Game();
    if (!manager || !manager->GameInfo()) return std::string("?");
    return std::to_string(manager->GameInfo()->GridSize()) + (manager->GameInfo()->IsRandSetOjisan() ? " mixed" : " fixed");
  };
  screens.push_back(std::move(game));

  SoakScreen collection;
  collection.root = "Setting";
  collection.shown = [] { return AppSceneSetting::Instance() != nullptr; };
  // Characters chosen and unlocked through the offer dialog, the list scrolled.
  collection.weights = {{"Card", 3}, {"Middle", 2}, {"Yes", 2}, {"No", 1}, {"Back", 1}};
  auto released = std::make_shared<size_t>(0);
  collection.check = [released](SoakPlayer& player) {
    const size_t now = player.Record().ReleaseOjisanList.value_or(std::vector<int32_t>{}).size();
    // The first nonzero size seen is only a baseline; after that, 3 followed by 5 adds 2.
    if (*released != 0 && now > *released) player.Counts().counts["unlocked in the collection"] += now - *released;
    *released = now;
    CheckAngryCount(player);
  };
  screens.push_back(std::move(collection));

  return screens;
}

}  // namespace soak
