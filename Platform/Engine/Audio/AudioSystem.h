#pragma once

#include <memory>
#include <vector>

#include "Platform/Engine/Audio/AudioLimiter.h"
#include "Platform/Engine/Audio/AudioOutput.h"
#include "Platform/Engine/Objects/Ref.h"

namespace engine {

class AudioListener;
class AudioSource;

// The sounds that play. In the animation phase of every frame it mixes them to the output,
// if there is one and a listener hears them, through a limiter that keeps their sum below
// full scale, then moves every play on by the frame time, so the headless clock alone
// decides when a sound ends.
class AudioSystem {
 public:
  AudioSystem() = default;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  void SetOutput(std::unique_ptr<AudioOutput> output);
  AudioOutput* Output() const { return output_.get(); }
  bool HasListener() const;
  size_t PlayingCount() const { return sources_.size(); }

  void Advance(float deltaTime);

 private:
  friend class AudioSource;
  friend class AudioListener;

  void Add(AudioSource& source);
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  std::unique_ptr<AudioOutput> output_;
  std::vector<float> mix_;
  AudioLimiter limiter_;
  double carry_ = 0;  // output frames owed by earlier frames' rounding
};

}  // namespace engine
