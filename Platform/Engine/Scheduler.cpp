/*
 * Drives coroutines in steps. Adopt ties a coroutine frame to a shared state that the owner's list
 * keeps alive; the Wait calls queue weak references to that state, and ResumeDue walks the queue
 * and resumes what is due. The frame is destroyed in Resume, Finish or Kill, and each empties the
 * handle first, so the destructor cannot destroy it a second time.
 */
#include "Platform/Engine/Scheduler.h"

#include <algorithm>

#include "Platform/Engine/Component.h"

namespace engine {

namespace {
// Frame times are summed in floating point; a wait of exactly N frames' time must not slip.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineState::~RoutineState() {
  if (handle) handle.destroy();
}

std::shared_ptr<RoutineState> Scheduler::Adopt(Component& owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  auto handle = routine.Release();
  handle.promise().state = state.get();
  state->handle = handle;
  state->scheduler = this;
  state->owner = &owner;
  owner.routines_.push_back(state);
  return state;
}

void Scheduler::Resume(std::shared_ptr<RoutineState> state) {
  // Resuming a coroutine that is running or has finished is undefined behaviour, so both are
  // turned away here, along with killed states.
  if (!state || state->killed || state->running || state->Done()) return;
  state->running = true;
  state->handle.resume();
  state->running = false;
  // The step killed its own routine; Kill left the frame for this point, where it has suspended.
  if (state->killed) {
    auto h = std::exchange(state->handle, {});
    if (h) h.destroy();
    return;
  }
  if (state->handle.done()) Finish(state);
}

void Scheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  auto waiters = std::move(state->waiters);
  state->waiters.clear();
  if (Component* owner = std::exchange(state->owner, nullptr)) {
    auto& list = owner->routines_;
    list.erase(std::remove(list.begin(), list.end(), state), list.end());
  }
  auto h = std::exchange(state->handle, {});
  if (h) h.destroy();
  // Waiters run inside this call: if A waits on B and B on C, the end of C resumes B and, should B
  // end too, A in the same pass.
  for (auto& w : waiters) Resume(w.lock());
}

void Scheduler::Kill(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->killed) return;
  state->killed = true;
  state->owner = nullptr;
  for (auto& w : state->waiters) WakeLater(std::move(w));
  state->waiters.clear();
  // A running frame must not be destroyed under its own step, so Resume does it after the
  // suspension.
  if (!state->running) {
    auto h = std::exchange(state->handle, {});
    if (h) h.destroy();
  }
}

void Scheduler::WaitFrame(RoutineState& state) {
  waiting_.push_back({state.weak_from_this(), WaitKind::Frame, clock_.frame, 0, nullptr});
}

void Scheduler::WaitSeconds(RoutineState& state, double seconds) {
  waiting_.push_back({state.weak_from_this(), WaitKind::Seconds, clock_.frame, clock_.time + seconds, nullptr});
}

void Scheduler::WaitOperation(RoutineState& state, std::shared_ptr<AsyncOperation::State> operation) {
  waiting_.push_back({state.weak_from_this(), WaitKind::Operation, clock_.frame, 0, std::move(operation)});
}

void Scheduler::WakeLater(std::weak_ptr<RoutineState> state) {
  waiting_.push_back({std::move(state), WaitKind::Wake, clock_.frame, 0, nullptr});
}

bool Scheduler::IsDue(const Wait& w) const {
  switch (w.kind) {
    case WaitKind::Frame: return w.frame < clock_.frame;
    // The frame test makes even a zero-second wait last until a later frame.
    case WaitKind::Seconds: return w.frame < clock_.frame && clock_.time + kTimeEpsilon >= w.due;
    case WaitKind::Operation: return w.operation->done;
    case WaitKind::Wake: return true;
  }
  return false;
}

void Scheduler::ResumeDue() {
  // Waits begun during this pass are left for a later frame.
  const size_t count = waiting_.size();
  // Indexed because a resumed routine can add waits and reallocate the vector; no reference into
  // it may be held across Resume.
  for (size_t i = 0; i < count; ++i) {
    if (waiting_[i].taken) continue;
    if (waiting_[i].state.expired()) {
      waiting_[i].taken = true;
      continue;
    }
    if (!IsDue(waiting_[i])) continue;
    waiting_[i].taken = true;
    auto state = waiting_[i].state.lock();
    Resume(std::move(state));
  }
  std::erase_if(waiting_, [](const Wait& w) { return w.taken || w.state.expired(); });
}

}  // namespace engine
