#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Application/Scripts/System/App/AppSound/AppSound.h"

// The one voice channel.
class AppSoundVoice final : public AppSound {
 public:
  // Voice path formats below "Audio/": {0} the character's id, {1} a voice file name.
  class Clip {
   public:
    static constexpr std::string_view SelectVoice = "Ojisan/OjisanVoices_{0}/{1}";
    static constexpr std::string_view CryVoiceOjisan = "Ojisan/OjisanVoices_{0}/{1}";
    static constexpr std::string_view CryVoiceObasan = "Ojisan/ObasanVoices_{0}/{1}";

    // The format with the id in decimal and the file name filled in.
    static std::string Fill(std::string_view format, int32_t id, std::string_view filename);
  };

  AppSoundVoice(engine::Component& parent_, bool isManage_) : AppSound(parent_, isManage_) { build(); }

  std::string_view Name() const override { return "Voice"; }
  using AppSound::PlayOneShot;
  // Layers the clip over whatever plays: no stop, no activation and no end-watch.
  void PlayOneShot(float volume_) override;
};
