/*
 * Plays one main voice and any number of layered one-shots, each holding its own clip, position
 * and gain. Begin creates a voice and registers the source with AudioSystem, which then calls
 * MixInto and Advance every frame. MixInto only reads the positions and Advance moves them, so
 * playback keeps time even when nothing is mixed. Stop just drops the voices; the system lets go
 * of the source once Advance returns false.
 */
#include "Platform/Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Audio/AudioSystem.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Fields/FieldTraits.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

namespace {

// Frame times summed in floating point fall a hair short of a clip's exact length.
constexpr double kVoiceEndTolerance = 1e-5;

// std::clamp would hand a NaN back unchanged, so it becomes the lower bound: a NaN volume is
// silent.
float Clamp(float v, float lo, float hi) { return std::isnan(v) ? lo : std::clamp(v, lo, hi); }

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  main_.reset();
  if (!HasSound()) paused_ = false;
}

float AudioSource::Volume() const { return Clamp(volume_, 0, 1); }

// Limited on reading, since the field keeps whatever was set. At pitch 0 a voice stands still and
// does not end.
float AudioSource::Pitch() const { return Clamp(pitch_, 0, 3); }

bool AudioSource::Audible() const {
  if (IsActiveAndEnabled()) return true;
  Log::Warning("cannot play a sound on " + Owner().Path() + ": the object is hidden or the source disabled");
  return false;
}

void AudioSource::Begin(std::shared_ptr<AudioClip> clip, float gain, bool main) {
  // Comes before the check for an empty clip, so Play without a usable clip still ends the
  // previous main voice.
  if (main) main_.reset();
  // No clip, or one without sound: nothing plays and IsPlaying says so at once.
  if (!clip || clip->Empty()) return;
  Voice voice{std::move(clip), 0, gain};
  if (main) {
    main_ = std::move(voice);
  } else {
    oneShots_.push_back(std::move(voice));
  }
  // The pause belongs to the whole source, so a new one-shot also resumes the voices that were
  // held.
  paused_ = false;
  GetEngine().Audio().Add(*this);
}

void AudioSource::Play() {
  if (Audible()) Begin(clip_, 1, true);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (Audible()) Begin(std::move(clip), Clamp(volumeScale, 0, 1), false);
}

void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  if (HasSound()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

float AudioSource::Time() const {
  return main_ ? static_cast<float>(main_->frame / main_->clip->Frequency()) : 0.0f;
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::MixInto(std::span<float> stereo, int sampleRate) const {
  if (paused_) return;
  const float volume = Volume();
  auto mix = [&](const Voice& v, bool loops) {
    const AudioClip& clip = *v.clip;
    const double frames = static_cast<double>(clip.Frames());
    // Clip frames per output frame: a 22050 Hz clip on a 44100 Hz output at pitch 1 steps by 0.5,
    // so every second output frame falls halfway between two samples and is interpolated.
    const double step = static_cast<double>(clip.Frequency()) / sampleRate * Pitch();
    const float gain = volume * v.gain;
    const int right = clip.Channels() > 1 ? 1 : 0;
    double at = v.frame;
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
      if (at >= frames) {
        if (!loops) return;
        at = std::fmod(at, frames);
      }
      const size_t i0 = static_cast<size_t>(at);
      // Past the last frame a loop blends into frame 0 to join without a jump; otherwise the last
      // frame is held.
      const size_t i1 = i0 + 1 < clip.Frames() ? i0 + 1 : (loops ? 0 : i0);
      const float f = static_cast<float>(at - static_cast<double>(i0));
      stereo[i] += gain * (clip.Sample(i0, 0) + (clip.Sample(i1, 0) - clip.Sample(i0, 0)) * f);
      stereo[i + 1] += gain * (clip.Sample(i0, right) + (clip.Sample(i1, right) - clip.Sample(i0, right)) * f);
      at += step;
    }
  };
  if (main_) mix(*main_, loop_);
  for (const auto& v : oneShots_) mix(v, false);
}

bool AudioSource::Advance(float seconds) {
  if (!IsAlive()) return false;
  // A paused source with voices stays registered, so UnPause needs no new Add.
  if (paused_) return HasSound();
  const double pitch = Pitch();
  // True when the voice has played to its end.
  auto advance = [&](Voice& v, bool loops) {
    const double frames = static_cast<double>(v.clip->Frames());
    v.frame += static_cast<double>(std::max(0.0f, seconds)) * v.clip->Frequency() * pitch;
    // The tolerance is in seconds, hence the factor: at 44100 Hz a voice ends up to 0.441 frames
    // early.
    if (v.frame < frames - kVoiceEndTolerance * v.clip->Frequency()) return false;
    if (!loops) return true;
    v.frame = std::fmod(v.frame, frames);
    return false;
  };
  if (main_ && advance(*main_, loop_)) main_.reset();
  std::erase_if(oneShots_, [&](Voice& v) { return advance(v, false); });
  if (!HasSound()) paused_ = false;
  return HasSound();
}

void AudioSource::Fields(FieldTable& t) {
  t.Field("clip", &AudioSource::clip_)
      .Field("volume", &AudioSource::volume_)
      .Field("pitch", &AudioSource::pitch_)
      .Field("loop", &AudioSource::loop_)
      .Field("playOnAwake", &AudioSource::playOnAwake_);
}

}  // namespace engine
