// A picture reduced ahead to the size it is shown (ContentStore::LoadShown through the SDL
// backend's reducer) must draw exactly as the whole picture drawn at that size does, plain and
// tinted, once the renderer draws from its copies.
#include <gtest/gtest.h>

#include <string>

#include "Platform/Engine/Backend/Sdl/SdlBackend.h"
#include "Platform/Engine/Backend/Sdl/SdlUiRenderer.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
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
  engine::SdlBackend::Options options;
  options.offscreen = true;
  std::string error;
  auto backend = engine::SdlBackend::Create(options, error);
  ASSERT_TRUE(backend) << error;
  engine::SdlBackend* sdl = backend.get();
  testing_support::TempDir data;
  engine::EngineSettings settings;
  settings.contentRoot = testing_support::RepoPath("Tests/Platform/Engine/Backend/Sdl/Content");
  settings.device.dataDir = data.Path();
  settings.backend = std::move(backend);
  engine::Engine e(std::move(settings));

  auto whole = e.Content().Load<engine::Sprite>("Sprite/Face");
  auto reduced = e.Content().LoadShown("Sprite/Face", kWidth, kHeight);
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(reduced, nullptr);
  ASSERT_EQ(reduced->Width(), kWidth);
  ASSERT_EQ(reduced->Height(), kHeight);
  EXPECT_EQ(reduced->Pixels(), engine::SdlUiRenderer::ReducePicture(*whole, kWidth, kHeight)->Pixels());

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

}  // namespace sdl_shown_picture_test
