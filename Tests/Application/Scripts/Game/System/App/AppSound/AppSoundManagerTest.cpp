/*
 * Runs the sound manager against generated WAV files whose lengths are whole engine frames, so
 * that the end of a sound can be predicted exactly. Effects take channels from a pool that grows
 * on demand, while the voice has one channel of its own. Playing starts a watch that notices the
 * end of the sound one frame later, frees the channel and runs the finish action. The tests
 * therefore step the engine frame by frame and compare which channels are busy and when actions
 * ran.
 */
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"

#include <gtest/gtest.h>

#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Tests/Platform/Engine/WavBuilder.h"
#include "Tests/Support/TempDir.h"
#include "Tests/Support/TestEngine.h"

namespace {

using testing_support::TestEngine;
using testing_support::WavBuilder;
using Events = std::vector<std::string>;

constexpr uint32_t kRate = 6000;  // 100 sample frames per 1/60 s frame

// Sounds measured in engine frames: Tap 3, Back 1, the long voice 6, the short one 2.
class AppSoundManagerTest : public ::testing::Test {
 protected:
  // Writes the files first and returns the options afterwards, so the content is on disk before
  // the engine is built.
  static TestEngine::Options Options(const testing_support::TempDir& dir) {
    Wav(dir, "SE/Tap", 3);
    Wav(dir, "SE/Back", 1);
    Wav(dir, "Ojisan/OjisanVoices_1/long", 6);
    Wav(dir, "Ojisan/OjisanVoices_1/short", 2);
    TestEngine::Options o;
    o.content = dir.Path();
    return o;
  }
  static void Wav(const testing_support::TempDir& dir, const std::string& path, int frames) {
    // 100 sample frames at 6000 per second last 1/60 s, so Tap with 3 frames gets 300 samples, or
    // 0.05 s.
    WavBuilder::Level(kRate, static_cast<size_t>(frames) * 100, 0.5f).Write(dir.Path() / ("Audio/" + path + ".wav"));
  }
  // Gives an action that records its text. The event list puts the frame number in front, so "3
  // voice done" means it ran in frame 3.
  std::function<void()> Note(std::string what) {
    return [this, what] { e.Events().Add(what); };
  }
  // Asks whether a channel is taken, which differs from whether it sounds: it stays taken until
  // the watch has seen the end.
  std::vector<bool> Busy() const {
    std::vector<bool> busy;
    for (const auto& channel : sound->SeList()) busy.push_back(channel->IsActive());
    return busy;
  }
  engine::Object& VoiceObject() { return e.Find("Sound/Voice"); }

  // The order of these members matters: each initialiser uses the ones before it. The folder feeds
  // the engine, the engine holds the object, and the singleton exists only once the object has its
  // components.
  testing_support::TempDir content;
  TestEngine e{Options(content)};
  engine::Object* object = [this] {
    engine::Object* o = e->CreateObject("Sound");
    o->AddComponent<AppResourceManager>();
    o->AddComponent<AppSoundManager>();
    return o;
  }();
  AppSoundManager* sound = AppSoundManager::Instance();
};

TEST_F(AppSoundManagerTest, InitialisationAddsTheListenerAndAnIdleVoiceChannel) {
  ASSERT_EQ(sound, object->GetComponent<AppSoundManager>());
  EXPECT_NE(object->GetComponent<engine::AudioListener>(), nullptr);
  EXPECT_TRUE(VoiceObject().ActiveSelf());
  EXPECT_NE(VoiceObject().GetComponent<engine::AudioSource>(), nullptr);
  EXPECT_TRUE(sound->SeList().empty());
  // Both volumes start at zero, so a test that checks a volume has to set it first.
  EXPECT_EQ(sound->SeVolume(), 0.0f);
  EXPECT_EQ(sound->VoiceVolume(), 0.0f);
}

TEST_F(AppSoundManagerTest, TwoTapsInOneFrameTakeTwoChannelsThenTheFirstIsReused) {
  sound->PlayTap();
  sound->PlayTap();
  ASSERT_EQ(sound->SeList().size(), 2u);
  EXPECT_EQ(Busy(), (std::vector<bool>{true, true}));
  EXPECT_TRUE(sound->SeList()[0]->IsPlaying());

  e.Step(3);  // both end in the third frame
  EXPECT_FALSE(sound->SeList()[0]->IsPlaying());
  EXPECT_EQ(Busy(), (std::vector<bool>{true, true}));  // freed by the watch, a frame later
  e.Step();
  EXPECT_EQ(Busy(), (std::vector<bool>{false, false}));

  auto next = sound->SePlay(AppSoundSE::Clip::Back);
  // The search starts at the front of the pool, so the first free channel is taken and the pool
  // does not grow.
  EXPECT_EQ(next, sound->SeList()[0]);
  EXPECT_EQ(Busy(), (std::vector<bool>{true, false}));
  EXPECT_EQ(sound->SeList().size(), 2u);
}

TEST_F(AppSoundManagerTest, TheVoiceIsPlaySetsItsClipAndItsEndFreesTheChannel) {
  sound->SetVoiceVolume(0.5f);
  sound->VoicePlay("Ojisan/OjisanVoices_1/short", Note("voice done"));
  auto* source = VoiceObject().GetComponent<engine::AudioSource>();
  EXPECT_EQ(source->Clip()->Name(), "short");
  EXPECT_EQ(source->Volume(), 0.5f);
  // The short voice lasts two frames and the watch sees its end in the third, where it runs the
  // action and deactivates the object.
  e.Step(3);
  EXPECT_EQ(e.Events().Events(), (Events{"3 voice done"}));
  EXPECT_FALSE(VoiceObject().ActiveSelf());

  sound->VoicePlay("Ojisan/OjisanVoices_1/short", nullptr);  // reactivated; no action is fine
  EXPECT_TRUE(VoiceObject().ActiveSelf());
  EXPECT_TRUE(sound->Voice()->IsPlaying());
}

TEST_F(AppSoundManagerTest, TenEffectsInOneFrameLeaveAPoolOfTenForTheRun) {
  for (int i = 0; i < 10; ++i) sound->PlayTap();
  EXPECT_EQ(sound->SeList().size(), 10u);
  // The pool is made of child objects next to the voice, so 10 + 1.
  EXPECT_EQ(object->ChildCount(), 11u);  // the voice and ten effects
  // Three frames for Tap to end and one more for the watches to free the channels.
  e.Step(4);
  EXPECT_EQ(Busy(), std::vector<bool>(10, false));
  sound->PlayTap();
  sound->PlayBack();
  EXPECT_EQ(sound->SeList().size(), 10u);
  EXPECT_EQ(Busy(), (std::vector<bool>{true, true, false, false, false, false, false, false, false, false}));
}

TEST_F(AppSoundManagerTest, VoiceStopRunsTheFinishActionOnTheNextFrame) {
  sound->VoicePlay("Ojisan/OjisanVoices_1/long", Note("finished"));
  e.Step();
  // Only silences the voice. The action and the release are left to the watch, which finds the
  // sound ended in frame 2, so callers must not expect the action inside this call.
  sound->VoiceStop();
  EXPECT_TRUE(VoiceObject().ActiveSelf());
  EXPECT_FALSE(sound->Voice()->IsPlaying());
  EXPECT_TRUE(e.Events().Events().empty());
  e.Step();
  EXPECT_EQ(e.Events().Events(), (Events{"2 finished"}));
  EXPECT_FALSE(VoiceObject().ActiveSelf());
}

TEST_F(AppSoundManagerTest, ASecondVoiceOverAPendingOneRunsBothActionsWhenItEnds) {
  sound->VoicePlay("Ojisan/OjisanVoices_1/long", Note("action 1"));
  e.Step(2);
  // Replaces the clip in frame 2, but the first watch goes on and now waits for the new sound, so
  // action 1 is delayed, not dropped.
  sound->VoicePlay("Ojisan/OjisanVoices_1/short", Note("action 2"));
  EXPECT_EQ(VoiceObject().GetComponent<engine::AudioSource>()->Clip()->Name(), "short");
  e.Step(3);  // the short voice ends in frame 4; both watches see it in frame 5
  EXPECT_EQ(e.Events().Events(), (Events{"5 action 1", "5 action 2"}));
  e.Step(4);  // the long voice's own end would have come in frame 6
  EXPECT_EQ(e.Events().Events().size(), 2u);
}

TEST_F(AppSoundManagerTest, AMissingClipFinishesInsideTheCallAndStaysMissingForTheRun) {
  sound->VoicePlay("Ojisan/OjisanVoices_9/none", Note("voice"));
  // Frame 0: no frame has run, so the action came from within VoicePlay. Code that passes an
  // action must be ready for it to run before the call returns.
  EXPECT_EQ(e.Events().Events(), (Events{"0 voice"}));
  EXPECT_FALSE(VoiceObject().ActiveSelf());

  auto channel = sound->SePlay("SE/Nowhere");
  EXPECT_FALSE(channel->IsActive());
  EXPECT_EQ(sound->SePlay(AppSoundSE::Clip::Tap), channel);  // freed at once, so reused at once

  // The cache keeps the miss: a clip that appears later is not looked for again.
  Wav(content, "SE/Nowhere", 3);
  // The resource manager finds the new file, so the silence below is due to the sound manager's
  // own cache.
  EXPECT_NE(AppResourceManager::LoadAudioClip<engine::AudioClip>("SE/Nowhere"), nullptr);
  auto again = sound->SePlay("SE/Nowhere");
  EXPECT_FALSE(again->IsActive());
  EXPECT_FALSE(again->IsPlaying());
}

TEST_F(AppSoundManagerTest, CachedClipsStayForTheRunThroughAssetReleases) {
  sound->LoadClip({"SE/Back"});
  // Weak pointers, so that the test itself does not keep the clips alive. Back is held by the
  // manager's cache through LoadClip; Tap was loaded past it and has no holder.
  std::weak_ptr<engine::AudioClip> back = e->Content().Load<engine::AudioClip>("Audio/SE/Back");
  std::weak_ptr<engine::AudioClip> tap = e->Content().Load<engine::AudioClip>("Audio/SE/Tap");
  e->Content().ReleaseUnused();
  EXPECT_FALSE(back.expired());
  EXPECT_TRUE(tap.expired());
  sound->PlayBack();
  EXPECT_EQ(e.Find("Sound/SE").GetComponent<engine::AudioSource>()->Clip(), back.lock());
}

TEST_F(AppSoundManagerTest, EffectVolumeAppliesToEffectsStartedAfterwards) {
  sound->SetSeVolume(0.25f);
  sound->SePlay(AppSoundSE::Clip::Tap);
  sound->SetSeVolume(1.0f);
  sound->SePlay(AppSoundSE::Clip::Tap);
  // Child 0 is the voice, so the effects begin at 1. The first keeps 0.25 because the volume is
  // read when a sound starts.
  EXPECT_EQ(e.Find("Sound").Child(1)->GetComponent<engine::AudioSource>()->Volume(), 0.25f);
  EXPECT_EQ(e.Find("Sound").Child(2)->GetComponent<engine::AudioSource>()->Volume(), 1.0f);
}

TEST_F(AppSoundManagerTest, OneShotsAndTheVoiceOneShot) {
  sound->SePlayOneShot(AppSoundSE::Clip::Back);
  sound->PlayTapSe(e->Content().Load<engine::AudioClip>("Audio/SE/Tap"));
  EXPECT_EQ(Busy(), (std::vector<bool>{true, true}));
  // Back ends in frame 1 and is freed in frame 2, while Tap sounds until frame 3 and is freed in
  // frame 4. One-shots on effect channels are thus watched like ordinary effects.
  e.Step(2);  // Back lasts one frame
  EXPECT_EQ(Busy(), (std::vector<bool>{false, true}));
  e.Step(2);
  EXPECT_EQ(Busy(), (std::vector<bool>{false, false}));

  // The voice's one-shot has no end-watch: the channel stays busy after the sound.
  sound->VoicePlayOneShot("Ojisan/OjisanVoices_1/short");
  EXPECT_TRUE(sound->Voice()->IsPlaying());
  e.Step(4);
  EXPECT_FALSE(sound->Voice()->IsPlaying());
  EXPECT_TRUE(VoiceObject().ActiveSelf());
}

TEST_F(AppSoundManagerTest, ALoopingChannelIsNotWatched) {
  auto channel = sound->SePlay(AppSoundSE::Clip::Tap);
  e.Step(4);
  ASSERT_FALSE(channel->IsActive());

  // From here the channel is driven directly, without the manager, and still has the Tap clip from
  // before.
  channel->Init();
  // Set before Play, because that is where a watch would be started.
  channel->Loop(true);
  channel->Play(1.0f, Note("never"));
  // Over three times the length of Tap, so only looping can explain that it still plays.
  e.Step(10);
  EXPECT_TRUE(channel->IsPlaying());
  channel->Stop();
  e.Step(2);
  EXPECT_TRUE(channel->IsActive());  // nothing frees it
  EXPECT_TRUE(e.Events().Events().empty());
}

}  // namespace
