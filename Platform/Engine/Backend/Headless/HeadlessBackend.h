#pragma once

#include <string>
#include <vector>

#include "Platform/Engine/Backend.h"
#include "Platform/Engine/Math/Vec2.h"

namespace engine {

// No window and no sound device: every frame lasts the same fixed time. A scripted pointer
// stands in for the touch screen: what is scripted between frames arrives at the start of the
// next frame, in order. Screen positions are pixels from the bottom left, y up.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(float frameTime = 1.0f / 60.0f) : frameTime_(frameTime) {}

  float FrameTime() override { return frameTime_; }
  void SetFrameTime(float seconds) { frameTime_ = seconds; }

  void Press(Vec2 screen, int pointerId = 0) { script_.push_back({Kind::Press, screen, pointerId, {}}); }
  void Move(Vec2 screen, int pointerId = 0) { script_.push_back({Kind::Move, screen, pointerId, {}}); }
  void Release(Vec2 screen, int pointerId = 0) { script_.push_back({Kind::Release, screen, pointerId, {}}); }
  // A mouse wheel turned over the point by notches (x to the right, y away from the user).
  void Scroll(Vec2 screen, Vec2 notches) { script_.push_back({Kind::Scroll, screen, 0, {}, notches}); }
  void Tap(Vec2 screen, int pointerId = 0) {
    Press(screen, pointerId);
    Release(screen, pointerId);
  }
  // A press and a release at the centre of the object at "Root/Child/..." as it is placed at
  // the next frame's start; logged, and nothing pressed, when it is missing or not shown.
  void TapObject(std::string path, int pointerId = 0) {
    script_.push_back({Kind::TapObject, {}, pointerId, std::move(path)});
  }

  void PollInput(Engine& engine) override;

 private:
  enum class Kind { Press, Move, Release, Scroll, TapObject };
  struct Step {
    Kind kind;
    Vec2 position;
    int pointerId;
    std::string path;
    Vec2 notches{};
  };

  float frameTime_;
  std::vector<Step> script_;
};

}  // namespace engine
