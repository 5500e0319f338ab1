/*
 * Plays one clip through an audio source on a child object of the parent component. build makes
 * that object, and until it has run the playing calls do nothing. Play and PlayOneShot hand over
 * to watch, whose routine runs on the parent and checks each frame until the sound has ended.
 */
#include "Application/Scripts/System/App/AppSound/AppSound.h"

#include <string>

#include "Application/Scripts/System/Extension/ObjectTreeExtensions.h"
#include "Platform/Engine/Engine.h"

AppSound::AppSound(engine::Component& parent_, bool isManage_) : m_isManage(isManage_), m_mono(&parent_) {}

void AppSound::build() {
  engine::Component& parent = *m_mono;
  engine::Object* obj = parent.GetEngine().CreateObject(std::string(Name()));
  ObjectTreeExtensions::SetParent(obj, &parent.Owner());
  m_obj = obj;
  m_audio = obj->AddComponent<engine::AudioSource>();
  Init();
}

void AppSound::Play(float volume_) { Play(volume_, nullptr); }

void AppSound::Play(float volume_, std::function<void()> finishDel) {
  if (!m_audio) return;
  if (m_audio->IsPlaying()) m_audio->Stop();
  m_audio->SetVolume(volume_);
  m_audio->Play();
  watch(std::move(finishDel));
}

void AppSound::PlayOneShot(float volume_) { PlayOneShot(volume_, nullptr); }

void AppSound::PlayOneShot(float volume_, std::function<void()> finishDel) {
  if (!m_audio) return;
  if (m_audio->IsPlaying()) m_audio->Stop();
  m_audio->SetVolume(volume_);
  m_audio->PlayOneShot(m_audio->Clip());
  watch(std::move(finishDel));
}

void AppSound::SetVolume(float volume_) {
  if (m_audio) m_audio->SetVolume(volume_);
}

void AppSound::Stop() {
  // Cleared even without an audio source: IsPlaying counts a pause as playing, so a flag left set
  // would keep playCheck waiting.
  m_isPause = false;
  if (!m_audio) return;
  m_audio->Stop();
  m_audio->SetPlayOnAwake(false);
  m_audio->SetLoop(false);
}

bool AppSound::SetClip(std::shared_ptr<engine::AudioClip> clip_) {
  if (!m_audio) return true;
  const auto& old = m_audio->Clip();
  // Worked out before SetClip because clip_ is moved away there. Clips are compared by name, and a
  // null on either side counts as a change.
  const bool same = old && clip_ && old->Name() == clip_->Name();
  m_audio->SetClip(std::move(clip_));
  return !same;
}

void AppSound::Init() {
  if (m_obj) m_obj->SetActive(true);
  if (m_audio) {
    m_audio->SetPlayOnAwake(false);
    m_audio->SetLoop(false);
  }
  m_isPause = false;
}

bool AppSound::IsActive() const { return m_obj && m_obj->ActiveInHierarchy(); }

bool AppSound::IsPlaying() const { return (m_audio && m_audio->IsPlaying()) || m_isPause; }

void AppSound::Pause() {
  if (m_audio) m_audio->Pause();
  m_isPause = true;
}

void AppSound::Resume() {
  if (m_audio) m_audio->UnPause();
  m_isPause = false;
}

void AppSound::Loop(bool loop_) {
  if (m_audio) m_audio->SetLoop(loop_);
}

void AppSound::Pitch(float pitch_) {
  if (m_audio) m_audio->SetPitch(pitch_);
}

void AppSound::watch(std::function<void()> finishDel) {
  // The shared pointer held by the routine keeps this object alive until the watch ends. If the
  // parent is gone, no watch starts and finishDel is dropped.
  if (engine::Component* mono = m_mono.Get()) mono->StartRoutine(playCheck(shared_from_this(), std::move(finishDel)));
}

engine::Routine AppSound::playCheck(std::shared_ptr<AppSound> self, std::function<void()> finishDel) {
  // A looping sound has no end to wait for, so finishDel is not called for it.
  if (self->m_audio && self->m_audio->Loop()) co_return;
  while (self->IsPlaying()) co_await engine::NextFrame{};
  // An unmanaged sound leaves its object active and never calls finishDel.
  if (!self->m_isManage) co_return;
  if (self->m_obj) self->m_obj->SetActive(false);
  if (finishDel) finishDel();
}
