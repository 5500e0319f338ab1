#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Engine/Objects/Tracked.h"

namespace engine {

class Component;
class Scheduler;
class AsyncOperation;

// The life of one started routine. Owned by its components' routine lists (shared so that
// the scheduler can keep it alive while it runs); the scheduler and other routines hold it
// weakly.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
  std::coroutine_handle<> handle;
  Scheduler* scheduler = nullptr;
  // The components whose lists hold it, the one whose code it runs first; each of them being
  // hidden or destroyed ends it. Empty once it has ended.
  std::vector<Component*> owners;
  bool running = false;
  bool killed = false;
  bool failed = false;  // threw; what awaits it ends with it
  std::vector<std::weak_ptr<RoutineState>> waiters;
  // What it is suspended on, if another routine: a child ends with it, a started routine does not.
  std::weak_ptr<RoutineState> awaiting;
  bool awaitingChild = false;

  RoutineState() = default;
  RoutineState(const RoutineState&) = delete;
  RoutineState& operator=(const RoutineState&) = delete;
  ~RoutineState();
  bool Done() const { return !handle || handle.done(); }
};

// A frame-stepped routine: a C++20 coroutine. Calling a routine function only creates it;
// Component::StartRoutine runs its first step inside the call, and co_await on a Routine starts
// it as a child and resumes the caller in the frame the child ends.
//
// Who it belongs to: a member coroutine of a component belongs to that component, whoever
// starts or awaits it, so it never runs on a hidden or destroyed component (the rule reads the
// coroutine's first parameter: a member's object, or a free coroutine's leading component
// reference). Any other coroutine belongs to whoever runs it: the component that starts it, or
// the routine that awaits it as a child. A child ends when the routine awaiting it ends; when a
// child ends otherwise, its awaiter resumes in the next routine phase. A routine that throws is
// logged once and ends every routine awaiting it (as a child or by handle), without resuming them.
//
// Pass parameters by value; never make a capturing lambda the coroutine.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Component* home = nullptr;  // the component whose member this is
    std::weak_ptr<const Tracked::Life> homeLife;

    promise_type() noexcept = default;
    template <class First, class... Rest>
    explicit promise_type(First& first, Rest&...) noexcept {
      if constexpr (std::is_convertible_v<std::remove_reference_t<First>*, Component*>) {
        home = &first;
        homeLife = static_cast<const Tracked&>(first).LifeToken();
      }
    }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }
  Handle Peek() const { return handle_; }

  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

// A weak handle to a started routine: to stop it, test it, or co_await it.
class RoutineRef {
 public:
  RoutineRef() = default;
  explicit RoutineRef(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

  // True once the routine has ended, been stopped or been ended with its owner.
  bool IsDone() const;
  // Ends it and the children it awaits, leaving nothing behind; those awaiting it resume in the
  // next routine phase.
  void Stop() const;

  struct Awaiter {
    std::weak_ptr<RoutineState> target;
    bool await_ready() const noexcept;
    bool await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::weak_ptr<RoutineState> state_;
};

// Resumes in the next frame's routine phase, never in the frame it began.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Resumes in the routine phase of the first frame whose time is at least the wait's end.
struct WaitSeconds {
  explicit WaitSeconds(double seconds_) : seconds(seconds_) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace engine
