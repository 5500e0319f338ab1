/*
 * Shows clip poses on the animator's object, either held at a given normalised time or running by
 * themselves. Both kinds of play go through Begin, which records the state and looks up its clip,
 * and then Show, which samples the pose and fires events. A self-running play also joins
 * AnimatorSystem, whose Advance moves elapsed_ on each frame until running_ turns false. Events
 * fire last, because a listener may start another play and change these same fields.
 */
#include "Platform/Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Animation/AnimatorSystem.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

namespace {
// Frame times summed in floating point fall a hair short of a clip's exact length.
constexpr double kClipEndTolerance = 1e-5;
}  // namespace

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
  controller_ = std::move(controller);
  // With the name cleared, an animator that has not started yet can still play the new
  // controller's default state in Start.
  state_.clear();
  clip_ = nullptr;
  normalizedTime_ = 0;
  elapsed_ = 0;
  running_ = false;
}

const std::vector<std::shared_ptr<AnimationClip>>& Animator::Clips() const {
  static const std::vector<std::shared_ptr<AnimationClip>> kNone;
  return controller_ ? controller_->Clips() : kNone;
}

bool Animator::HasState(std::string_view state) const { return controller_ && controller_->FindState(state); }

std::shared_ptr<AnimationClip> Animator::Begin(std::string_view state) {
  state_ = std::string(state);
  running_ = false;
  if (!controller_) {
    if (!reportedNoController_) {
      reportedNoController_ = true;
      Log::Error(Owner().Path() + ": animator without a controller; its plays complete at once");
    }
    clip_ = nullptr;
  } else {
    clip_ = controller_->ClipForPlay(state);
  }
  return clip_;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const float t = std::isnan(normalizedTime) ? 0.0f : std::clamp(normalizedTime, 0.0f, 1.0f);
  const auto previousClip = clip_;
  // Must be worked out before Begin overwrites state_. With a 2 s clip, going from 0.25 to 0.5 in
  // one state passes the events from 0.5 s to 1 s; going back to 0.2 counts as a new start and
  // passes those from 0 to 0.4 s.
  const bool continuing = state_ == state && t >= normalizedTime_;
  const double previousSeconds = elapsed_;
  auto clip = Begin(state);
  if (!clip) {
    normalizedTime_ = 1;
    elapsed_ = 0;
    return;
  }
  normalizedTime_ = t;
  elapsed_ = static_cast<double>(t) * clip->Length();
  const bool fromStart = !continuing || clip != previousClip;
  Show(static_cast<float>(elapsed_), fromStart ? 0.0f : static_cast<float>(previousSeconds), fromStart);
}

void Animator::Play(std::string_view state) {
  auto clip = Begin(state);
  elapsed_ = 0;
  if (!clip || clip->Length() <= 0) {
    normalizedTime_ = 1;
    if (clip) Show(0, 0, true);
    return;
  }
  // All set before Show, so that a play begun by a listener at time 0 is not overwritten here.
  normalizedTime_ = 0;
  running_ = true;
  GetEngine().Animators().Add(*this);
  Show(0, 0, true);
}

void Animator::Start() {
  // Begin stores the name even when no clip is found, so a failed earlier play also holds back the
  // default.
  if (controller_ && state_.empty() && !controller_->DefaultState().empty()) Play(controller_->DefaultState());
}

void Animator::Show(float seconds, float from, bool fromStart) {
  std::vector<std::string> events;
  clip_->EventsBetween(from, seconds, fromStart, events);
  clip_->Sample(Owner(), seconds);
  Fire(events);
}

bool Animator::Advance(float deltaTime) {
  if (!running_ || !clip_ || !IsAlive()) return false;
  // True keeps the animator in the system's list while its time stands still.
  if (!IsActiveAndEnabled()) return true;
  const auto clip = clip_;
  const double length = clip->Length();
  const double before = elapsed_;
  elapsed_ += std::max(0.0f, deltaTime);
  std::vector<std::string> events;
  if (clip->Loop()) {
    // With length 1, a step of 0.3 from 0.9 passes 0.9 to 1, then 0 to 0.2 as a fresh start.
    if (elapsed_ >= length) {
      clip->EventsBetween(static_cast<float>(before), static_cast<float>(length), false, events);
      elapsed_ = std::fmod(elapsed_, length);
      clip->EventsBetween(0, static_cast<float>(elapsed_), true, events);
    } else {
      clip->EventsBetween(static_cast<float>(before), static_cast<float>(elapsed_), false, events);
    }
  } else {
    if (elapsed_ >= length - kClipEndTolerance) {
      elapsed_ = length;
      running_ = false;
    }
    clip->EventsBetween(static_cast<float>(before), static_cast<float>(elapsed_), false, events);
  }
  normalizedTime_ = running_ || clip->Loop() ? static_cast<float>(elapsed_ / length) : 1.0f;
  clip->Sample(Owner(), static_cast<float>(elapsed_));
  Fire(events);
  // A listener may have begun another play.
  return running_;
}

void Animator::AddEventListener(const Component& owner, EventListener listener) {
  if (listener) listeners_.push_back({Ref<const Component>(&owner), std::move(listener)});
}

void Animator::RemoveEventListeners(const Component& owner) {
  std::erase_if(listeners_, [&](const Listener& l) { return !l.owner || l.owner.Get() == &owner; });
}

void Animator::Fire(const std::vector<std::string>& events) {
  if (events.empty()) return;
  std::erase_if(listeners_, [](const Listener& l) { return !l.owner; });
  // Iterates over a copy, as a listener may add or remove listeners; owner and animator are
  // checked before each call because an earlier one may have destroyed them.
  const auto listeners = listeners_;
  for (const auto& name : events) {
    for (const auto& l : listeners) {
      if (!l.owner || !IsAlive()) continue;
      GetEngine().Guard(this, "animation event \"" + name + "\"", [&] { l.call(name); });
    }
  }
}

void Animator::Fields(FieldTable& t) { t.Field("controller", &Animator::controller_); }

}  // namespace engine
