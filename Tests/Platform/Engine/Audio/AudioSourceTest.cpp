/*
 * Drives an AudioSource on a TestEngine whose clock moves 1/60 s per Step, so that playing times
 * can be checked without a sound card. The fixture writes a small content folder, starts the
 * engine on it and gives every test an object with a source. Most tests start or stop sounds, step
 * the clock and read IsPlaying and Time. The mixing tests hand the audio system a RecordingOutput
 * and look at the samples it receives, which are silent unless a listener is active.
 */
#include "Platform/Engine/Audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstring>

#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Audio/AudioSystem.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/Content/Template.h"
#include "Platform/Engine/LogCapture.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/Platform/Engine/WavBuilder.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::LogCapture;
using testing_support::TestEngine;
using testing_support::WavBuilder;

// Keeps what the engine mixed, as a sound device would play it.
class RecordingOutput : public engine::AudioOutput {
 public:
  // The audio system takes over the output itself, so the samples go to a vector that the test
  // holds and can clear between steps.
  explicit RecordingOutput(std::vector<float>& out) : out_(out) {}
  int SampleRate() const override { return 600; }  // ten frames of sound per 1/60 s
  void Submit(std::span<const float> stereo) override { out_.insert(out_.end(), stereo.begin(), stereo.end()); }

 private:
  std::vector<float>& out_;
};

// A content folder with Audio/Half (0.5 s), Audio/Tenth (0.1 s) and a broken Audio/Bad.
class AudioSourceTest : public ::testing::Test {
 protected:
  static std::filesystem::path MakeContent(const testing_support::TempDir& dir) {
    // Level takes the rate, the number of frames and the constant sample value: 4000 frames at
    // 8000 Hz last 0.5 s.
    WavBuilder::Level(8000, 4000, 0.5f).Write(dir.Path() / "Audio/Half.wav");
    WavBuilder::Level(8000, 800, 0.25f).Write(dir.Path() / "Audio/Tenth.wav");
    std::ofstream(dir.Path() / "Audio/Bad.wav") << "RIFF";
    std::ofstream(dir.Path() / "Prefab/Voice.json")
        << R"({"kind": "template", "root": {"name": "Voice", "active": false, "components": [
               {"type": "AudioSource", "clip": "Audio/Half", "volume": 0.5, "loop": true, "playOnAwake": true}]}})";
    return dir.Path();
  }
  // Makes the Prefab folder before MakeContent writes the template into it, as an ofstream creates
  // no folders. It is static because it runs while the fixture's members are still being
  // initialized.
  static TestEngine::Options Options(const testing_support::TempDir& dir) {
    std::filesystem::create_directories(dir.Path() / "Prefab");
    TestEngine::Options o;
    o.content = MakeContent(dir);
    return o;
  }
  std::shared_ptr<AudioClip> Clip(const char* name) { return e->Content().Load<AudioClip>(std::string("Audio/") + name); }

  // The order of these four members matters: each initializer uses the ones above it.
  testing_support::TempDir content;
  TestEngine e{Options(content)};
  engine::Object* object = e->CreateObject("Sound");
  AudioSource* source = object->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, IsPlayingAtOnceAndEndsByTheHeadlessClock) {
  // The game's end-watch: wait while the source plays, then note the frame.
  struct Watch : engine::Component {
    static engine::Routine Run(AudioSource* s, testing_support::Timeline* t) {
      while (s->IsPlaying()) co_await engine::NextFrame{};
      t->Add("ended");
    }
  };
  source->SetClip(Clip("Half"));
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  auto* watch = object->AddComponent<Watch>();
  watch->StartRoutine(Watch::Run(source, &e.Events()));
  e.Step(29);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Time(), 29.0f / 60, 1e-4);
  e.Step();  // 30 frames of 1/60 s: the half second is up in this frame's animation phase
  EXPECT_FALSE(source->IsPlaying());
  e.Step();
  // The source stops late in frame 30, after the routine has looked at it, so the routine sees the
  // end in frame 31.
  EXPECT_EQ(e.Events().Events(), std::vector<std::string>{"31 ended"});
  EXPECT_EQ(e->Audio().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, PlayRestartsAndLoopKeepsPlaying) {
  source->SetClip(Clip("Tenth"));
  source->Play();
  e.Step(4);
  source->Play();
  EXPECT_FLOAT_EQ(source->Time(), 0.0f);
  source->SetLoop(true);
  e.Step(15);  // 0.25 s of a 0.1 s loop
  EXPECT_TRUE(source->IsPlaying());
  // 0.25 s is two whole rounds of 0.1 s and 0.05 s into the third. SetLoop came after Play, so it
  // acts on a sound already running.
  EXPECT_NEAR(source->Time(), 0.05f, 1e-4);
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverThePlayAndStopEndsAll) {
  source->SetClip(Clip("Half"));
  source->PlayOneShot(Clip("Tenth"));
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->Clip(), Clip("Half"));  // a one-shot leaves the clip alone
  e.Step(6);
  EXPECT_FALSE(source->IsPlaying());

  source->Play();
  source->PlayOneShot(Clip("Tenth"));
  source->PlayOneShot(Clip("Tenth"));
  source->Play();  // restarts the clip, the one-shots go on
  source->SetLoop(true);  // never for one-shots
  // Taking the clip away ends its looping play, which would otherwise keep the source playing past
  // the 6 steps that end the one-shots.
  source->SetClip(nullptr);
  EXPECT_TRUE(source->IsPlaying());
  e.Step(6);
  EXPECT_FALSE(source->IsPlaying());

  source->SetClip(Clip("Half"));
  source->Play();
  source->PlayOneShot(Clip("Half"));
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, NothingToPlayIsNotPlayingAtOnce) {
  // Capturing starts before the cases are built, because loading the broken clip there is what
  // logs the error counted below.
  LogCapture log;
  struct Case {
    const char* name;
    std::shared_ptr<AudioClip> clip;
  };
  const Case cases[] = {{"no clip", nullptr}, {"broken clip", Clip("Bad")}, {"made empty", AudioClip::FromSamples({}, 1, 8000)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    source->SetClip(c.clip);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    source->PlayOneShot(c.clip);
    EXPECT_FALSE(source->IsPlaying());
  }
  EXPECT_EQ(log.Count("Bad.wav: does not decode"), 1);
  EXPECT_EQ(e->Audio().PlayingCount(), 0u);
}

TEST_F(AudioSourceTest, AHiddenObjectIsSilentAndStopped) {
  source->SetClip(Clip("Half"));
  source->Play();
  object->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
  {
    LogCapture log;
    source->Play();
    source->PlayOneShot(Clip("Tenth"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(log.Count("the object is hidden"), 2);
  }
  // Showing the object again does not resume what hiding it stopped; it takes a new Play.
  object->SetActive(true);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndPitchSetsTheSpeed) {
  source->SetClip(Clip("Tenth"));
  source->Play();
  e.Step(2);
  source->Pause();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  // Half a second is five times the clip's length, so a clock still running under the pause would
  // show in Time.
  e.Step(30);
  EXPECT_NEAR(source->Time(), 2.0f / 60, 1e-4);
  source->UnPause();
  source->SetPitch(2);
  e.Step(2);  // 2/60 + 4/60 = 0.1 s
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, TemplateFieldsAndPlayOnAwake) {
  auto* voice = e->Instantiate(*e->Content().Load<engine::Template>("Prefab/Voice"));
  auto* s = voice->GetComponent<AudioSource>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Clip(), Clip("Half"));
  EXPECT_FLOAT_EQ(s->Volume(), 0.5f);
  EXPECT_TRUE(s->Loop());
  // The template's root is inactive, so playOnAwake waits until the object is shown.
  EXPECT_FALSE(s->IsPlaying());
  voice->SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, MixesToTheOutputOnlyWhileAListenerHears) {
  std::vector<float> mixed;
  e->Audio().SetOutput(std::make_unique<RecordingOutput>(mixed));
  source->SetClip(Clip("Tenth"));  // level 0.25
  source->SetVolume(2);            // clamped to 1
  source->Play();
  e.Step();
  ASSERT_EQ(mixed.size(), 20u);
  EXPECT_FLOAT_EQ(mixed[0], 0.0f);  // no listener yet: silence, yet the clock runs
  EXPECT_NEAR(source->Time(), 1.0f / 60, 1e-5);

  auto* listener = e->CreateObject("Ears")->AddComponent<engine::AudioListener>();
  EXPECT_TRUE(e->Audio().HasListener());
  mixed.clear();
  source->PlayOneShot(Clip("Half"), 0.5f);  // level 0.5 at half volume
  e.Step();
  ASSERT_EQ(mixed.size(), 20u);
  // The clip gives 0.25 at volume 1 and the one-shot 0.5 * 0.5 = 0.25; they add up to 0.5 on both
  // the left and the right.
  EXPECT_NEAR(mixed[0], 0.5f, 1e-3);
  EXPECT_NEAR(mixed[1], 0.5f, 1e-3);

  mixed.clear();
  source->SetVolume(0.5f);
  e.Step(10);  // the tenth has ended: only the one-shot is left
  // The source's volume also scales a one-shot already under way: 0.5 level * 0.5 of its own * 0.5
  // of the source = 0.125.
  EXPECT_NEAR(mixed.back(), 0.125f, 1e-3);

  listener->Owner().SetActive(false);
  EXPECT_FALSE(e->Audio().HasListener());
  mixed.clear();
  e.Step();
  EXPECT_FLOAT_EQ(mixed[0], 0.0f);
}

// Samples far beyond the float range, between the output's frames: the mix stays a sound.
TEST_F(AudioSourceTest, AWavOfHugeFloatSamplesMixesToValuesInRange) {
  std::vector<uint8_t> data;
  for (int i = 0; i < 800; ++i) {
    // Neighbours of opposite sign make any value taken between two samples span the widest
    // possible step.
    const double v = i % 2 ? -1e300 : 1e300;
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int b = 0; b < 8; ++b) data.push_back(static_cast<uint8_t>(u >> (8 * b)));
  }
  // 7000 Hz against the output's 600 is 11.67 samples per output frame, so most output frames fall
  // between samples. The 800 samples last 0.114 s, longer than the 0.05 s stepped below.
  WavBuilder().Format(3, 1, 7000, 64).Chunk("data", data).Write(content.Path() / "Audio/Loud.wav");
  std::vector<float> mixed;
  e->Audio().SetOutput(std::make_unique<RecordingOutput>(mixed));
  // Without a listener the mix would be silence and pass the range check for the wrong reason.
  e->CreateObject("Ears")->AddComponent<engine::AudioListener>();
  source->SetClip(Clip("Loud"));
  source->Play();
  e.Step(3);
  ASSERT_EQ(mixed.size(), 60u);
  // A NaN fails this too, since every comparison with it is false.
  for (float v : mixed) EXPECT_TRUE(v >= -1.0f && v <= 1.0f) << v;
}

TEST_F(AudioSourceTest, ASecondListenerIsReportedWhenItJoins) {
  LogCapture log;
  e->CreateObject("A")->AddComponent<engine::AudioListener>();
  auto* b = e->CreateObject("B")->AddComponent<engine::AudioListener>();
  b->SetEnabled(false);
  b->SetEnabled(true);
  e.Step();
  // One report when B is added and one when it is enabled again; the step adds none.
  EXPECT_EQ(log.Count("more than one audio listener"), 2);
}

}  // namespace
