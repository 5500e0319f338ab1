// A picture reduced ahead to the size it is shown (ContentStore::LoadShown through the SDL
// backend's reducer) must draw exactly as the whole picture drawn at that size does, plain and
// tinted, once the renderer draws from its copies; and a picture kept without its clear margins
// draws as the whole one wherever and however it is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "Platform/Engine/Backend/Sdl/SdlBackend.h"
#include "Platform/Engine/Backend/Sdl/SdlUiRenderer.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/RectMask.h"
#include "Tests/Platform/Engine/Backend/Sdl/SdlTestEngine.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace sdl_shown_picture_test {

using engine::Object;

constexpr int kWidth = 60;
constexpr int kHeight = 75;

// The rows and columns of a kWidth x kHeight picture drawn with its centre at (cx, cy) from the
// screen's centre, as RGB bytes.
std::vector<uint8_t> Block(const std::vector<uint8_t>& rgba, int screenWidth, int screenHeight, int cx, int cy) {
  std::vector<uint8_t> out;
  const int left = screenWidth / 2 + cx - kWidth / 2, top = screenHeight / 2 - cy - kHeight / 2;
  for (int y = top - 2; y < top + kHeight + 2; ++y) {
    for (int x = left - 2; x < left + kWidth + 2; ++x) {
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(screenWidth) + static_cast<size_t>(x)) * 4;
      out.insert(out.end(), rgba.begin() + static_cast<std::ptrdiff_t>(at), rgba.begin() + static_cast<std::ptrdiff_t>(at + 3));
    }
  }
  return out;
}

TEST(SdlShownPicture, AReducedCopyDrawsAsTheWholePictureAtItsSizePlainAndTinted) {
  testing_support::SdlTestEngine sdlEngine;
  engine::SdlBackend* sdl = sdlEngine.sdl;
  engine::Engine& e = *sdlEngine.e;
  std::string error;

  auto whole = e.Content().Load<engine::Sprite>("Sprite/Face");
  auto reduced = e.Content().LoadShown("Sprite/Face", kWidth, kHeight);
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(reduced, nullptr);
  ASSERT_EQ(reduced->Width(), kWidth);
  ASSERT_EQ(reduced->Height(), kHeight);
  std::vector<uint8_t> scratch;
  EXPECT_EQ(reduced->WholePixels(scratch), engine::SdlUiRenderer::ReducePicture(*whole, kWidth, kHeight)->Pixels());
  // The face's clear border is not kept.
  EXPECT_LT(reduced->DecodedBytes(), static_cast<size_t>(kWidth) * kHeight * 4);

  Object* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  const engine::Color tints[] = {{1, 1, 1, 1}, {0, 0, 0, 1}, {1, 0.5f, 0.25f, 0.6f}};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 2; ++column) {
      Object* o = e.CreateObject("Picture", canvas);
      o->Rect().sizeDelta = {kWidth, kHeight};
      o->SetAnchoredPosition({column == 0 ? -100.0f : 100.0f, 200.0f - 200.0f * row});
      auto* image = o->AddComponent<engine::Image>();
      image->SetSprite(column == 0 ? whole : reduced);
      image->SetColor(tints[row]);
    }
  }
  for (int i = 0; i < 5; ++i) e.Step();
  std::vector<uint8_t> shot;
  ASSERT_TRUE(sdl->ReadPixels(shot, error)) << error;
  for (int row = 0; row < 3; ++row) {
    const int cy = 200 - 200 * row;
    EXPECT_TRUE(Block(shot, sdl->Width(), sdl->Height(), -100, cy) == Block(shot, sdl->Width(), sdl->Height(), 100, cy))
        << "tint " << row;
  }
}

// A 40 x 50 picture whose pixels outside x 6..33, y 9..44 are all zero, and a few zero ones
// inside, which stay.
std::shared_ptr<engine::Sprite> MarginedPicture() {
  std::vector<uint8_t> rgba(40u * 50u * 4u, 0);
  for (int y = 9; y < 45; ++y) {
    for (int x = 6; x < 34; ++x) {
      if ((x + y) % 11 == 0) continue;
      uint8_t* p = &rgba[(static_cast<size_t>(y) * 40u + static_cast<size_t>(x)) * 4u];
      p[0] = static_cast<uint8_t>(x * 7);
      p[1] = static_cast<uint8_t>(y * 5);
      p[2] = static_cast<uint8_t>(255 - x * 3);
      p[3] = static_cast<uint8_t>(y % 3 == 0 ? 255 : 60 + x * 4);
    }
  }
  return engine::Sprite::FromPixels(40, 50, std::move(rgba));
}

// The screen's RGB bytes in a square of `half` pixels each side of (cx, cy) from its centre.
std::vector<uint8_t> Around(const std::vector<uint8_t>& rgba, int screenWidth, int screenHeight, int cx, int cy, int half) {
  std::vector<uint8_t> out;
  for (int y = screenHeight / 2 - cy - half; y < screenHeight / 2 - cy + half; ++y) {
    for (int x = screenWidth / 2 + cx - half; x < screenWidth / 2 + cx + half; ++x) {
      const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(screenWidth) + static_cast<size_t>(x)) * 4;
      out.insert(out.end(), rgba.begin() + static_cast<std::ptrdiff_t>(at), rgba.begin() + static_cast<std::ptrdiff_t>(at + 3));
    }
  }
  return out;
}

TEST(SdlShownPicture, APictureWithoutItsClearMarginsDrawsAsTheWholeOneTintedScaledTurnedAndClipped) {
  auto whole = MarginedPicture();
  auto cropped = engine::Sprite::WithoutClearMargins(whole);
  ASSERT_NE(cropped, nullptr);
  EXPECT_EQ(cropped->Width(), 40);
  EXPECT_EQ(cropped->Height(), 50);
  EXPECT_EQ(cropped->Stored().x, 6);
  EXPECT_EQ(cropped->Stored().y, 9);
  EXPECT_EQ(cropped->DecodedBytes(), 28u * 36u * 4u);
  std::vector<uint8_t> scratch;
  EXPECT_EQ(cropped->WholePixels(scratch), whole->Pixels());
  EXPECT_EQ(engine::Sprite::WithoutClearMargins(cropped), cropped);
  auto opaque = engine::Sprite::FromPixels(2, 2, std::vector<uint8_t>(16, 255));
  EXPECT_EQ(engine::Sprite::WithoutClearMargins(opaque), opaque);
  auto clear = engine::Sprite::FromPixels(2, 2, std::vector<uint8_t>(16, 0));
  EXPECT_EQ(engine::Sprite::WithoutClearMargins(clear), clear);

  testing_support::SdlTestEngine sdlEngine;
  engine::SdlBackend* sdl = sdlEngine.sdl;
  engine::Engine& e = *sdlEngine.e;
  std::string error;

  struct Case {
    const char* name;
    engine::Color tint;
    engine::Vec2 size;
    float turn;
    bool clipped;
  };
  const Case cases[] = {
      {"plain", {1, 1, 1, 1}, {40, 50}, 0, false},
      {"black", {0, 0, 0, 1}, {40, 50}, 0, false},
      {"translucent tint", {1, 0.5f, 0.25f, 0.6f}, {40, 50}, 0, false},
      {"enlarged", {1, 1, 1, 1}, {61, 77}, 0, false},
      {"reduced and tinted", {0.3f, 1, 0.6f, 1}, {27, 31}, 0, false},
      {"turned", {1, 1, 1, 1}, {40, 50}, 30, false},
      {"clipped", {1, 1, 1, 1}, {40, 50}, 0, true},
      {"clipped, tinted and enlarged", {0, 0, 0, 0.8f}, {52, 60}, 0, true},
  };
  Object* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  Object* ground = e.CreateObject("Ground", canvas);  // grey, so that black shows
  ground->Rect().sizeDelta = {4000, 4000};
  ground->AddComponent<engine::Image>()->SetColor({0.5f, 0.5f, 0.5f, 1});
  // Every case drawn from the whole picture, then at the same places from the cropped one.
  const int count = static_cast<int>(std::size(cases));
  std::vector<engine::Image*> images;
  for (int i = 0; i < count; ++i) {
    const Case& c = cases[i];
    Object* parent = canvas;
    const engine::Vec2 at{(i % 2 == 0 ? -120.0f : 120.0f) + 0.5f * static_cast<float>(i), 420.0f - 220.0f * static_cast<float>(i / 2)};
    if (c.clipped) {
      // A view over the picture's upper left part, its edges through the stored pixels.
      parent = e.CreateObject("View", canvas);
      parent->Rect().sizeDelta = {30, 34};
      parent->SetAnchoredPosition({at.x - 8, at.y + 6});
      parent->AddComponent<engine::RectMask>();
    }
    Object* o = e.CreateObject("Picture", parent);
    o->Rect().sizeDelta = c.size;
    o->SetAnchoredPosition(c.clipped ? engine::Vec2{8, -6} : at);
    if (c.turn != 0) o->SetLocalEulerAngles({0, 0, c.turn});
    auto* image = o->AddComponent<engine::Image>();
    image->SetSprite(whole);
    image->SetColor(c.tint);
    images.push_back(image);
  }
  std::vector<uint8_t> fromWhole, fromCropped;
  for (int i = 0; i < 5; ++i) e.Step();
  ASSERT_TRUE(sdl->ReadPixels(fromWhole, error)) << error;
  for (auto* image : images) image->SetSprite(cropped);
  for (int i = 0; i < 5; ++i) e.Step();
  ASSERT_TRUE(sdl->ReadPixels(fromCropped, error)) << error;
  for (int i = 0; i < count; ++i) {
    const int cx = i % 2 == 0 ? -120 : 120, cy = 420 - 220 * (i / 2);
    const auto before = Around(fromWhole, sdl->Width(), sdl->Height(), cx, cy, 50);
    EXPECT_TRUE(before == Around(fromCropped, sdl->Width(), sdl->Height(), cx, cy, 50)) << cases[i].name;
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [](uint8_t v) { return v != 128; }))
        << cases[i].name << ": nothing drawn";
  }
  EXPECT_TRUE(fromWhole == fromCropped);
}

}  // namespace sdl_shown_picture_test
