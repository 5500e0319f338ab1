#include "Platform/Engine/Backend/Sdl/SdlAudioOutput.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Audio/AudioSystem.h"
#include "Platform/Engine/Backend/Sdl/SdlBackend.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/Support/TempDir.h"

namespace {

using engine::SdlAudioOutput;

class SdlAudioOutputTest : public ::testing::Test {
 protected:
  // The dummy driver opens without a sound card and drains the queue in real time, so queue
  // levels are only ever bounded from above.
  SdlAudioOutputTest() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(SdlAudioOutputTest, QueuesEachFramesMixBehindACushion) {
  std::string error;
  auto output = SdlAudioOutput::Open(error);
  ASSERT_NE(output, nullptr) << error;
  EXPECT_EQ(output->SampleRate(), 48000);
  const size_t cushion = 48000 * 4 / 100;
  EXPECT_LE(output->QueuedFrames(), cushion);
  const std::vector<float> frame(2 * 800, 0.25f);
  output->Submit(frame);
  EXPECT_EQ(output->SubmittedFrames(), 800u);
  EXPECT_LE(output->QueuedFrames(), cushion + 800);
  // Far behind the device: what is queued goes, so the sound keeps pace with the game.
  output->Submit(std::vector<float>(2 * 48000, 0.0f));
  output->Submit(frame);
  EXPECT_LE(output->QueuedFrames(), cushion + 800);
  EXPECT_EQ(output->SubmittedFrames(), 800u + 48000 + 800);
}

TEST_F(SdlAudioOutputTest, TheEngineMixesToTheBackendsDevice) {
  std::string error;
  engine::SdlBackend::Options options;
  options.offscreen = true;
  auto backend = engine::SdlBackend::Create(options, error);
  ASSERT_NE(backend, nullptr) << error;
  testing_support::TempDir data;
  engine::EngineSettings settings;
  settings.device.dataDir = data.Path();
  settings.backend = std::move(backend);
  engine::Engine e(std::move(settings));
  auto* output = dynamic_cast<SdlAudioOutput*>(e.Audio().Output());
  ASSERT_NE(output, nullptr);

  auto* o = e.CreateObject("Sound");
  o->AddComponent<engine::AudioListener>();
  auto* source = o->AddComponent<engine::AudioSource>();
  source->SetClip(engine::AudioClip::FromSamples(std::vector<float>(4800, 0.5f), 1, 48000));
  source->Play();
  for (int i = 0; i < 6; ++i) e.Step();  // 0.1 s of fixed offscreen frames
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(output->SubmittedFrames(), 4800u);
}

}  // namespace
