/*
 * Supplies the effect pool's channel type. Playback, pausing and the end-watch come from AppSound;
 * this class adds only the name of the channel's object and the paths of the effect clips.
 */
#pragma once

#include <string_view>

#include "Application/Scripts/System/App/AppSound/AppSound.h"

// A channel of the effect pool.
class AppSoundSE final : public AppSound {
 public:
  // Effect clips, below "Audio/".
  class Clip {
   public:
    static constexpr std::string_view Tap = "SE/Tap";
    static constexpr std::string_view Back = "SE/Back";
    static constexpr std::string_view TapCover = "SE/TapCover";
    static constexpr std::string_view TapOjisan = "SE/TapOjisan";
    static constexpr std::string_view TapObasan = "SE/TapObasan";
    static constexpr std::string_view TapType01 = "SE/SelectShutsugenType01";
    static constexpr std::string_view TapType02 = "SE/SelectShutsugenType02";
    static constexpr std::string_view TapNumType09 = "SE/SelectNumType_09";
    static constexpr std::string_view TapNumType16 = "SE/SelectNumType_16";
    static constexpr std::string_view TapNumType25 = "SE/SelectNumType_25";
    static constexpr std::string_view TapNumType36 = "SE/SelectNumType_36";
  };

  // build() is called here and not in the base constructor because Name is pure in AppSound and
  // resolves to this class's version only once the base part is finished.
  AppSoundSE(engine::Component& parent_, bool isManage_) : AppSound(parent_, isManage_) { build(); }

  std::string_view Name() const override { return "SE"; }
};
