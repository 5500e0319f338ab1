#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Content/Asset.h"

namespace engine {

class ContentStore;

// An animation controller: named states on one layer (layer 0), each playing a clip:
//   {"kind": "animator", "states": [
//     {"name": "In", "clip": "Animator/Dialog/In"},      a clip asset by content path
//     {"name": "Out", "clip": {<clip without "kind">}},  or an inline clip, named after the state
//     {"name": "Idle"}],                                  or none: plays of it complete at once
//   "defaultState": "In"}                                 optional: played by itself at start
// at Content/Animator/<path>.json. The game finds a state's clip by the state's name, so a
// clip named otherwise is reported at load.
class AnimatorController : public Asset {
 public:
  struct State {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // none: plays complete at once
  };

  static constexpr std::string_view kExtension = ".json";
  static std::shared_ptr<AnimatorController> LoadFile(const std::filesystem::path& file, ContentStore& store,
                                                      std::string& error);

  const std::vector<State>& States() const { return states_; }
  const State* FindState(std::string_view name) const;
  // The state an animator plays by itself when it starts and no play came first; "" for none.
  const std::string& DefaultState() const { return defaultState_; }
  // The states' clips in state order, each once.
  const std::vector<std::shared_ptr<AnimationClip>>& Clips() const { return clips_; }

  // The clip to play for a state; none (logged once per state name) when the controller has no
  // such state or the state has no clip.
  std::shared_ptr<AnimationClip> ClipForPlay(std::string_view state) const;

 private:
  std::vector<State> states_;
  std::string defaultState_;
  std::vector<std::shared_ptr<AnimationClip>> clips_;
  std::string file_;
  mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace engine
