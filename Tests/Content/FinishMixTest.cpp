#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Application/Scripts/Game/System/App/AppConst/AppConst.h"
#include "Application/Scripts/Game/System/App/AppResourceManager.h"
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"
#include "Application/Scripts/Game/System/Data/ObasanDataList.h"
#include "Application/Scripts/Game/System/Data/OjisanDataList.h"
#include "Application/Scripts/System/App/AppSound/AppSoundVoice.h"
#include "Platform/Engine/Audio/AudioOutput.h"
#include "Platform/Engine/Audio/AudioSystem.h"
#include "Platform/Engine/Objects/Object.h"
#include "Tests/Support/TestEngine.h"

// The finish plays the hit's tap and the angry voice in the same frame: their sum, as the sound
// device gets it, must never clip, and must still be about as loud as the device can play.
namespace finish_mix_test {

using namespace Game::System::Data;

// What the engine mixed, as a sound device would play it.
class RecordingOutput : public engine::AudioOutput {
 public:
  explicit RecordingOutput(std::vector<float>& out) : out_(out) {}
  int SampleRate() const override { return 48000; }
  void Submit(std::span<const float> stereo) override { out_.insert(out_.end(), stereo.begin(), stereo.end()); }

 private:
  std::vector<float>& out_;
};

struct Finish {
  std::string voice;
  bool obasan;
};

class FinishMixTest : public ::testing::Test {
 protected:
  FinishMixTest() {
    engine::Object* o = e->CreateObject("Sound");
    o->AddComponent<AppResourceManager>();
    sound = o->AddComponent<AppSoundManager>();
    sound->SetSeVolume(1.0f);  // as the start-up sets them
    sound->SetVoiceVolume(1.0f);
    e->Audio().SetOutput(std::make_unique<RecordingOutput>(mixed));
  }

  // Every angry voice of the cast, with the tap its grid plays.
  std::vector<Finish> EveryFinish() {
    std::vector<Finish> all;
    for (const auto& o : AppResourceManager::LoadAsset<OjisanDataList>("OjisanDataList")->OjisanDatas()) {
      const VoiceAngry& v = o->voiceAngry;
      for (const auto* voices : {&v.listCommon, &v.listNormal, &v.listFirst, &v.listLast}) {
        for (const auto& voice : *voices) all.push_back({AppSoundVoice::Clip::Fill(AppSoundVoice::Clip::CryVoiceOjisan, o->id, voice), false});
      }
    }
    for (const auto& o : AppResourceManager::LoadAsset<ObasanDataList>("ObasanDataList")->ObasanDatas()) {
      for (const auto& voice : o->voiceAngry) all.push_back({AppSoundVoice::Clip::Fill(AppSoundVoice::Clip::CryVoiceObasan, o->id, voice), true});
    }
    return all;
  }

  // The loudest sample of the mix from the tap to the voice's end.
  float Peak(const Finish& finish) {
    mixed.clear();
    bool over = false;
    finish.obasan ? sound->PlayTapObasan() : sound->PlayTapOjisan();
    sound->VoicePlay(finish.voice, [&over] { over = true; });
    EXPECT_TRUE(e.StepUntil([&] { return over; }, 60 * 5)) << finish.voice;
    e.Step(30);  // the tap's tail and the limiter's release
    float peak = 0;
    for (float v : mixed) peak = std::max(peak, std::fabs(v));
    return peak;
  }

  testing_support::TestEngine e;
  AppSoundManager* sound = nullptr;
  std::vector<float> mixed;
};

TEST_F(FinishMixTest, TheTapAndEveryAngryVoiceTogetherNeverReachFullScaleAndStayLoud) {
  const std::vector<Finish> finishes = EveryFinish();
  ASSERT_GE(finishes.size(), 60u);
  float loudest = 0;
  for (const Finish& finish : finishes) {
    const float peak = Peak(finish);
    EXPECT_LT(peak, 0.99f) << finish.voice << " clips";
    EXPECT_GT(peak, 0.708f) << finish.voice << " is more than 3 dB below full scale";
    loudest = std::max(loudest, peak);
  }
  EXPECT_GT(loudest, 0.85f) << "the loudest finish within about 1.5 dB of full scale";
}

}  // namespace finish_mix_test
