#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Objects/AsyncOperation.h"
#include "Platform/Engine/Objects/Routine.h"

namespace engine {

// Resumes routines. Waiting routines are kept in the order they began waiting; the routine
// phase resumes those that are due and began waiting in an earlier frame.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Takes a routine started by a component into the lists of the components it belongs to
  // (see Routine); does not run it. None when one of them is hidden or gone: it never runs.
  std::shared_ptr<RoutineState> Adopt(Component& starter, Routine routine);
  // The same for a routine awaited as a child.
  std::shared_ptr<RoutineState> AdoptChild(const RoutineState& parent, Routine routine);
  // Runs the routine up to its next wait; a routine that ends wakes its waiters at once, one
  // that throws ends them.
  void Resume(std::shared_ptr<RoutineState> state);
  // Ends a routine and the child it awaits without further steps, and drops it from its lists
  // and waits; its frame (and locals) go now, or as soon as the step that is running has
  // suspended. Routines waiting on it wake in the next routine phase.
  void Kill(std::shared_ptr<RoutineState> state);
  // Ends a routine as a failed one: what awaits it ends too, and nothing wakes.
  void Fail(std::shared_ptr<RoutineState> state);

  void WaitFrame(RoutineState& state);
  void WaitSeconds(RoutineState& state, double seconds);
  void WaitOperation(RoutineState& state, std::shared_ptr<AsyncOperation::State> operation);
  void WakeLater(std::weak_ptr<RoutineState> state);

  // The routine phase of a frame.
  void ResumeDue();
  // Every wait held; outside the routine phase, each belongs to a routine that is still waiting.
  size_t WaitingCount() const { return waiting_.size(); }

 private:
  enum class WaitKind { Frame, Seconds, Operation, Wake };
  struct Wait {
    std::weak_ptr<RoutineState> state;
    const RoutineState* key;  // to find a routine's wait once it is gone
    WaitKind kind;
    uint64_t frame;
    double due;
    std::shared_ptr<AsyncOperation::State> operation;
    bool taken = false;
  };

  std::shared_ptr<RoutineState> Take(Routine routine, const std::vector<Component*>& runners);
  void Finish(const std::shared_ptr<RoutineState>& state);
  void End(std::shared_ptr<RoutineState> state, bool failed);
  void Unlist(RoutineState& state);
  void DropWaits(const RoutineState& state);
  void Add(RoutineState& state, WaitKind kind, double due, std::shared_ptr<AsyncOperation::State> operation);
  bool IsDue(const Wait& w) const;

  const Clock& clock_;
  std::vector<Wait> waiting_;
  bool resuming_ = false;  // inside ResumeDue: waits are marked taken, not erased
};

}  // namespace engine
