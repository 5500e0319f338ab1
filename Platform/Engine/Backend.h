#pragma once

namespace engine {

class Engine;

// Where frames come from and go to: the frame time, the input of a frame, and the drawing.
// The headless backend steps a fixed time; the SDL backend drives a window or an offscreen
// surface.
class Backend {
 public:
  virtual ~Backend() = default;
  // Seconds since the previous frame; read once per frame.
  virtual float FrameTime() = 0;
  // Gathers this frame's input before any component updates.
  virtual void PollInput(Engine&) {}
  // Lays out and draws the frame.
  virtual void Render(Engine&) {}
  virtual bool QuitRequested() const { return false; }
};

}  // namespace engine
