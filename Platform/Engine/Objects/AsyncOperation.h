#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Objects/Routine.h"

namespace engine {

// An engine operation that completes on a later frame (scene load or unload, asset release).
// Copies share one state. co_await resumes in the routine phase of the frame it completes,
// or at once when it is already done.
class AsyncOperation {
 public:
  struct State {
    bool done = false;
    bool succeeded = true;
    std::string error;
  };

  AsyncOperation() : state_(std::make_shared<State>()) {}
  static AsyncOperation Failed(std::string error);

  bool IsDone() const { return state_->done; }
  bool Succeeded() const { return state_->done && state_->succeeded; }
  const std::string& Error() const { return state_->error; }
  void Complete() { state_->done = true; }
  void Fail(std::string error);
  const std::shared_ptr<State>& SharedState() const { return state_; }

  struct Awaiter {
    std::shared_ptr<State> state;
    bool await_ready() const noexcept { return state->done; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace engine
