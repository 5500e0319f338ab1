#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Backend.h"
#include "Platform/Engine/Backend/Sdl/Letterbox.h"
#include "Platform/Engine/Backend/Sdl/SdlFontLibrary.h"
#include "Platform/Engine/Backend/Sdl/SdlHandles.h"
#include "Platform/Engine/Backend/Sdl/SdlTextMeasurer.h"
#include "Platform/Engine/Backend/Sdl/SdlUiRenderer.h"
#include "Platform/Engine/Content/PngFile.h"

namespace engine {

// SDL2: a portrait window (resizable, high-DPI aware, the mouse as the one pointer) or an
// offscreen surface drawn by the software renderer with SDL's dummy video and audio drivers.
// The game's screen is a phone's: the pixels the window drew at start, kept for the whole run.
// A resized window shows it scaled to fit with bars (Letterbox), and the mouse is mapped back
// through the same fit: a press in a bar touches nothing, and a held button that leaves the
// screen stays at its edge. It lays out and draws the canvases, measures text with the fonts
// it draws, writes PNG screenshots of the game's screen, and opens the sound device
// (SdlAudioOutput) that the engine mixes to.
// One live backend per process: SDL is process-wide.
class SdlBackend : public Backend {
 public:
  struct Options {
    bool offscreen = false;
    // Without a display a window cannot open: go offscreen instead (FellBackToOffscreen).
    bool fallBackToOffscreen = true;
    // The offscreen screen's size; a window fits this shape to the display.
    int width = 640;
    int height = 1136;
    // Offscreen, the size of the window the screen is fitted into (0: the screen's own size).
    int windowWidth = 0;
    int windowHeight = 0;
    std::string title = "Tallywick";
    // Seconds per offscreen frame: offscreen time is fixed so that runs repeat exactly.
    float offscreenFrameTime = 1.0f / 60.0f;
    SdlFontLibrary::Search fonts = SdlFontLibrary::JapaneseGothic();
    SdlFontLibrary::Search latinFonts = SdlFontLibrary::LatinSans();
  };

  // nullptr, with the reason, when SDL cannot give what was asked.
  static std::unique_ptr<SdlBackend> Create(const Options& options, std::string& error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool Offscreen() const { return offscreen_; }
  bool FellBackToOffscreen() const { return fellBack_; }
  // Why, in a few words: "no display", "no display answers at DISPLAY=:1", "no window (...)".
  const std::string& FallBackReason() const { return fallBackReason_; }
  // The game's screen, in pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Where that screen sits in the window now.
  const Letterbox& Fit() const { return fit_; }
  SdlFontLibrary& Fonts() { return fonts_; }
  // The window's icon (straight RGBA rows from the top); nothing offscreen.
  void SetIcon(const PngFile::Image& icon);

  float FrameTime() override;
  void PollInput(Engine& engine) override;
  void Render(Engine& engine) override;
  bool QuitRequested() const override { return quit_; }
  TextMeasurer* GetTextMeasurer() override { return &measurer_; }
  PictureReducer GetPictureReducer() const override { return &SdlUiRenderer::ReducePicture; }
  std::unique_ptr<AudioOutput> OpenAudioOutput() override;
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;
  // Offscreen, the window as drawn (the screen fitted into it), as RGBA rows from the top.
  bool ReadWindowPixels(std::vector<uint8_t>& rgba, std::string& error) const;
  // Frames drawn so far: a frame after no change, once its pictures are settled, draws nothing.
  uint64_t FramesDrawn() const { return framesDrawn_; }
  // The game's screen in the last frame drawn, as RGBA rows from the top; empty when nothing
  // was drawn.
  bool ReadPixels(std::vector<uint8_t>& rgba, std::string& error);

 private:
  explicit SdlBackend(const Options& options);
  bool OpenWindow(std::string& error);
  bool OpenOffscreen(std::string& error);
  void UpdateSize(Engine& engine);
  // A window point (SDL's mouse coordinates) to a point of the game's screen.
  Vec2 ToScreen(int x, int y) const;
  // The screen is scaled into a window of another size through the renderer's viewport.
  bool Fitted() const { return fit_.Viewport() != Letterbox::Area{0, 0, width_, height_}; }
  // The renderer that costs least on this display: SDL's software renderer where the only GL
  // is a software rasteriser, else the accelerated one with the display's sync.
  bool OpenWindowRenderer(std::string& error);

  Options options_;
  SdlFontLibrary fonts_;
  SdlTextMeasurer measurer_;
  bool sdlUp_ = false;
  bool ttfUp_ = false;
  bool offscreen_ = false;
  bool fellBack_ = false;
  std::string fallBackReason_;
  bool quit_ = false;
  bool vsync_ = false;
  bool drawn_ = false;
  uint64_t drawnPass_ = 0;  // the layout pass last drawn
  uint64_t framesDrawn_ = 0;
  bool redraw_ = false;     // the window lost what it showed (resized, uncovered)
  bool presented_ = false;  // the last frame presented, which waits for the display when synced
  bool pressed_ = false;  // the left button went down on the screen and is still down
  int width_ = 0;
  int height_ = 0;
  int outputWidth_ = 0;  // the window's drawn pixels
  int outputHeight_ = 0;
  int windowWidth_ = 0;  // the window's points, which mouse events count in
  int windowHeight_ = 0;
  Letterbox fit_{0, 0};
  uint64_t lastCounter_ = 0;
  SdlWindowPtr window_;
  SdlSurfacePtr surface_;
  SdlRendererPtr renderer_;
  SdlTexturePtr target_;  // a screenshot's copy of the screen, drawn again when one is asked
  const UiFrame* lastFrame_ = nullptr;  // the pass last drawn, the engine's
  std::unique_ptr<SdlUiRenderer> ui_;
};

}  // namespace engine
