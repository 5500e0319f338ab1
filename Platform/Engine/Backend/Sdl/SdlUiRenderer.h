#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Backend/Sdl/SdlFontLibrary.h"
#include "Platform/Engine/Backend/Sdl/SdlHandles.h"
#include "Platform/Engine/Backend/Sdl/SdlTurnedBlit.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/UI/TextMeasurer.h"
#include "Platform/Engine/UI/UiFrame.h"

namespace engine {

class Image;
class Text;

// Draws a laid-out UI frame with an SDL renderer: sprites as tinted quads, text lines as
// textures made by SDL_ttf, clipped by rect masks. Textures are kept between frames and
// dropped once unused for a while.
class SdlUiRenderer {
 public:
  // With `surface`, the renderer's own software target, turned pictures are drawn into it
  // directly instead of as software triangles.
  SdlUiRenderer(SDL_Renderer* renderer, SdlFontLibrary& fonts, TextMeasurer& measurer,
                SDL_Surface* surface = nullptr);
  SdlUiRenderer(const SdlUiRenderer&) = delete;
  SdlUiRenderer& operator=(const SdlUiRenderer&) = delete;

  // The picture at width x height pixels as a straight drawing at that size shows it once held
  // still (its shown copy, before any tint): for pictures reduced ahead (Sprite::Reducer). Safe
  // on any thread.
  static std::shared_ptr<Sprite> ReducePicture(const Sprite& from, int width, int height);

  // Onto the renderer's current target, `height` pixels high (screen y grows upwards).
  void Draw(const UiFrame& frame, int height);
  // The frame last drawn, again onto another target (a screenshot's), exactly as it was drawn:
  // it counts as no new frame for the copies. Only without `surface`, whose blits go to it.
  void DrawAgain(const UiFrame& frame, int height);
  // Whether the last Draw drew every picture as it is drawn once held still (from its copy at
  // its size, tint and turn): drawn again unchanged, the frame looks the same.
  bool Settled() const { return settled_; }
  size_t CachedTextures() const {
    return sprites_.size() + lines_.size() + tintedLines_.size() + shown_.size() + turned_.size();
  }

 private:
  struct SpriteTexture {
    std::weak_ptr<const Sprite> sprite;
    SdlTexturePtr texture;
    bool opaque = false;
    uint64_t used = 0;
  };
  struct LineTexture {
    SdlTexturePtr texture;
    SdlSurfacePtr white;  // the line as rasterised, to tint copies from
    int width = 0;
    int height = 0;
    int rise = 0;  // pixels its top lies above a line of the label's font
    uint64_t used = 0;
  };

  struct ScaledKey {
    const Sprite* sprite;
    int width;
    int height;
    uint32_t tint = 0xFFFFFFFF;  // RGBA, baked into the copy
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    size_t operator()(const ScaledKey& k) const {
      return std::hash<const void*>()(k.sprite) ^ (static_cast<size_t>(k.width) << 1) ^
             (static_cast<size_t>(k.height) << 17) ^ (static_cast<size_t>(k.tint) * 0x9E3779B97F4A7C15ull);
    }
  };
  struct ScaledPixels {
    std::weak_ptr<const Sprite> sprite;
    std::vector<uint8_t> rgba;
    uint64_t used = 0;
    SDL_Rect visible{};  // of its texels that are not clear
  };

  struct ShownCopy {
    std::weak_ptr<const Sprite> sprite;
    SdlTexturePtr texture;
    uint64_t firstSeen = 0;  // of the current run of frames at this size
    uint64_t lastSeen = 0;
  };

  // The texture to draw a straight picture with at `width` x `height` pixels: a copy made at
  // that size and tinted `tint` once both have held for a few frames (`tinted` then says the
  // tint is in it), else the picture's own.
  SDL_Texture* ShownTexture(const std::shared_ptr<Sprite>& sprite, SDL_Texture* original, int width, int height,
                            SDL_Color tint, bool& tinted);
  struct TintedLine {
    SdlTexturePtr texture;
    uint64_t firstSeen = 0;
    uint64_t lastSeen = 0;
  };
  // A text line in `tint`, copied from its white texture once the tint has held for a few
  // frames; else the white one, to be tinted as it is drawn (`tinted` false).
  SDL_Texture* TintedLineTexture(const std::string& key, const LineTexture& line, SDL_Color tint, bool& tinted);
  struct TurnedKey {
    const Sprite* sprite;
    std::array<int64_t, 10> map;  // the screen map and the local rect, in 1/1024ths
    bool operator==(const TurnedKey&) const = default;
  };
  struct TurnedKeyHash {
    size_t operator()(const TurnedKey& k) const {
      size_t h = std::hash<const void*>()(k.sprite);
      for (int64_t v : k.map) h = h * 1099511628211u ^ std::hash<int64_t>()(v);
      return h;
    }
  };

  // A turned picture held still for a few frames, drawn once: the texture and where it goes.
  SDL_Texture* TurnedTexture(const std::shared_ptr<Sprite>& sprite, const UiFrame::Item& item, SDL_Rect& at);
  SdlTurnedBlit::Source TurnedSource(const std::shared_ptr<Sprite>& sprite, const UiFrame::Item& item);
  void DrawImage(const Image& image, const UiFrame::Item& item);
  void DrawText(const Text& text, const UiFrame::Item& item);
  // `snapShare`: how far, as a share of its size, a texture may be off its drawn size and
  // still be copied 1:1 (at least a pixel).
  void Quad(SDL_Texture* texture, const Affine2& toScreen, const Rect& local, Color color, float snapShare = 0);
  const SpriteTexture* TextureOf(const std::shared_ptr<Sprite>& sprite);
  // `font` is the label's font at `px` pixels: it sets the line's height.
  const LineTexture* TextureOf(std::string_view fontName, int px, TTF_Font* font, const std::string& key,
                               std::string_view line);
  bool Clip(const UiFrame::Item& item);
  // Drops the least recently drawn scaled copies while they hold more than their budget.
  void TrimScaled();
  void Evict();

  SDL_Renderer* renderer_;
  SdlFontLibrary& fonts_;
  TextMeasurer& measurer_;
  SDL_Surface* surface_;
  int height_ = 0;
  uint64_t frame_ = 0;
  bool clipping_ = false;
  bool settled_ = true;
  bool again_ = false;
  SDL_Rect clip_{};
  std::unordered_map<const Sprite*, SpriteTexture> sprites_;
  std::unordered_map<std::string, LineTexture> lines_;
  std::unordered_map<std::string, TintedLine> tintedLines_;
  std::unordered_map<ScaledKey, ScaledPixels, ScaledKeyHash> scaled_;
  std::unordered_map<ScaledKey, ShownCopy, ScaledKeyHash> shown_;
  std::unordered_map<TurnedKey, ShownCopy, TurnedKeyHash> turned_;
};

}  // namespace engine
