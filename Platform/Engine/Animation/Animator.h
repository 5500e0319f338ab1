#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Animation/AnimatorController.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {

class FieldTable;

// Plays the states of an animation controller (field "controller": a content path under
// Animator/) on its object and the objects below it.
// Play(state, t) shows the state's pose at normalised time t at once and holds it; driving t
// frame by frame is the caller's. Play(state) shows time 0 at once, then every later
// animation phase of the frame loop (including the rest of the current frame's) advances it
// by the frame time; a clip that does not loop holds its end pose at time 1, a looping one
// wraps. While the object is hidden or the animator disabled, its time stands still.
// A state without a clip, an unknown state, a missing controller and a clip of length zero
// all give a play that completes at once (normalised time 1), reported once.
// A controller's default state plays by itself when the animator starts, unless a play came
// first.
class Animator : public Component {
  ENGINE_COMPONENT(Animator)

 public:
  using EventListener = std::function<void(const std::string& event)>;

  static void Fields(FieldTable& t);

  const std::shared_ptr<AnimatorController>& Controller() const { return controller_; }
  void SetController(std::shared_ptr<AnimatorController> controller);
  // The controller's clips in state order, with their names and lengths.
  const std::vector<std::shared_ptr<AnimationClip>>& Clips() const;
  bool HasState(std::string_view state) const;

  void Play(std::string_view state, float normalizedTime);
  void Play(std::string_view state);

  const std::string& CurrentState() const { return state_; }
  const std::shared_ptr<AnimationClip>& CurrentClip() const { return clip_; }
  float NormalizedTime() const { return normalizedTime_; }
  // True while a Play(state) advances by itself; false once it holds its end.
  bool IsPlaying() const { return running_; }

  // Clip events reach the listener as the played time passes them; the listener goes once
  // its owner is destroyed, so it may capture the owner.
  void AddEventListener(const Component& owner, EventListener listener);
  void RemoveEventListeners(const Component& owner);

 protected:
  void Start() override;

 private:
  friend class AnimatorSystem;
  struct Listener {
    Ref<const Component> owner;
    EventListener call;
  };

  std::shared_ptr<AnimationClip> Begin(std::string_view state);
  void Show(float normalizedTime, float from, bool fromStart);
  // One frame of a self-running play; false once it no longer runs.
  bool Advance(float deltaTime);
  void Fire(const std::vector<std::string>& events);

  std::shared_ptr<AnimatorController> controller_;
  std::string state_;
  std::shared_ptr<AnimationClip> clip_;
  float normalizedTime_ = 0;
  double elapsed_ = 0;  // seconds into a self-running play
  bool running_ = false;
  bool queued_ = false;  // in the engine's list of running animators
  bool reportedNoController_ = false;
  std::vector<Listener> listeners_;
};

}  // namespace engine
