#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace soak {

class SoakPlayer;

// What the random player knows of one screen. Its targets are found in the live tree: every
// shown pointer handler under its root, Common's and the ads placeholder's; the weights only
// steer how often each is chosen. Adding a screen is adding a row here.
struct SoakScreen {
  // The scene root that owns the screen's canvases ("Title").
  std::string root;
  // Whether this is the screen the scene manager shows.
  std::function<bool()> shown;
  // How often a target is picked, by the object's name; 1 for names not listed, 0 never.
  std::map<std::string, int, std::less<>> weights;
  // What must hold after each action while this screen is shown and no change runs.
  std::function<void(SoakPlayer&)> check;
  // Told apart for the memory check: states of the screen that rightly hold different
  // amounts (a grid size). Empty for one state.
  std::function<std::string()> memoryKey;
};

// The game's screens as the soak plays them.
std::vector<SoakScreen> GameScreens();

}  // namespace soak
