#pragma once

#include <cstddef>
#include <vector>

#include "Platform/Engine/Math/Vec2.h"

namespace engine {

// Raw pointer input: what the backend (a mouse, a touch screen, a test script) reports. Events
// queued between frames become the next frame's events at its start; the event dispatch takes
// them in its update, and whatever it does not take is dropped at the next frame's start, so
// input given while the dispatch is off never arrives late.
class PointerInput {
 public:
  struct Event {
    enum class Kind { Press, Move, Release, Scroll };
    Kind kind;
    int pointerId;
    Vec2 position;  // screen pixels, origin at the bottom left, y up
    Vec2 scrollDelta{};  // wheel notches: x to the right, y away from the user
  };

  void Press(Vec2 position, int pointerId = 0) { queued_.push_back({Event::Kind::Press, pointerId, position}); }
  void Move(Vec2 position, int pointerId = 0) { queued_.push_back({Event::Kind::Move, pointerId, position}); }
  void Release(Vec2 position, int pointerId = 0) { queued_.push_back({Event::Kind::Release, pointerId, position}); }
  // A mouse wheel turned over the position; no button needs to be down.
  void Scroll(Vec2 position, Vec2 delta) { queued_.push_back({Event::Kind::Scroll, 0, position, delta}); }
  void Tap(Vec2 position, int pointerId = 0) {
    Press(position, pointerId);
    Release(position, pointerId);
  }

  void BeginFrame() {
    frame_ = std::move(queued_);
    queued_.clear();
  }
  std::vector<Event> TakeFrameEvents() {
    auto events = std::move(frame_);
    frame_.clear();
    return events;
  }
  size_t QueuedCount() const { return queued_.size(); }

 private:
  std::vector<Event> queued_;
  std::vector<Event> frame_;
};

}  // namespace engine
