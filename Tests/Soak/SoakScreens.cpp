#include <string>

#include "Application/Scripts/Game/Scenes/HowToPlay/AppSceneHowToPlay.h"
#include "Application/Scripts/Game/Scenes/Title/AppSceneTitle.h"
#include "Tests/Soak/SoakPlayer.h"
#include "Tests/Soak/SoakScreen.h"

namespace soak {

std::vector<SoakScreen> GameScreens() {
  std::vector<SoakScreen> screens;

  SoakScreen title;
  title.root = "Title";
  title.shown = [] { return AppSceneTitle::Instance() != nullptr; };
  // The choices are what the title is for; the way out to another game's page is rarely hit.
  title.weights = {{"Grid0", 3}, {"Grid1", 3}, {"Grid2", 3}, {"Grid3", 3}, {"Type0", 3}, {"Type1", 3},
                   {"HowTo", 2},  {"AppInfo", 1}, {"Start", 0}, {"Box", 0},   {"Setting", 0}};
  screens.push_back(std::move(title));

  SoakScreen howTo;
  howTo.root = "HowToPlay";
  howTo.shown = [] { return AppSceneHowToPlay::Instance() != nullptr; };
  howTo.weights = {{"Back", 1}, {"Middle", 3}};
  screens.push_back(std::move(howTo));

  return screens;
}

}  // namespace soak
