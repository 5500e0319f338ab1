#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Backend.h"
#include "Platform/Engine/Backend/Sdl/SdlFontLibrary.h"
#include "Platform/Engine/Backend/Sdl/SdlHandles.h"
#include "Platform/Engine/Backend/Sdl/SdlTextMeasurer.h"
#include "Platform/Engine/Backend/Sdl/SdlUiRenderer.h"

namespace engine {

// SDL2: a portrait window (resizable, high-DPI aware, the mouse as the one pointer) or an
// offscreen surface drawn by the software renderer with SDL's dummy video and audio drivers.
// It sets the device's screen size to the pixels it draws, lays out and draws the canvases,
// measures text with the fonts it draws, writes PNG screenshots of the last frame, and opens
// the sound device (SdlAudioOutput) that the engine mixes to.
// One live backend per process: SDL is process-wide.
class SdlBackend : public Backend {
 public:
  struct Options {
    bool offscreen = false;
    // Without a display a window cannot open: go offscreen instead (FellBackToOffscreen).
    bool fallBackToOffscreen = true;
    // The offscreen surface's size; a window fits this shape to the display.
    int width = 640;
    int height = 1136;
    std::string title = "Tallywick";
    // Seconds per offscreen frame: offscreen time is fixed so that runs repeat exactly.
    float offscreenFrameTime = 1.0f / 60.0f;
    std::vector<std::filesystem::path> fonts = SdlFontLibrary::SystemCandidates();
  };

  // nullptr, with the reason, when SDL cannot give what was asked.
  static std::unique_ptr<SdlBackend> Create(const Options& options, std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool Offscreen() const { return offscreen_; }
  bool FellBackToOffscreen() const { return fellBack_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  SdlFontLibrary& Fonts() { return fonts_; }

  float FrameTime() override;
  void PollInput(Engine& engine) override;
  void Render(Engine& engine) override;
  bool QuitRequested() const override { return quit_; }
  TextMeasurer* GetTextMeasurer() override { return &measurer_; }
  std::unique_ptr<AudioOutput> OpenAudioOutput() override;
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;
  // The last frame drawn as RGBA rows from the top; empty when nothing was drawn.
  bool ReadPixels(std::vector<uint8_t>& rgba, std::string& error);

 private:
  explicit SdlBackend(const Options& options);
  bool OpenWindow(std::string& error);
  bool OpenOffscreen(std::string& error);
  void UpdateSize(Engine& engine);
  Vec2 ToScreen(int x, int y) const;

  Options options_;
  SdlFontLibrary fonts_;
  SdlTextMeasurer measurer_;
  bool sdlUp_ = false;
  bool ttfUp_ = false;
  bool offscreen_ = false;
  bool fellBack_ = false;
  bool quit_ = false;
  bool vsync_ = false;
  bool drawn_ = false;
  int width_ = 0;
  int height_ = 0;
  int windowWidth_ = 0;
  int windowHeight_ = 0;
  uint64_t lastCounter_ = 0;
  SdlWindowPtr window_;
  SdlSurfacePtr surface_;
  SdlRendererPtr renderer_;
  SdlTexturePtr target_;  // a window's frame, kept so that a screenshot can read it back
  std::unique_ptr<SdlUiRenderer> ui_;
};

}  // namespace engine
