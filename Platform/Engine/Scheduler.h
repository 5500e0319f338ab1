#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/AsyncOperation.h"
#include "Platform/Engine/Clock.h"
#include "Platform/Engine/Routine.h"

namespace engine {

// Resumes routines. Waiting routines are kept in the order they began waiting; the routine
// phase resumes those that are due and began waiting in an earlier frame.
class Scheduler {
 public:
  explicit Scheduler(const Clock& clock) : clock_(clock) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Takes the routine into the owner's list; does not run it.
  std::shared_ptr<RoutineState> Adopt(Component& owner, Routine routine);
  // Runs the routine up to its next wait; a routine that ends wakes its waiters at once.
  void Resume(std::shared_ptr<RoutineState> state);
  // Ends a routine without further steps; its frame (and locals) go now, or as soon as the
  // step that is running has suspended. Routines waiting on it wake in the next routine phase.
  void Kill(const std::shared_ptr<RoutineState>& state);

  void WaitFrame(RoutineState& state);
  void WaitSeconds(RoutineState& state, double seconds);
  void WaitOperation(RoutineState& state, std::shared_ptr<AsyncOperation::State> operation);
  void WakeLater(std::weak_ptr<RoutineState> state);

  // The routine phase of a frame.
  void ResumeDue();
  size_t WaitingCount() const { return waiting_.size(); }

 private:
  enum class WaitKind { Frame, Seconds, Operation, Wake };
  struct Wait {
    std::weak_ptr<RoutineState> state;
    WaitKind kind;
    uint64_t frame;
    double due;
    std::shared_ptr<AsyncOperation::State> operation;
    bool taken = false;
  };

  void Finish(const std::shared_ptr<RoutineState>& state);
  bool IsDue(const Wait& w) const;

  const Clock& clock_;
  std::vector<Wait> waiting_;
};

}  // namespace engine
