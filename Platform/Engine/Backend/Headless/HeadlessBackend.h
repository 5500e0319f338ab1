#pragma once

#include "Platform/Engine/Backend.h"

namespace engine {

// No window and no sound device: every frame lasts the same fixed time.
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(float frameTime = 1.0f / 60.0f) : frameTime_(frameTime) {}

  float FrameTime() override { return frameTime_; }
  void SetFrameTime(float seconds) { frameTime_ = seconds; }

 private:
  float frameTime_;
};

}  // namespace engine
