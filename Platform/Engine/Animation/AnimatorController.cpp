/*
 * Builds a controller from its JSON file and hands out clips by state name. Loading checks the
 * states in file order and gives either a complete controller or null with a reason in `error`.
 * Playing a state that has no clip is not a failure: the lookup returns null and logs the reason
 * once. Loading and playing share the set of reported names, which keeps one problem from being
 * logged twice.
 */
#include "Platform/Engine/Animation/AnimatorController.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/JsonFile.h"
#include "Platform/Engine/Log.h"

namespace engine {

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::filesystem::path& file, ContentStore& store,
                                                                 std::string& error) {
  auto json = JsonFile::Read(file, "animator", error);
  if (!json) return nullptr;
  auto states = json->find("states");
  if (states == json->end() || !states->is_array()) {
    error = file.string() + ": an animator needs a \"states\" list";
    return nullptr;
  }
  auto controller = std::make_shared<AnimatorController>();
  controller->file_ = file.string();
  for (const auto& s : *states) {
    auto name = s.is_object() ? s.find("name") : s.end();
    if (!s.is_object() || name == s.end() || !name->is_string() || name->get_ref<const std::string&>().empty()) {
      error = file.string() + ": a state without a \"name\"";
      return nullptr;
    }
    State state{name->get<std::string>(), nullptr};
    // FindState returns the first match, so a second state of the same name could never be played.
    if (controller->FindState(state.name)) {
      error = file.string() + ": two states named \"" + state.name + "\"";
      return nullptr;
    }
    const std::string where = file.string() + ": state \"" + state.name + "\"";
    // An absent or null clip is valid and leaves the state without one.
    if (auto clip = s.find("clip"); clip != s.end() && !clip->is_null()) {
      if (clip->is_string()) {
        // A content clip that fails to load leaves its state without a clip and loading goes on,
        // whereas a malformed inline clip fails the whole file.
        state.clip = store.Load<AnimationClip>(clip->get<std::string>());
        // The store has said why; the play need not say it again.
        if (!state.clip) controller->reported_.insert(state.name);
      } else if (clip->is_object()) {
        state.clip = AnimationClip::FromJson(*clip, state.name, where, error);
        if (!state.clip) return nullptr;
      } else {
        error = where + ": \"clip\" is neither a content path nor a clip";
        return nullptr;
      }
    }
    if (state.clip && state.clip->Name() != state.name) {
      Log::Warning(where + " plays clip \"" + state.clip->Name() + "\"; the game finds clips by their state's name");
    }
    // Compares pointers, not names or contents, so two states that share one loaded clip list it
    // once.
    if (state.clip && std::find(controller->clips_.begin(), controller->clips_.end(), state.clip) == controller->clips_.end()) {
      controller->clips_.push_back(state.clip);
    }
    controller->states_.push_back(std::move(state));
  }
  // Checked after the states are read, so the default may name a state anywhere in the list.
  if (auto initial = json->find("defaultState"); initial != json->end()) {
    if (!initial->is_string() || !controller->FindState(initial->get_ref<const std::string&>())) {
      error = file.string() + ": \"defaultState\" names no state";
      return nullptr;
    }
    controller->defaultState_ = initial->get<std::string>();
  }
  return controller;
}

const AnimatorController::State* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states_) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

// Const for its callers although it records the name in the mutable `reported_`. The insert
// succeeds just the first time, so three plays of an unknown state log one error, even from
// different animators sharing this controller.
std::shared_ptr<AnimationClip> AnimatorController::ClipForPlay(std::string_view name) const {
  const State* state = FindState(name);
  if (state && state->clip) return state->clip;
  if (reported_.insert(std::string(name)).second) {
    Log::Error(file_ + ": " + (state ? "state \"" + std::string(name) + "\" has no clip"
                                     : "no state named \"" + std::string(name) + "\"") +
               "; its plays complete at once");
  }
  return nullptr;
}

}  // namespace engine
