#include "Platform/Engine/Backend/Sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "Platform/Engine/Backend/Sdl/SdlAudioOutput.h"
#include "Platform/Engine/Content/PngFile.h"
#include "Platform/Engine/Device/Device.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/UiSystem.h"

namespace engine {

namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x11 && *x11) || (wayland && *wayland);
}

// The display variables that are set, as "DISPLAY=:1, WAYLAND_DISPLAY=wayland-0".
std::string DisplayNames() {
  std::string names;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    names += (names.empty() ? "" : ", ") + std::string(name) + "=" + value;
  }
  return names;
}

// SDL's drivers that draw into memory rather than onto a screen.
bool ShowsWindows(const char* driver) {
  const std::string_view d = driver ? driver : "";
  return !d.empty() && d != "offscreen" && d != "dummy" && d != "evdev";
}

// SDL reads its drivers from the environment when it starts.
void UseDummyDrivers() {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace

SdlBackend::SdlBackend(const Options& options)
    : options_(options), fonts_(options.fonts, options.latinFonts), measurer_(fonts_), offscreen_(options.offscreen) {}

std::unique_ptr<SdlBackend> SdlBackend::Create(const Options& options, std::string& error) {
  if (options.width <= 0 || options.height <= 0) {
    error = "the screen needs a positive size";
    return nullptr;
  }
  std::unique_ptr<SdlBackend> backend(new SdlBackend(options));
  if (!backend->offscreen_ && !HasDisplay()) {
    if (!options.fallBackToOffscreen) {
      error = "no display to open a window on";
      return nullptr;
    }
    backend->offscreen_ = backend->fellBack_ = true;
    backend->fallBackReason_ = "no display";
  }
  if (backend->offscreen_) UseDummyDrivers();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL cannot start: ") + SDL_GetError();
    return nullptr;
  }
  backend->sdlUp_ = true;
  // With no display answering, SDL opens its own offscreen driver: a window there is never
  // seen, and a run without --frames would never stop.
  if (!backend->offscreen_ && !ShowsWindows(SDL_GetCurrentVideoDriver())) {
    if (!options.fallBackToOffscreen) {
      error = "no display answers at " + DisplayNames();
      return nullptr;
    }
    backend->fallBackReason_ = "no display answers at " + DisplayNames();
    SDL_Quit();
    backend->sdlUp_ = false;
    backend->offscreen_ = backend->fellBack_ = true;
    UseDummyDrivers();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = std::string("SDL cannot start offscreen: ") + SDL_GetError();
      return nullptr;
    }
    backend->sdlUp_ = true;
  }
  if (TTF_Init() != 0) {
    error = std::string("SDL_ttf cannot start: ") + TTF_GetError();
    return nullptr;
  }
  backend->ttfUp_ = true;
  if (!backend->offscreen_ && !backend->OpenWindow(error)) {
    if (!options.fallBackToOffscreen) return nullptr;
    backend->fallBackReason_ = "no window (" + error + ")";
    error.clear();
    backend->window_.reset();
    backend->renderer_.reset();
    TTF_Quit();
    SDL_Quit();
    backend->sdlUp_ = backend->ttfUp_ = false;
    backend->offscreen_ = backend->fellBack_ = true;
    UseDummyDrivers();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
      error = std::string("SDL cannot start offscreen: ") + SDL_GetError();
      return nullptr;
    }
    backend->sdlUp_ = backend->ttfUp_ = true;
  }
  if (backend->offscreen_ && !backend->OpenOffscreen(error)) return nullptr;
  // Our own blits draw into the offscreen surface only when the screen is drawn straight into
  // it; a screen fitted into a window of another size is drawn into a texture first.
  const bool direct = backend->offscreen_ && !backend->Fitted();
  backend->ui_ = std::make_unique<SdlUiRenderer>(backend->renderer_.get(), backend->fonts_, backend->measurer_,
                                                 direct ? backend->surface_.get() : nullptr);
  backend->lastCounter_ = SDL_GetPerformanceCounter();
  return backend;
}

SdlBackend::~SdlBackend() {
  // Users go before what they use: the texture before its renderer, the renderer before its
  // surface or window. Left to the members' own destruction, these would be freed after SDL_Quit.
  ui_.reset();
  target_.reset();
  renderer_.reset();
  surface_.reset();
  window_.reset();
  fonts_.CloseAll();  // before SDL_ttf goes
  if (ttfUp_) TTF_Quit();
  if (sdlUp_) SDL_Quit();
}

std::unique_ptr<AudioOutput> SdlBackend::OpenAudioOutput() {
  std::string error;
  auto output = SdlAudioOutput::Open(error);
  if (!output) Log::Warning("no sound: " + error);
  return output;
}

bool SdlBackend::OpenWindow(std::string& error) {
  // The reference shape, as large as fits nine tenths of the display.
  SDL_Rect usable{0, 0, options_.width, options_.height};
  SDL_GetDisplayUsableBounds(0, &usable);
  const float fit = std::min({1.0f, 0.9f * static_cast<float>(usable.w) / static_cast<float>(options_.width),
                              0.9f * static_cast<float>(usable.h) / static_cast<float>(options_.height)});
  const int w = std::max(1, static_cast<int>(static_cast<float>(options_.width) * fit));
  const int h = std::max(1, static_cast<int>(static_cast<float>(options_.height) * fit));
  window_.reset(SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                 SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) {
    error = std::string("window: ") + SDL_GetError();
    return false;
  }
  if (!OpenWindowRenderer(error)) return false;
  SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_);
  fit_ = Letterbox(width_, height_);
  return true;
}

bool SdlBackend::OpenWindowRenderer(std::string& error) {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  vsync_ = renderer_ != nullptr;
  if (renderer_ && !(asked && *asked)) {
    // A GL that rasterises on the processor draws the same frame for about twice the CPU of
    // SDL's own software renderer, which also skips the upload of every texture.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_.get(), &info);
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = std::string_view(info.name).starts_with("opengl")
                         ? reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))
                         : nullptr;
    const unsigned char* gl = getString ? getString(0x1F01 /* GL_RENDERER */) : nullptr;
    const std::string rasteriser = gl ? reinterpret_cast<const char*>(gl) : "";
    if (rasteriser.find("llvmpipe") != std::string::npos || rasteriser.find("softpipe") != std::string::npos ||
        rasteriser.find("Software") != std::string::npos || rasteriser.find("swrast") != std::string::npos) {
      Log::Info("GL draws on the processor here (" + rasteriser + "): the software renderer instead");
      renderer_.reset();
      vsync_ = false;
    }
  }
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    error = std::string("renderer: ") + SDL_GetError();
    return false;
  }
  return true;
}

void SdlBackend::SetIcon(const PngFile::Image& icon) {
  if (!window_ || icon.width <= 0 || icon.height <= 0) return;
  // SDL copies the pixels into the window's own icon.
  SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(icon.rgba.data()), icon.width,
                                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (surface) SDL_SetWindowIcon(window_.get(), surface.get());
}

bool SdlBackend::OpenOffscreen(std::string& error) {
  width_ = options_.width;
  height_ = options_.height;
  fit_ = Letterbox(width_, height_);
  // Offscreen, points and pixels are the same, so ToScreen scales by 1 before the fit.
  outputWidth_ = windowWidth_ = options_.windowWidth > 0 ? options_.windowWidth : width_;
  outputHeight_ = windowHeight_ = options_.windowHeight > 0 ? options_.windowHeight : height_;
  fit_.SetWindow(outputWidth_, outputHeight_);
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, outputWidth_, outputHeight_, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface_) {
    error = std::string("offscreen surface: ") + SDL_GetError();
    return false;
  }
  // The renderer draws into surface_ without owning it, so the surface has to outlive it.
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_) {
    error = std::string("offscreen renderer: ") + SDL_GetError();
    return false;
  }
  return true;
}

float SdlBackend::FrameTime() {
  if (offscreen_) return options_.offscreenFrameTime;
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  uint64_t now = SDL_GetPerformanceCounter();
  double elapsed = static_cast<double>(now - lastCounter_) / frequency;
  // A frame that presented nothing was not held by the display's sync: it waits here instead.
  if ((!vsync_ || !presented_) && elapsed < 1.0 / 60.0) {
    SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - elapsed) * 1000.0));
    now = SDL_GetPerformanceCounter();
    elapsed = static_cast<double>(now - lastCounter_) / frequency;
  }
  lastCounter_ = now;
  // A stall (a dragged window, a debugger) must not jump the game ahead.
  return static_cast<float>(std::min(elapsed, 0.1));
}

// A window size still at 0 counts as a scale of 1, which avoids a division by zero.
Vec2 SdlBackend::ToScreen(int x, int y) const {
  // Window points to drawn pixels (high DPI), then through the fit.
  const float sx = windowWidth_ > 0 ? static_cast<float>(outputWidth_) / static_cast<float>(windowWidth_) : 1.0f;
  const float sy = windowHeight_ > 0 ? static_cast<float>(outputHeight_) / static_cast<float>(windowHeight_) : 1.0f;
  // The half aims at the middle of the point: at a scale of 2, point 10 covers pixels 20 and 21
  // and maps to 21.0, their shared edge.
  return fit_.ToScreen({(static_cast<float>(x) + 0.5f) * sx, (static_cast<float>(y) + 0.5f) * sy});
}

void SdlBackend::UpdateSize(Engine& engine) {
  if (!offscreen_) {
    SDL_GetRendererOutputSize(renderer_.get(), &outputWidth_, &outputHeight_);
    SDL_GetWindowSize(window_.get(), &windowWidth_, &windowHeight_);
    fit_.SetWindow(outputWidth_, outputHeight_);
  }
  // The screen the game sees never changes size, whatever the window does.
  Device& device = engine.GetDevice();
  if (device.ScreenWidth() != width_ || device.ScreenHeight() != height_) device.SetScreenSize(width_, height_);
}

void SdlBackend::PollInput(Engine& engine) {
  UpdateSize(engine);
  PointerInput& pointer = engine.UI().Pointer();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: quit_ = true; break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize(engine);
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          redraw_ = true;
        }
        break;
      case SDL_MOUSEBUTTONDOWN: {
        const Vec2 at = ToScreen(event.button.x, event.button.y);
        if (event.button.button != SDL_BUTTON_LEFT || pressed_ || !fit_.OnScreen(at)) break;
        pressed_ = true;
        pointer.Press(at);
        break;
      }
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
        pressed_ = false;
        pointer.Release(fit_.ClampToScreen(ToScreen(event.button.x, event.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (pressed_) pointer.Move(fit_.ClampToScreen(ToScreen(event.motion.x, event.motion.y)));
        break;
      case SDL_MOUSEWHEEL: {
        const Vec2 at = ToScreen(event.wheel.mouseX, event.wheel.mouseY);
        if (!fit_.OnScreen(at)) break;
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        pointer.Scroll(at, {event.wheel.preciseX * flip, event.wheel.preciseY * flip});
        break;
      }
      default: break;
    }
  }
}

void SdlBackend::Render(Engine& engine) {
  UpdateSize(engine);
  const UiFrame& frame = engine.UI().Frame();
  lastFrame_ = &frame;
  // The same pass drawn again settled would look the same: the screen keeps showing it.
  if (drawn_ && !redraw_ && frame.pass == drawnPass_ && ui_->Settled()) {
    presented_ = false;
    return;
  }
  SDL_Renderer* r = renderer_.get();
  SDL_RenderSetScale(r, 1, 1);
  SDL_RenderSetViewport(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);  // the bars too: a clear ignores the viewport
  if (Fitted()) {
    // Drawn straight into the window, scaled by the renderer, instead of copied there.
    const Letterbox::Area view = fit_.Viewport();
    const float sx = static_cast<float>(view.width) / static_cast<float>(width_);
    const float sy = static_cast<float>(view.height) / static_cast<float>(height_);
    SDL_RenderSetScale(r, sx, sy);
    const SDL_Rect area{static_cast<int>(std::lround(static_cast<float>(view.x) / sx)),
                        static_cast<int>(std::lround(static_cast<float>(view.y) / sy)), width_, height_};
    SDL_RenderSetViewport(r, &area);
  }
  ui_->Draw(frame, height_);
  if (!offscreen_) SDL_RenderPresent(r);
  presented_ = !offscreen_;
  redraw_ = false;
  drawn_ = true;
  drawnPass_ = frame.pass;
  ++framesDrawn_;
}

bool SdlBackend::ReadPixels(std::vector<uint8_t>& rgba, std::string& error) {
  if (!drawn_ || !lastFrame_) {
    error = "no frame has been drawn yet";
    return false;
  }
  // A window's picture is gone once presented, and a fitted one is scaled: the last frame is
  // drawn again, as it was, into a texture of the screen's size.
  SDL_Renderer* r = renderer_.get();
  if (!target_) {
    target_.reset(SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width_, height_));
    if (!target_) {
      error = std::string("no texture to read the frame from: ") + SDL_GetError();
      return false;
    }
  }
  SDL_SetRenderTarget(r, target_.get());
  SDL_RenderSetScale(r, 1, 1);
  SDL_RenderSetViewport(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  ui_->DrawAgain(*lastFrame_, height_);
  rgba.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
  const int result = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width_ * 4);
  SDL_SetRenderTarget(r, nullptr);
  if (result != 0) {
    error = std::string("the frame cannot be read back: ") + SDL_GetError();
    return false;
  }
  return true;
}

bool SdlBackend::ReadWindowPixels(std::vector<uint8_t>& rgba, std::string& error) const {
  if (!offscreen_ || !surface_ || !drawn_) {
    error = "no offscreen window drawn";
    return false;
  }
  SDL_RenderFlush(renderer_.get());
  rgba.resize(static_cast<size_t>(surface_->w) * static_cast<size_t>(surface_->h) * 4);
  if (SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                        SDL_PIXELFORMAT_RGBA32, rgba.data(), surface_->w * 4) != 0) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
  if (offscreen_ && !Fitted() && surface_ && surface_->format->format == SDL_PIXELFORMAT_RGBA32 &&
      surface_->w == width_ && surface_->h == height_) {
    // Drawn straight into our own surface: encoded from it, without a copy of the frame.
    if (!drawn_) {
      error = "no frame has been drawn yet";
      return false;
    }
    SDL_RenderFlush(renderer_.get());
    return PngFile::WriteOpaque(file, static_cast<const uint8_t*>(surface_->pixels), width_, height_,
                                static_cast<size_t>(surface_->pitch), error);
  }
  PngFile::Image image{width_, height_, {}};
  if (!ReadPixels(image.rgba, error)) return false;
  // Drawn pixels may keep the alpha of what was blended last; a screenshot is opaque.
  return PngFile::WriteOpaque(file, image.rgba.data(), width_, height_, static_cast<size_t>(width_) * 4, error);
}

}  // namespace engine
