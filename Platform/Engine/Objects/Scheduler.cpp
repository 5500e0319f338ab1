/*
 * Takes coroutines into their owners' lists, steps them and ends them. A routine enters through
 * Take and runs in Resume until it suspends, leaving either a wait in waiting_ for ResumeDue or an
 * entry in another routine's waiters. It leaves through Finish when its body returns, or through
 * End when it is killed or fails, and both unlist it before its frame goes. End spares the frame
 * of a routine that is running, so a step may end its own routine.
 */
#include "Platform/Engine/Objects/Scheduler.h"

#include <algorithm>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

namespace {
// Frame times are summed in floating point; a wait of exactly N frames' time must not slip.
constexpr double kTimeEpsilon = 1e-6;

void DestroyFrame(RoutineState& state) {
  // Locals' destructors may end other routines; the handle is cleared first.
  auto h = std::exchange(state.handle, {});
  if (h) h.destroy();
}
}  // namespace

RoutineState::~RoutineState() {
  if (handle) handle.destroy();
}

std::shared_ptr<RoutineState> Scheduler::Take(Routine routine, const std::vector<Component*>& runners) {
  auto handle = routine.Release();
  auto& promise = handle.promise();
  std::vector<Component*> owners;
  if (promise.home) {
    // The life token is checked before home is touched, because the component's memory may already
    // be gone.
    auto life = promise.homeLife.lock();
    if (!life || !life->alive) {
      Log::Warning("routine not started: its component is destroyed");
      handle.destroy();
      return nullptr;
    }
    if (!promise.home->Owner().ActiveInHierarchy()) {
      Log::Warning("routine not started: " + promise.home->Owner().Path() + " is hidden");
      handle.destroy();
      return nullptr;
    }
    owners.push_back(promise.home);
  }
  // Runners come after home, so the front owner of a member routine is its own component; one that
  // starts its own member is listed once.
  for (Component* c : runners) {
    if (std::find(owners.begin(), owners.end(), c) == owners.end()) owners.push_back(c);
  }
  auto state = std::make_shared<RoutineState>();
  promise.state = state.get();
  state->handle = handle;
  state->scheduler = this;
  state->owners = std::move(owners);
  for (Component* c : state->owners) c->routines_.push_back(state);
  return state;
}

std::shared_ptr<RoutineState> Scheduler::Adopt(Component& starter, Routine routine) {
  return Take(std::move(routine), {&starter});
}

std::shared_ptr<RoutineState> Scheduler::AdoptChild(const RoutineState& parent, Routine routine) {
  // A member of a component belongs to it alone; the parent's end reaches it as its child.
  const bool member = routine && routine.Peek().promise().home;
  return Take(std::move(routine), member ? std::vector<Component*>{} : parent.owners);
}

// Runs one step. The by-value pointer keeps the state alive if the step drops it from its owners'
// lists, and the running check stops a step from resuming its own routine.
void Scheduler::Resume(std::shared_ptr<RoutineState> state) {
  if (!state || state->killed || state->running || state->Done()) return;
  state->awaiting.reset();
  state->awaitingChild = false;
  state->running = true;
  state->handle.resume();
  state->running = false;
  if (state->killed) {
    DestroyFrame(*state);
    return;
  }
  if (state->failed) {
    Fail(state);
    return;
  }
  if (state->handle.done()) Finish(state);
}

// The routine is unlisted and its frame gone before its waiters run, so they already see it as
// done; they resume inside this call.
void Scheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  auto waiters = std::move(state->waiters);
  state->waiters.clear();
  Unlist(*state);
  DestroyFrame(*state);
  for (auto& w : waiters) Resume(w.lock());
}

void Scheduler::Kill(std::shared_ptr<RoutineState> state) { End(std::move(state), false); }

void Scheduler::Fail(std::shared_ptr<RoutineState> state) {
  if (!state) return;
  state->failed = true;
  End(std::move(state), true);
}

void Scheduler::End(std::shared_ptr<RoutineState> state, bool failed) {
  if (!state || state->killed) return;
  // Set before the rest, so that a call coming back here through waiters or frame destructors
  // returns at once.
  state->killed = true;
  if (failed) state->failed = true;
  auto waiters = std::move(state->waiters);
  state->waiters.clear();
  auto awaiting = state->awaiting.lock();
  const bool child = state->awaitingChild;
  state->awaiting.reset();
  state->awaitingChild = false;
  Unlist(*state);
  DropWaits(*state);
  if (awaiting) {
    // Off its list first, so that ending a child does not queue a wake for this one.
    std::erase_if(awaiting->waiters, [&state](const std::weak_ptr<RoutineState>& w) {
      auto s = w.lock();
      return !s || s == state;
    });
    if (child) End(awaiting, false);
  }
  if (!state->running) DestroyFrame(*state);
  // If A awaits B and B awaits C, a throw in C ends B and A within this call, while a plain stop
  // of C only queues a wake for B.
  for (auto& w : waiters) {
    if (failed) {
      End(w.lock(), true);
    } else {
      WakeLater(std::move(w));
    }
  }
}

void Scheduler::Unlist(RoutineState& state) {
  auto owners = std::move(state.owners);
  state.owners.clear();
  for (Component* c : owners) {
    std::erase_if(c->routines_, [&state](const std::shared_ptr<RoutineState>& s) { return s.get() == &state; });
  }
}

void Scheduler::DropWaits(const RoutineState& state) {
  // Erasing here would shift the entries ResumeDue is indexing, so they are marked and swept at
  // its end.
  if (resuming_) {
    for (auto& w : waiting_) {
      if (w.key == &state) w.taken = true;
    }
  } else {
    std::erase_if(waiting_, [&state](const Wait& w) { return w.key == &state; });
  }
}

void Scheduler::Add(RoutineState& state, WaitKind kind, double due, std::shared_ptr<AsyncOperation::State> operation) {
  waiting_.push_back({state.weak_from_this(), &state, kind, clock_.frame, due, std::move(operation)});
}

void Scheduler::WaitFrame(RoutineState& state) { Add(state, WaitKind::Frame, 0, nullptr); }

void Scheduler::WaitSeconds(RoutineState& state, double seconds) {
  Add(state, WaitKind::Seconds, clock_.time + seconds, nullptr);
}

void Scheduler::WaitOperation(RoutineState& state, std::shared_ptr<AsyncOperation::State> operation) {
  Add(state, WaitKind::Operation, 0, std::move(operation));
}

void Scheduler::WakeLater(std::weak_ptr<RoutineState> state) {
  if (auto s = state.lock()) Add(*s, WaitKind::Wake, 0, nullptr);
}

// A 0.5 s wait begun at time 10 has due 10.5, and a frame at 10.4999995 counts as reaching it. The
// frame test holds even a zero wait until a later frame; finished operations and wakes have no
// such test.
bool Scheduler::IsDue(const Wait& w) const {
  switch (w.kind) {
    case WaitKind::Frame: return w.frame < clock_.frame;
    case WaitKind::Seconds: return w.frame < clock_.frame && clock_.time + kTimeEpsilon >= w.due;
    case WaitKind::Operation: return w.operation->done;
    case WaitKind::Wake: return true;
  }
  return false;
}

void Scheduler::ResumeDue() {
  resuming_ = true;
  // Waits begun during this pass are left for a later frame.
  const size_t count = waiting_.size();
  for (size_t i = 0; i < count; ++i) {
    if (waiting_[i].taken) continue;
    if (waiting_[i].state.expired()) {
      waiting_[i].taken = true;
      continue;
    }
    if (!IsDue(waiting_[i])) continue;
    // Marked before the step runs, since the step may add a new wait for the same routine and make
    // waiting_ reallocate; for that reason entries are reached by index and not through a kept
    // reference.
    waiting_[i].taken = true;
    auto state = waiting_[i].state.lock();
    Resume(std::move(state));
  }
  resuming_ = false;
  std::erase_if(waiting_, [](const Wait& w) { return w.taken || w.state.expired(); });
}


}  // namespace engine
