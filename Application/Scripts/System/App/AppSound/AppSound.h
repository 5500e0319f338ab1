#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Objects/Component.h"
#include "Platform/Engine/Objects/Object.h"
#include "Platform/Engine/Objects/Ref.h"
#include "Platform/Engine/Objects/Routine.h"

// One sound channel: an object of its own below the owner's object, with one audio source.
// A managed channel is busy (its object active) from Init until its end-watch sees the sound
// end; then it hides its object and runs the finish action. The end-watch runs on the owner
// component, so it lives no longer than the owner. Channels are held by shared pointer so
// that a running end-watch keeps its channel.
class AppSound : public std::enable_shared_from_this<AppSound> {
 public:
  virtual ~AppSound() = default;
  AppSound(const AppSound&) = delete;
  AppSound& operator=(const AppSound&) = delete;

  // The name of the channel's object.
  virtual std::string_view Name() const = 0;
  virtual void Play(float volume_);
  // Plays the current clip from its start; finishDel runs when the sound ends (or is stopped).
  virtual void Play(float volume_, std::function<void()> finishDel);
  virtual void PlayOneShot(float volume_);
  virtual void PlayOneShot(float volume_, std::function<void()> finishDel);
  virtual void SetVolume(float volume_);

  // Silences the source; the channel stays busy until its end-watch notices, a frame later.
  void Stop();
  // False only when the old and the new clip are both there and share a name.
  bool SetClip(std::shared_ptr<engine::AudioClip> clip_);
  void Init();
  bool IsActive() const;
  bool IsPlaying() const;
  void Pause();
  void Resume();
  void Loop(bool loop_);
  void Pitch(float pitch_);

 protected:
  // Each final channel class calls build() in its constructor, where Name is its own.
  AppSound(engine::Component& parent_, bool isManage_);
  void build();

  engine::Ref<engine::AudioSource> m_audio;

 private:
  // Waits while the channel sounds, then frees it and reports the end.
  static engine::Routine playCheck(std::shared_ptr<AppSound> self, std::function<void()> finishDel);
  void watch(std::function<void()> finishDel);

  engine::Ref<engine::Object> m_obj;
  bool m_isPause = false;
  bool m_isManage;
  engine::Ref<engine::Component> m_mono;
};
