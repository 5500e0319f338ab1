#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Application/Scripts/System/App/AppSound/AppSoundSE.h"
#include "Application/Scripts/System/App/AppSound/AppSoundVoice.h"
#include "Application/Scripts/System/MonoSingleton.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioListener.h"

// Plays the effects on a pool of channels that grows on demand and one voice at a time on its
// own channel, whose end is reported. Clips are loaded once per path and kept for the run,
// missing ones included. Volumes apply to sounds started after they are set.
class AppSoundManager : public MonoSingleton<AppSoundManager> {
  ENGINE_COMPONENT(AppSoundManager)

 public:
  float SeVolume() const { return m_seVolume; }
  void SetSeVolume(float volume) { m_seVolume = volume; }
  float VoiceVolume() const { return m_voiceVolume; }
  void SetVoiceVolume(float volume) { m_voiceVolume = volume; }

  void PlayTap() { SePlay(AppSoundSE::Clip::Tap); }
  void PlayBack() { SePlay(AppSoundSE::Clip::Back); }
  void PlayTapCover() { SePlay(AppSoundSE::Clip::TapCover); }
  void PlayTapOjisan() { SePlay(AppSoundSE::Clip::TapOjisan); }
  void PlayTapObasan() { SePlay(AppSoundSE::Clip::TapObasan); }

  // An effect channel plays the clip at the path below "Audio/"; returns the channel.
  std::shared_ptr<AppSoundSE> SePlay(std::string_view audioClipName_);
  void SePlayOneShot(std::string_view audioClipName_);
  // An effect channel plays a clip the caller holds, bypassing the cache.
  void PlayTapSe(std::shared_ptr<engine::AudioClip> audioClip);
  // The voice channel plays the clip; finishDel runs when it ends, also when it is stopped.
  void VoicePlay(std::string_view audioClipName_, std::function<void()> finishDel);
  void VoicePlayOneShot(std::string_view audioClipName_);
  void VoiceStop();
  void LoadClip(const std::vector<std::string>& paths);

  // The pool in creation order and the voice channel.
  const std::vector<std::shared_ptr<AppSoundSE>>& SeList() const { return seList; }
  const std::shared_ptr<AppSoundVoice>& Voice() const { return appSoundVoice; }

 protected:
  void OnAwake() override;

 private:
  std::shared_ptr<engine::AudioClip> LoadAudioClip(std::string_view path);
  // The clip cache's lookup under its other name; nothing calls it.
  std::shared_ptr<engine::AudioClip> GetClip(std::string_view path) { return LoadAudioClip(path); }
  std::shared_ptr<AppSoundSE> SeBaseGet();
  std::shared_ptr<AppSoundSE> SeInit(std::string_view path);

  engine::Ref<engine::AudioListener> m_listener;
  std::map<std::string, std::shared_ptr<engine::AudioClip>, std::less<>> m_clipDic;
  std::vector<std::shared_ptr<AppSoundSE>> seList;
  std::shared_ptr<AppSoundVoice> appSoundVoice;
  float m_seVolume = 0;
  float m_voiceVolume = 0;
};
