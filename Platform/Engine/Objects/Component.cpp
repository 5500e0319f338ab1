/*
 * Switches a component on and off with the matching hooks, and starts and ends the routines it
 * owns. SetEnabled shares enableNotified_ with Object::RefreshActive and Object::Attach, so
 * whichever of them switches first sends the hook and the others skip it. EndRoutines serves the
 * destructor, StopAllRoutines and an object being hidden.
 */
#include "Platform/Engine/Objects/Component.h"

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Scheduler.h"
#include "Platform/Engine/ThreadCheck.h"

namespace engine {

Component::~Component() { EndRoutines(); }

Engine& Component::GetEngine() const { return object_->GetEngine(); }

void Component::MarkChanged() const {
  if (object_) object_->MarkChanged();
}

void Component::SetEnabled(bool enabled) {
  if (IsAlive()) RequireMainThread(GetEngine(), "Component::SetEnabled");
  if (enabled_ == enabled || !IsAlive()) return;
  enabled_ = enabled;
  MarkChanged();
  // Before Awake or on a hidden object only the flag is stored; RefreshActive reads it when the
  // object is shown.
  if (!awoken_ || !object_->ActiveInHierarchy()) return;
  if (enabled && !enableNotified_) {
    enableNotified_ = true;
    GetEngine().Guard(this, "OnEnable", [this] { OnEnable(); });
  } else if (!enabled && enableNotified_) {
    enableNotified_ = false;
    GetEngine().Guard(this, "OnDisable", [this] { OnDisable(); });
  }
}

bool Component::IsActiveAndEnabled() const { return IsAlive() && enabled_ && object_->ActiveInHierarchy(); }

RoutineRef Component::StartRoutine(Routine routine) {
  RequireMainThread(GetEngine(), "Component::StartRoutine");
  if (!routine) return {};
  if (!IsAlive() || !object_->ActiveInHierarchy()) {
    Log::Warning("routine not started: " + object_->Path() + " is hidden or destroyed");
    return {};
  }
  Scheduler& scheduler = GetEngine().Routines();
  auto state = scheduler.Adopt(*this, std::move(routine));
  if (!state) return {};
  // Taken before Resume, which is given the shared pointer and may run the routine to its end.
  RoutineRef ref(state);
  scheduler.Resume(std::move(state));
  return ref;
}

void Component::StopRoutine(const RoutineRef& routine) { routine.Stop(); }

void Component::StopAllRoutines() { EndRoutines(); }

void Component::EndRoutines() {
  // Moved out first, so that changes to routines_ during a Kill cannot disturb the loop.
  auto routines = std::move(routines_);
  routines_.clear();
  for (auto& s : routines) {
    if (s->scheduler) s->scheduler->Kill(s);
  }
}

}  // namespace engine
