/*
 * Connects a routine's waits, its children and its exceptions to the scheduler, through the state
 * its promise points to. A timed, frame or operation wait is registered with the scheduler, while
 * waiting on another routine adds a weak entry to that routine's waiters. A killed routine
 * registers nothing and stays suspended.
 */
#include "Platform/Engine/Routine.h"

#include <exception>
#include <string>

#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Scheduler.h"

namespace engine {

namespace {

// A routine whose owner ended it suspends for good at its next wait.
bool Ended(Routine::Handle h) {
  auto* state = h.promise().state;
  return !state || state->killed;
}

}  // namespace

// The exception stops here: once it is logged, the coroutine moves to its final suspend point and
// counts as done.
void Routine::promise_type::unhandled_exception() noexcept {
  std::string where = "?";
  std::string what = "unknown exception";
  if (state && state->owner && state->owner->IsAlive()) {
    where = state->owner->Owner().Path() + " (" + std::string(state->owner->TypeName()) + ")";
  }
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  Log::Error("Exception in a routine of " + where + ": " + what);
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  auto* parentState = parent.promise().state;
  // Also covers a null state, so parentState may be dereferenced after this line.
  if (Ended(parent)) return true;
  if (!parentState->owner) return false;
  Scheduler& scheduler = *parentState->scheduler;
  auto childState = scheduler.Adopt(*parentState->owner, std::move(child));
  scheduler.Resume(childState);
  // The child's first step runs inside Resume and may have ended the parent, which must then stay
  // suspended.
  if (parentState->killed) return true;
  // The child needed no wait, so the parent goes on within the same step.
  if (childState->Done() || childState->killed) return false;
  childState->waiters.push_back(parentState->weak_from_this());
  return true;
}

bool RoutineRef::IsDone() const {
  auto s = state_.lock();
  return !s || s->killed || s->Done();
}

void RoutineRef::Stop() const {
  // The locked pointer keeps the state alive for the whole of Kill, and stopping a routine whose
  // state is gone does nothing.
  if (auto s = state_.lock()) s->scheduler->Kill(s);
}

bool RoutineRef::Awaiter::await_ready() const noexcept {
  auto s = target.lock();
  return !s || s->killed || s->Done();
}

bool RoutineRef::Awaiter::await_suspend(Routine::Handle waiter) {
  if (Ended(waiter)) return true;
  auto s = target.lock();
  if (!s || s->killed || s->Done()) return false;
  // Held weakly, so a waiter that is ended meanwhile is not kept alive by the routine it waited
  // for.
  s->waiters.push_back(waiter.promise().state->weak_from_this());
  return true;
}

bool NextFrame::await_suspend(Routine::Handle h) {
  if (!Ended(h)) h.promise().state->scheduler->WaitFrame(*h.promise().state);
  return true;
}

bool WaitSeconds::await_suspend(Routine::Handle h) {
  if (!Ended(h)) h.promise().state->scheduler->WaitSeconds(*h.promise().state, seconds);
  return true;
}

AsyncOperation AsyncOperation::Failed(std::string error) {
  AsyncOperation op;
  op.Fail(std::move(error));
  return op;
}

void AsyncOperation::Fail(std::string error) {
  state_->succeeded = false;
  state_->error = std::move(error);
  // Comes after the result and the error text, so whoever sees done set finds both filled in.
  state_->done = true;
}

bool AsyncOperation::Awaiter::await_suspend(Routine::Handle h) {
  if (!Ended(h)) h.promise().state->scheduler->WaitOperation(*h.promise().state, state);
  return true;
}

}  // namespace engine
