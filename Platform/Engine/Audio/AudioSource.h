#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Objects/Component.h"

namespace engine {

class FieldTable;

// Plays audio clips on its object. Fields: "clip" (a content path under Audio/), "volume"
// (0..1), "pitch" (playback speed, >= 0), "loop", "playOnAwake" (play when shown).
// Play restarts the clip; PlayOneShot layers a clip over whatever plays, without looping.
// IsPlaying is true at once after a play of a clip with sound, and false from the animation
// phase in which the last sound reached its end. Hiding the object or disabling the source
// stops everything; a play while hidden is refused.
class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  static void Fields(FieldTable& t);

  const std::shared_ptr<AudioClip>& Clip() const { return clip_; }
  // Stops the clip started with Play; one-shots go on.
  void SetClip(std::shared_ptr<AudioClip> clip);
  float Volume() const;
  void SetVolume(float volume) { volume_ = volume; }
  float Pitch() const;
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

  void Play();
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  void Stop();
  void Pause();
  void UnPause();

  bool IsPlaying() const { return !paused_ && HasSound(); }
  bool IsPaused() const { return paused_; }
  // Seconds into the clip started with Play.
  float Time() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double frame = 0;  // position in the clip's own frames
    float gain = 1;
  };

  bool HasSound() const { return main_.has_value() || !oneShots_.empty(); }
  bool Audible() const;
  void Begin(std::shared_ptr<AudioClip> clip, float gain, bool main);
  // Adds this frame's sound to the stereo mix without moving the play positions.
  void MixInto(std::span<float> stereo, int sampleRate) const;
  // Moves the play positions on by the frame time; false once nothing plays.
  bool Advance(float seconds);

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
  bool paused_ = false;
};

}  // namespace engine
