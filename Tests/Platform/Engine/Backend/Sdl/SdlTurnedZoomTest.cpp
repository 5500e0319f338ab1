// A turned picture that changes size every frame (the finish's burst zooming in) gets a scaled
// copy a frame, and the renderer lets the oldest of them go past a budget: a size shown again
// after many others must draw exactly as it did the first time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Backend/Sdl/SdlBackend.h"
#include "Platform/Engine/Content/Sprite.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/UI/Canvas.h"
#include "Platform/Engine/UI/Image.h"
#include "Tests/Platform/Engine/Backend/Sdl/SdlTestEngine.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace sdl_turned_zoom_test {

// A large picture with colour and alpha that vary across it, so that every scale reads differently.
std::shared_ptr<engine::Sprite> LargePicture() {
  constexpr int kSide = 720;
  std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * kSide + x) * 4];
      p[0] = static_cast<uint8_t>(x * 255 / kSide);
      p[1] = static_cast<uint8_t>(y * 255 / kSide);
      p[2] = static_cast<uint8_t>((x ^ y) & 0xFF);
      p[3] = static_cast<uint8_t>(128 + (x + y) % 128);
    }
  }
  return engine::Sprite::FromPixels(kSide, kSide, std::move(rgba));
}

TEST(SdlTurnedZoom, ASizeShownAgainAfterAZoomThroughManyDrawsAsItFirstDid) {
  testing_support::SdlTestEngine sdlEngine;
  engine::SdlBackend* sdl = sdlEngine.sdl;
  engine::Engine& e = *sdlEngine.e;
  std::string error;

  engine::Object* canvas = e.CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  engine::Object* burst = e.CreateObject("Burst", canvas);
  burst->SetLocalEulerAngles({0, 0, 12});
  burst->AddComponent<engine::Image>()->SetSprite(LargePicture());

  const auto drawnAt = [&](float side, int frames) {
    burst->Rect().sizeDelta = {side, side};
    for (int i = 0; i < frames; ++i) e.Step();
  };
  std::vector<uint8_t> first, again;
  drawnAt(400, 3);
  ASSERT_TRUE(sdl->ReadPixels(first, error)) << error;
  // Each size a copy of up to 2 MB: far past what the renderer keeps of them.
  for (float side = 410; side <= 700; side += 10) drawnAt(side, 1);
  drawnAt(400, 3);
  ASSERT_TRUE(sdl->ReadPixels(again, error)) << error;
  ASSERT_EQ(first.size(), again.size());
  EXPECT_TRUE(first == again) << "the size drawn again differs from its first drawing";
}

}  // namespace sdl_turned_zoom_test
