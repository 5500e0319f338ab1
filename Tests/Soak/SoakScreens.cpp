#include <memory>
#include <string>

#include "Application/Scripts/Game/Scenes/HowToPlay/AppSceneHowToPlay.h"
#include "Application/Scripts/Game/Scenes/Setting/AppSceneSetting.h"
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
                   {"HowTo", 2},  {"AppInfo", 1}, {"Start", 0}, {"Box", 0},   {"Setting", 2}};
  screens.push_back(std::move(title));

  SoakScreen howTo;
  howTo.root = "HowToPlay";
  howTo.shown = [] { return AppSceneHowToPlay::Instance() != nullptr; };
  howTo.weights = {{"Back", 1}, {"Middle", 3}};
  screens.push_back(std::move(howTo));

  SoakScreen collection;
  collection.root = "Setting";
  collection.shown = [] { return AppSceneSetting::Instance() != nullptr; };
  // Characters chosen and unlocked through the offer dialog, the list scrolled.
  collection.weights = {{"Card", 3}, {"Middle", 2}, {"Yes", 2}, {"No", 1}, {"Back", 1}};
  auto released = std::make_shared<size_t>(0);
  collection.check = [released](SoakPlayer& player) {
    const size_t now = player.Record().ReleaseOjisanList.value_or(std::vector<int32_t>{}).size();
    if (*released != 0 && now > *released) player.Counts().counts["unlocked in the collection"] += now - *released;
    *released = now;
  };
  screens.push_back(std::move(collection));

  return screens;
}

}  // namespace soak
