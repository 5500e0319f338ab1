#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Engine/Audio/AudioOutput.h"

namespace engine {

class Engine;
class Sprite;
class TextMeasurer;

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
  // The metrics of the fonts it draws with; none leaves the engine's fixed-advance measurer.
  virtual TextMeasurer* GetTextMeasurer() { return nullptr; }
  // How it makes a picture smaller when it draws it so (Sprite::Reducer), for pictures reduced
  // ahead to the size they are shown; none leaves the content store's own.
  using PictureReducer = std::shared_ptr<Sprite> (*)(const Sprite& from, int width, int height);
  virtual PictureReducer GetPictureReducer() const { return nullptr; }
  // The sound device it plays through, opened once by the engine, which closes it before the
  // backend goes; none plays silently.
  virtual std::unique_ptr<AudioOutput> OpenAudioOutput() { return nullptr; }
  // The last frame drawn, as a PNG; false, with the reason, when there is no picture.
  virtual bool SaveScreenshot(const std::filesystem::path&, std::string& error) {
    error = "this backend draws nothing";
    return false;
  }
};

}  // namespace engine
