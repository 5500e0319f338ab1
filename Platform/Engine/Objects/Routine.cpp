/*
 * Joins coroutines to the scheduler at the points where they suspend or throw. Scheduler::Take
 * sets the promise's state, and the awaiters here use it to register a wait or to enter the
 * routine in another's waiters list. Returning false from await_suspend lets the routine go on at
 * once. Returning true with nothing registered leaves a killed routine suspended, so that control
 * returns to Scheduler::Resume, which then destroys its frame.
 */
#include "Platform/Engine/Objects/Routine.h"

#include <exception>
#include <string>

#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/AsyncOperation.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Scheduler.h"
#include "Platform/Engine/ThreadCheck.h"

namespace engine {

namespace {

// A routine whose owner ended it suspends for good at its next wait.
bool Ended(Routine::Handle h) {
  auto* state = h.promise().state;
  return !state || state->killed;
}

}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
  std::string where = "?";
  std::string what = "unknown exception";
  if (state) {
    state->failed = true;
    // A routine ended during its own step has no owners left, so an exception it throws afterwards
    // is logged with "?" as its place.
    if (!state->owners.empty() && state->owners.front()->IsAlive()) {
      const Component& owner = *state->owners.front();
      where = owner.Owner().Path() + " (" + std::string(owner.TypeName()) + ")";
    }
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
  if (Ended(parent)) return true;
  RoutineState& parentState = *parent.promise().state;
  Scheduler& scheduler = *parentState.scheduler;
  auto childState = scheduler.AdoptChild(parentState, std::move(child));
  if (!childState) return false;  // its component is hidden or gone: as if it had ended
  // Linked before the child runs, so that ending the parent during the child's first step ends the
  // child too.
  parentState.awaiting = childState;
  parentState.awaitingChild = true;
  scheduler.Resume(childState);
  if (parentState.killed) return true;
  if (childState->failed) {
    // Threw in its first step: the parent goes with it, once this step has suspended.
    scheduler.Fail(parentState.shared_from_this());
    return true;
  }
  // A child that finishes in its first step has had its frame destroyed, so Done() is true and the
  // parent goes on without waiting a frame.
  if (childState->Done() || childState->killed) {
    parentState.awaiting.reset();
    parentState.awaitingChild = false;
    return false;
  }
  childState->waiters.push_back(parentState.weak_from_this());
  return true;
}

bool RoutineRef::IsDone() const {
  auto s = state_.lock();
  return !s || s->killed || s->Done();
}

void RoutineRef::Stop() const {
  auto s = state_.lock();
  if (!s) return;
  if (!s->owners.empty()) RequireMainThread(s->owners.front()->GetEngine(), "RoutineRef::Stop");
  s->scheduler->Kill(s);
}

bool RoutineRef::Awaiter::await_ready() const noexcept {
  auto s = target.lock();
  return !s || s->killed || s->Done();
}

bool RoutineRef::Awaiter::await_suspend(Routine::Handle waiter) {
  if (Ended(waiter)) return true;
  auto s = target.lock();
  if (!s || s->killed || s->Done()) return false;
  RoutineState& waiterState = *waiter.promise().state;
  s->waiters.push_back(waiterState.weak_from_this());
  // Recorded so that ending the waiter can take it off the target's list; with awaitingChild false
  // the target itself runs on.
  waiterState.awaiting = s;
  waiterState.awaitingChild = false;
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
  // Set last, since done is the flag the scheduler polls for an operation wait.
  state_->done = true;
}

bool AsyncOperation::Awaiter::await_suspend(Routine::Handle h) {
  if (!Ended(h)) h.promise().state->scheduler->WaitOperation(*h.promise().state, state);
  return true;
}

}  // namespace engine
