#include "Platform/Engine/Backend/Sdl/SdlUiRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "Platform/Engine/Backend/Sdl/SdlBlendFill.h"
#include "Platform/Engine/Backend/Sdl/SdlTextLine.h"
#include "Platform/Engine/Backend/Sdl/SdlTurnedBlit.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Text.h"
#include "Platform/Engine/UI/Utf8.h"

namespace engine {

namespace {

// Text is rasterised at its size on screen, up to this; beyond it the texture is stretched.
constexpr int kMaxTextPixels = 256;
constexpr uint64_t kKeepLineFrames = 120;
constexpr uint64_t kKeepSpriteFrames = 600;
// How far off its texture's size a text line may be laid out and still be copied 1:1.
constexpr float kTextSnapShare = 0.03f;
// Frames a picture must be shown at one size before a copy at that size is made.
constexpr uint64_t kSteadyFrames = 2;
// A picture that changes size (a burst zooming in) gets a scaled copy a frame; past this many
// bytes of them the least recently drawn go, never one drawn in this frame.
constexpr size_t kScaledBudgetBytes = size_t{16} << 20;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

uint32_t Packed(SDL_Color c) {
  return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 | static_cast<uint32_t>(c.b) << 8 | c.a;
}

// Every channel of an RGBA32 surface times the tint, as the renderer's colour and alpha
// modulation does while it copies. A tint baked in lets the copy take the renderer's fast
// path: its modulating blit into an RGBA target is a slow per-pixel loop.
void Tint(SDL_Surface& surface, SDL_Color tint) {
  const uint32_t m[4] = {tint.r, tint.g, tint.b, tint.a};
  for (int y = 0; y < surface.h; ++y) {
    uint8_t* row = static_cast<uint8_t*>(surface.pixels) + static_cast<size_t>(y) * static_cast<size_t>(surface.pitch);
    for (int i = 0; i < surface.w * 4; ++i) row[i] = static_cast<uint8_t>(row[i] * m[i % 4] / 255);
  }
}

// Unrotated and unmirrored: a plain blit, the fast path of every renderer.
bool IsStraight(const Affine2& m) { return m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0; }

// A straight map's image of the local rect, in renderer pixels (y down from the top of `height`).
SDL_FRect ScreenRect(const Affine2& m, const Rect& local, float height) {
  return {m.a * local.x + m.tx, height - (m.d * local.YMax() + m.ty), m.a * local.width, m.d * local.height};
}

// The size of the copy a turned picture is blitted from. Sampling a large picture across its
// rows misses the cache at every pixel; a copy at the size it is shown (never larger than the
// picture), kept while it is used, reads like a blit.
void TurnedSize(const Sprite& sprite, const UiFrame::Item& item, int& width, int& height) {
  const Affine2& m = item.toScreen;
  width = std::clamp(static_cast<int>(std::lround(std::hypot(m.a, m.b) * item.rect.width)), 1, sprite.Width());
  height = std::clamp(static_cast<int>(std::lround(std::hypot(m.c, m.d) * item.rect.height)), 1, sprite.Height());
}

}  // namespace

SdlUiRenderer::SdlUiRenderer(SDL_Renderer* renderer, SdlFontLibrary& fonts, TextMeasurer& measurer,
                             SDL_Surface* surface)
    : renderer_(renderer), fonts_(fonts), measurer_(measurer), surface_(surface) {}

void SdlUiRenderer::DrawAgain(const UiFrame& frame, int height) {
  again_ = true;
  const bool settled = settled_;
  Draw(frame, height);
  settled_ = settled;
  again_ = false;
}

void SdlUiRenderer::Draw(const UiFrame& frame, int height) {
  if (!again_) ++frame_;
  height_ = height;
  clipping_ = false;
  settled_ = true;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  for (const UiFrame::Item& item : frame.items) {
    if (!Clip(item)) continue;
    switch (item.graphic->GraphicKind()) {
      case Graphic::Kind::Image: DrawImage(static_cast<const Image&>(*item.graphic), item); break;
      case Graphic::Kind::Text: DrawText(static_cast<const Text&>(*item.graphic), item); break;
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (!again_ && frame_ % 60 == 0) Evict();
}

bool SdlUiRenderer::Clip(const UiFrame::Item& item) {
  if (!item.clipped) {
    if (clipping_) SDL_RenderSetClipRect(renderer_, nullptr);
    clipping_ = false;
    return true;
  }
  const int x0 = static_cast<int>(std::floor(item.clip.x));
  const int x1 = static_cast<int>(std::ceil(item.clip.XMax()));
  const int top = static_cast<int>(std::floor(static_cast<float>(height_) - item.clip.YMax()));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - item.clip.y));
  const SDL_Rect r{x0, top, x1 - x0, bottom - top};
  if (r.w <= 0 || r.h <= 0) return false;
  if (!clipping_ || r.x != clip_.x || r.y != clip_.y || r.w != clip_.w || r.h != clip_.h) {
    SDL_RenderSetClipRect(renderer_, &r);
    clip_ = r;
    clipping_ = true;
  }
  return true;
}

void SdlUiRenderer::DrawImage(const Image& image, const UiFrame::Item& item) {
  const Color color = image.GetColor();
  if (color.a <= 0) return;
  SDL_Texture* texture = nullptr;
  const auto& sprite = image.GetSprite();
  bool blend = true;
  if (sprite) {
    const SpriteTexture* entry = TextureOf(sprite);
    if (!entry) return;
    texture = entry->texture.get();
    // An opaque picture drawn opaque skips blending, the dearest part of a software blit.
    blend = !(entry->opaque && color.a >= 1);
  }
  Color drawn = color;
  if (sprite && IsStraight(item.toScreen)) {
    const SDL_FRect dst = ScreenRect(item.toScreen, item.rect, static_cast<float>(height_));
    bool tinted = false;
    texture = ShownTexture(sprite, texture, static_cast<int>(std::lround(dst.w)), static_cast<int>(std::lround(dst.h)),
                           ToSdl(color), tinted);
    if (tinted) drawn = {1, 1, 1, 1};
  }
  if (texture) SDL_SetTextureBlendMode(texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  if (sprite && surface_ && !IsStraight(item.toScreen)) {
    SDL_Rect at;
    if (SDL_Texture* turned = TurnedTexture(sprite, item, at)) {
      const SDL_Color c = ToSdl(color);
      SDL_SetTextureColorMod(turned, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(turned, c.a);
      SDL_RenderCopy(renderer_, turned, nullptr, &at);
      return;
    }
    SDL_RenderFlush(renderer_);  // what is queued lies under this picture
    const SDL_Rect whole{0, 0, surface_->w, surface_->h};
    SdlTurnedBlit::Draw(*surface_, clipping_ ? clip_ : whole, TurnedSource(sprite, item), item.toScreen, item.rect,
                        color, blend);
    return;
  }
  Quad(texture, item.toScreen, item.rect, drawn);
}

void SdlUiRenderer::DrawText(const Text& text, const UiFrame::Item& item) {
  const Color color = text.GetColor();
  const int size = text.FontSize();
  if (color.a <= 0 || size <= 0 || text.GetText().empty() || !measurer_.HasFont(text.Font())) return;
  const float onScreen = std::sqrt(std::fabs(item.toScreen.Determinant()));
  const int px = std::clamp(static_cast<int>(std::lround(static_cast<float>(size) * onScreen)), 1, kMaxTextPixels);
  TTF_Font* font = fonts_.Get(text.Font(), px);
  if (!font) return;
  const float fontSize = static_cast<float>(size);
  const float unitsPerPixel = fontSize / static_cast<float>(px);
  const auto lines = text.Lines();
  const float lineHeight = measurer_.LineHeight(text.Font(), fontSize);
  const float block = lineHeight * static_cast<float>(lines.size());
  const Rect& r = item.rect;
  const int row = static_cast<int>(text.Alignment()) / 3, column = static_cast<int>(text.Alignment()) % 3;
  const float top = row == 0 ? r.YMax() : row == 1 ? r.Center().y + block / 2 : r.y + block;
  const std::string keyPrefix = text.Font() + '\x1f' + std::to_string(px) + '\x1f';
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const std::string key = keyPrefix + std::string(lines[i]);
    const LineTexture* line = TextureOf(text.Font(), px, font, key, lines[i]);
    if (!line) continue;
    bool tinted = false;
    SDL_Texture* texture = TintedLineTexture(key, *line, ToSdl(color), tinted);
    // A line is rasterised at the nearest whole font size, a few percent off its laid-out
    // size: drawn 1:1 it stays crisp and takes the renderer's fast path. It is aligned by the
    // width it is drawn at, so that a centred line stays centred at every size.
    const float width = static_cast<float>(line->width) * unitsPerPixel;
    const float left = column == 0 ? r.x : column == 1 ? r.Center().x - width / 2 : r.XMax() - width;
    const float h = static_cast<float>(line->height) * unitsPerPixel;
    const float lineTop = top - lineHeight * static_cast<float>(i) + static_cast<float>(line->rise) * unitsPerPixel;
    Quad(texture, item.toScreen, {left, lineTop - h, width, h}, tinted ? Color{1, 1, 1, 1} : color, kTextSnapShare);
  }
}

void SdlUiRenderer::Quad(SDL_Texture* texture, const Affine2& m, const Rect& local, Color color, float snapShare) {
  const SDL_Color c = ToSdl(color);
  const float h = static_cast<float>(height_);
  if (IsStraight(m)) {
    const SDL_FRect dst = ScreenRect(m, local, h);
    if (texture) {
      SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
      SDL_SetTextureAlphaMod(texture, c.a);
      int tw = 0, th = 0;
      SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
      // Within a pixel of its own size a texture is copied 1:1 on whole pixels: the renderer
      // would otherwise truncate the rect and take its scaling path, several times dearer.
      const float slackW = std::max(1.0f, snapShare * static_cast<float>(tw));
      const float slackH = std::max(1.0f, snapShare * static_cast<float>(th));
      if (std::fabs(dst.w - static_cast<float>(tw)) < slackW && std::fabs(dst.h - static_cast<float>(th)) < slackH) {
        const SDL_Rect whole{static_cast<int>(std::lround(dst.x + (dst.w - static_cast<float>(tw)) / 2)),
                             static_cast<int>(std::lround(dst.y + (dst.h - static_cast<float>(th)) / 2)), tw, th};
        SDL_RenderCopy(renderer_, texture, nullptr, &whole);
      } else {
        SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
      }
    } else if (surface_ && c.a < 255) {
      SDL_RenderFlush(renderer_);  // what is queued lies under this fill
      const SDL_Rect whole{0, 0, surface_->w, surface_->h};
      SDL_Rect area{static_cast<int>(std::lround(dst.x)), static_cast<int>(std::lround(dst.y)),
                    static_cast<int>(std::lround(dst.x + dst.w)) - static_cast<int>(std::lround(dst.x)),
                    static_cast<int>(std::lround(dst.y + dst.h)) - static_cast<int>(std::lround(dst.y))};
      const SDL_Rect& clip = clipping_ ? clip_ : whole;
      if (SDL_IntersectRect(&area, &clip, &area)) SdlBlendFill::Fill(*surface_, area, color);
    } else {
      // An opaque fill need not read what lies under it.
      SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
      SDL_RenderFillRectF(renderer_, &dst);
    }
    return;
  }
  auto corner = [&](float x, float y, float u, float v) {
    const Vec2 p = m.Apply({x, y});
    return SDL_Vertex{{p.x, h - p.y}, c, {u, v}};
  };
  const SDL_Vertex vertices[4] = {corner(local.x, local.YMax(), 0, 0), corner(local.XMax(), local.YMax(), 1, 0),
                                  corner(local.XMax(), local.y, 1, 1), corner(local.x, local.y, 0, 1)};
  const int indices[6] = {0, 1, 2, 0, 2, 3};
  if (texture) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderGeometry(renderer_, texture, vertices, 4, indices, 6);
}

const SdlUiRenderer::SpriteTexture* SdlUiRenderer::TextureOf(const std::shared_ptr<Sprite>& sprite) {
  auto it = sprites_.find(sprite.get());
  if (it != sprites_.end() && it->second.sprite.lock() == sprite) {
    it->second.used = frame_;
    return &it->second;
  }
  SdlTexturePtr texture(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite->Width(), sprite->Height()));
  std::vector<uint8_t> scratch;
  const auto& pixels = sprite->WholePixels(scratch);
  if (!texture || SDL_UpdateTexture(texture.get(), nullptr, pixels.data(), sprite->Width() * 4) != 0) {
    Log::Error("sprite " + sprite->Path() + " cannot be made a texture: " + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  bool opaque = true;
  for (size_t i = 3; i < pixels.size() && opaque; i += 4) opaque = pixels[i] == 255;
  auto& entry = sprites_[sprite.get()];
  entry = {sprite, std::move(texture), opaque, frame_};
  return &entry;
}

const SdlUiRenderer::LineTexture* SdlUiRenderer::TextureOf(std::string_view fontName, int px, TTF_Font* font,
                                                           const std::string& key, std::string_view line) {
  if (auto it = lines_.find(key); it != lines_.end()) {
    it->second.used = frame_;
    return &it->second;
  }
  int rise = 0;
  SdlSurfacePtr surface = SdlTextLine::Render(fonts_.Runs(fontName, px, Utf8::Sanitise(line)), font, rise);
  if (!surface) return nullptr;
  SdlTexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  auto& entry = lines_[key];
  const int w = surface->w, h = surface->h;
  entry = {std::move(texture), std::move(surface), w, h, rise, frame_};
  return &entry;
}

SDL_Texture* SdlUiRenderer::TintedLineTexture(const std::string& key, const LineTexture& line, SDL_Color tint,
                                              bool& tinted) {
  tinted = false;
  const uint32_t packed = Packed(tint);
  if (packed == 0xFFFFFFFF || !line.white) return line.texture.get();
  char suffix[12];
  std::snprintf(suffix, sizeof suffix, "\x1f%08x", packed);
  auto [it, fresh] = tintedLines_.try_emplace(key + suffix);
  TintedLine& copy = it->second;
  if (fresh) copy = {nullptr, frame_, frame_};
  if (copy.lastSeen + 1 < frame_) copy.firstSeen = frame_;  // not shown in this tint last frame
  copy.lastSeen = frame_;
  if (!copy.texture) {
    // A tint that changes every frame (a fade) is applied as the line is drawn.
    if (frame_ - copy.firstSeen < kSteadyFrames) {
      settled_ = false;
      return line.texture.get();
    }
    SdlSurfacePtr surface(SDL_ConvertSurfaceFormat(line.white.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return line.texture.get();
    Tint(*surface, tint);
    copy.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!copy.texture) return line.texture.get();
    SDL_SetTextureBlendMode(copy.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
  }
  tinted = true;
  return copy.texture.get();
}

SdlTurnedBlit::Source SdlUiRenderer::TurnedSource(const std::shared_ptr<Sprite>& sprite, const UiFrame::Item& item) {
  int width = 0, height = 0;
  TurnedSize(*sprite, item, width, height);
  const ScaledKey key{sprite.get(), width, height};
  auto it = scaled_.find(key);
  if (it == scaled_.end() || it->second.sprite.lock() != sprite) {
    const size_t stride = SdlTurnedBlit::Source::Stride(width);
    ScaledPixels entry{sprite, std::vector<uint8_t>(SdlTurnedBlit::Source::Bytes(width, height)), 0};
    uint8_t* inside = entry.rgba.data() + SdlTurnedBlit::Source::Inside(width);
    std::vector<uint8_t> scratch;
    const auto& pixels = sprite->WholePixels(scratch);
    if (width == sprite->Width() && height == sprite->Height()) {
      for (int y = 0; y < height; ++y) {
        std::memcpy(inside + static_cast<size_t>(y) * stride,
                    pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4, static_cast<size_t>(width) * 4);
      }
    } else {
      SdlSurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), sprite->Width(),
                                                            sprite->Height(), 32, sprite->Width() * 4,
                                                            SDL_PIXELFORMAT_RGBA32));
      SdlSurfacePtr to(SDL_CreateRGBSurfaceWithFormatFrom(inside, width, height, 32, static_cast<int>(stride),
                                                          SDL_PIXELFORMAT_RGBA32));
      if (!from || !to || SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) return {};
    }
    entry.visible = SdlTurnedBlit::Source::Visible(entry.rgba.data(), width, height);
    entry.used = frame_;
    it = scaled_.insert_or_assign(key, std::move(entry)).first;
    TrimScaled();
  }
  it->second.used = frame_;
  return {it->second.rgba.data(), width, height, true, it->second.visible};
}

std::shared_ptr<Sprite> SdlUiRenderer::ReducePicture(const Sprite& from, int width, int height) {
  // The same surfaces and stretch as a shown copy's, so that the pixels are the same.
  std::vector<uint8_t> scratch;
  SdlSurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(from.WholePixels(scratch).data()), from.Width(),
                                                          from.Height(), 32, from.Width() * 4, SDL_PIXELFORMAT_RGBA32));
  SdlSurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!source || !to || SDL_SoftStretchLinear(source.get(), nullptr, to.get(), nullptr) != 0) return nullptr;
  const size_t row = static_cast<size_t>(width) * 4;
  std::vector<uint8_t> rgba(row * static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) {
    std::memcpy(rgba.data() + static_cast<size_t>(y) * row,
                static_cast<const uint8_t*>(to->pixels) + static_cast<size_t>(y) * static_cast<size_t>(to->pitch), row);
  }
  return Sprite::FromPixels(width, height, std::move(rgba));
}

SDL_Texture* SdlUiRenderer::ShownTexture(const std::shared_ptr<Sprite>& sprite, SDL_Texture* original, int width,
                                         int height, SDL_Color tint, bool& tinted) {
  tinted = false;
  const uint32_t packed = Packed(tint);
  const bool ownSize = width == sprite->Width() && height == sprite->Height();
  if (width <= 0 || height <= 0 || (ownSize && packed == 0xFFFFFFFF)) return original;
  const ScaledKey key{sprite.get(), width, height, packed};
  auto [it, fresh] = shown_.try_emplace(key);
  ShownCopy& copy = it->second;
  if (fresh || copy.sprite.lock() != sprite) copy = {sprite, nullptr, frame_, frame_};
  if (copy.lastSeen + 1 < frame_) copy.firstSeen = frame_;  // not shown at this size and tint last frame
  copy.lastSeen = frame_;
  if (!copy.texture) {
    // A size and tint held for a few frames are worth a copy; one that changes every frame (an
    // animated scale, a fade) is drawn scaled and tinted each time.
    if (frame_ - copy.firstSeen < kSteadyFrames) {
      settled_ = false;
      return original;
    }
    std::vector<uint8_t> scratch;
    SdlSurfacePtr from(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(sprite->WholePixels(scratch).data()),
                                                          sprite->Width(), sprite->Height(), 32, sprite->Width() * 4,
                                                          SDL_PIXELFORMAT_RGBA32));
    SdlSurfacePtr to(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!from || !to) return original;
    if (ownSize) {
      for (int y = 0; y < height; ++y) {
        std::memcpy(static_cast<uint8_t*>(to->pixels) + static_cast<size_t>(y) * static_cast<size_t>(to->pitch),
                    static_cast<const uint8_t*>(from->pixels) + static_cast<size_t>(y) * static_cast<size_t>(from->pitch),
                    static_cast<size_t>(width) * 4);
      }
    } else if (SDL_SoftStretchLinear(from.get(), nullptr, to.get(), nullptr) != 0) {
      return original;
    }
    if (packed != 0xFFFFFFFF) Tint(*to, tint);
    copy.texture.reset(SDL_CreateTextureFromSurface(renderer_, to.get()));
    if (!copy.texture) return original;
    SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
  }
  tinted = packed != 0xFFFFFFFF;
  return copy.texture.get();
}

SDL_Texture* SdlUiRenderer::TurnedTexture(const std::shared_ptr<Sprite>& sprite, const UiFrame::Item& item,
                                          SDL_Rect& at) {
  const Affine2& m = item.toScreen;
  const float h = static_cast<float>(height_);
  // The rect and the faded half texel around it, which an enlarged picture spreads wide.
  int width = 0, height = 0;
  TurnedSize(*sprite, item, width, height);
  const Rect& r = item.rect;
  const float halfW = 0.5f * r.width / static_cast<float>(width), halfH = 0.5f * r.height / static_cast<float>(height);
  const Rect screen = m.Bounds({r.x - halfW, r.y - halfH, r.width + 2 * halfW, r.height + 2 * halfH});
  const int x0 = static_cast<int>(std::floor(screen.x)), x1 = static_cast<int>(std::ceil(screen.XMax()));
  const int y0 = static_cast<int>(std::floor(h - screen.YMax())), y1 = static_cast<int>(std::ceil(h - screen.y));
  at = {x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2};  // a pixel more each side for the faded edge
  auto q = [](float v) { return static_cast<int64_t>(std::llround(static_cast<double>(v) * 1024)); };
  const TurnedKey key{sprite.get(), {q(m.a), q(m.b), q(m.c), q(m.d), q(m.tx), q(m.ty), q(item.rect.x), q(item.rect.y),
                                     q(item.rect.width), q(item.rect.height)}};
  auto [it, fresh] = turned_.try_emplace(key);
  ShownCopy& copy = it->second;
  if (fresh || copy.sprite.lock() != sprite) copy = {sprite, nullptr, frame_, frame_};
  if (copy.lastSeen + 1 < frame_) copy.firstSeen = frame_;
  copy.lastSeen = frame_;
  if (copy.texture) return copy.texture.get();
  // A picture held at one turn for a few frames is drawn once into a texture of its own and
  // copied from then on; one that turns or moves every frame is blitted each time.
  if (at.w <= 0 || at.h <= 0) return nullptr;
  if (frame_ - copy.firstSeen < kSteadyFrames) {
    settled_ = false;
    return nullptr;
  }
  SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, at.w, at.h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return nullptr;
  // The same picture in the small surface's own screen points (y up from its bottom).
  const Affine2 toSurface =
      Affine2::Translate({static_cast<float>(-at.x), static_cast<float>(at.h + at.y) - h}) * m;
  SdlTurnedBlit::Draw(*surface, {0, 0, at.w, at.h}, TurnedSource(sprite, item), toSurface, item.rect, {1, 1, 1, 1},
                      false);
  copy.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
  if (!copy.texture) return nullptr;
  SDL_SetTextureBlendMode(copy.texture.get(), SDL_BLENDMODE_BLEND);
  return copy.texture.get();
}

void SdlUiRenderer::TrimScaled() {
  size_t bytes = 0;
  for (const auto& entry : scaled_) bytes += entry.second.rgba.size();
  while (bytes > kScaledBudgetBytes) {
    auto oldest = scaled_.end();
    for (auto i = scaled_.begin(); i != scaled_.end(); ++i) {
      if (i->second.used < frame_ && (oldest == scaled_.end() || i->second.used < oldest->second.used)) oldest = i;
    }
    if (oldest == scaled_.end()) return;
    bytes -= oldest->second.rgba.size();
    scaled_.erase(oldest);
  }
}

void SdlUiRenderer::Evict() {
  std::erase_if(turned_, [this](const auto& e) {
    const ShownCopy& copy = e.second;
    return copy.sprite.expired() || frame_ - copy.lastSeen > (copy.texture ? kKeepSpriteFrames : kSteadyFrames);
  });
  std::erase_if(shown_, [this](const auto& e) {
    const ShownCopy& copy = e.second;
    return copy.sprite.expired() || frame_ - copy.lastSeen > (copy.texture ? kKeepSpriteFrames : kSteadyFrames);
  });
  std::erase_if(scaled_, [this](const auto& e) {
    return e.second.sprite.expired() || frame_ - e.second.used > kKeepLineFrames;
  });
  std::erase_if(lines_, [this](const auto& e) { return frame_ - e.second.used > kKeepLineFrames; });
  std::erase_if(tintedLines_, [this](const auto& e) {
    const TintedLine& copy = e.second;
    return frame_ - copy.lastSeen > (copy.texture ? kKeepLineFrames : kSteadyFrames);
  });
  std::erase_if(sprites_, [this](const auto& e) {
    return e.second.sprite.expired() || frame_ - e.second.used > kKeepSpriteFrames;
  });
}

}  // namespace engine
