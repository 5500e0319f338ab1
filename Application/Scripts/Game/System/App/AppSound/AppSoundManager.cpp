/*
 * Plays effects and voice through channels that share one clip cache. An effect takes an idle
 * channel from the pool, gets its clip, is initialised and then started at the current effect
 * volume. Voice calls reuse the single channel made in OnAwake. Both volumes start at zero, so
 * they must be set before sounds are started.
 */
#include "Application/Scripts/Game/System/App/AppSound/AppSoundManager.h"

#include "Application/Scripts/Game/System/App/AppResourceManager.h"

void AppSoundManager::OnAwake() {
  m_listener = Owner().AddComponent<engine::AudioListener>();
  appSoundVoice = std::make_shared<AppSoundVoice>(*this, true);
  appSoundVoice->Init();
}

std::shared_ptr<AppSoundSE> AppSoundManager::SePlay(std::string_view audioClipName_) {
  auto channel = SeInit(audioClipName_);
  channel->Play(m_seVolume);
  return channel;
}

void AppSoundManager::SePlayOneShot(std::string_view audioClipName_) { SeInit(audioClipName_)->PlayOneShot(m_seVolume); }

void AppSoundManager::PlayTapSe(std::shared_ptr<engine::AudioClip> audioClip) {
  auto channel = SeBaseGet();
  channel->SetClip(std::move(audioClip));
  channel->Init();
  channel->PlayOneShot(m_seVolume);
}

void AppSoundManager::VoicePlay(std::string_view audioClipName_, std::function<void()> finishDel) {
  // The voice channel exists only once OnAwake has run; before that the request is dropped.
  if (!appSoundVoice) return;
  appSoundVoice->Init();
  appSoundVoice->SetClip(LoadAudioClip(audioClipName_));
  appSoundVoice->Play(m_voiceVolume, std::move(finishDel));
}

void AppSoundManager::VoicePlayOneShot(std::string_view audioClipName_) {
  if (!appSoundVoice) return;
  appSoundVoice->SetClip(LoadAudioClip(audioClipName_));
  appSoundVoice->PlayOneShot(m_voiceVolume);
}

void AppSoundManager::VoiceStop() {
  if (appSoundVoice) appSoundVoice->Stop();
}

void AppSoundManager::LoadClip(const std::vector<std::string>& paths) {
  for (const auto& path : paths) LoadAudioClip(path);
}

std::shared_ptr<engine::AudioClip> AppSoundManager::LoadAudioClip(std::string_view path) {
  // The map's transparent comparator lets a string_view be looked up without building a string.
  if (auto it = m_clipDic.find(path); it != m_clipDic.end()) return it->second;
  auto clip = AppResourceManager::LoadAudioClip<engine::AudioClip>(path);
  // A null clip is stored too, so a missing path is not loaded again.
  m_clipDic.emplace(std::string(path), clip);
  return clip;
}

std::shared_ptr<AppSoundSE> AppSoundManager::SeBaseGet() {
  for (const auto& channel : seList) {
    // An inactive channel is handed out again, so one returned earlier by SePlay may later carry
    // another sound.
    if (!channel->IsActive()) return channel;
  }
  // Reached only when every channel is active; the pool never shrinks here.
  return seList.emplace_back(std::make_shared<AppSoundSE>(*this, true));
}

std::shared_ptr<AppSoundSE> AppSoundManager::SeInit(std::string_view path) {
  auto channel = SeBaseGet();
  channel->SetClip(LoadAudioClip(path));
  channel->Init();
  return channel;
}
