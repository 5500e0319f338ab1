/*
 * Keeps the playing sources and the listeners, and once a frame turns them into output sound.
 * Advance mixes first and moves the play positions afterwards, so a new sound is heard from its
 * first frame. Sources whose own Advance returns false leave the list there.
 */
#include "Platform/Engine/Audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/Audio/AudioListener.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Objects/Object.h"

namespace engine {

namespace {
// After a stall, mix no more than this much at once rather than queue seconds of sound.
constexpr double kMaxMixSeconds = 0.25;
}  // namespace

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) {
  output_ = std::move(output);
  // The remainder counts frames at the old output's rate.
  carry_ = 0;
}

bool AudioSystem::HasListener() const {
  return std::any_of(listeners_.begin(), listeners_.end(), [](const auto& l) { return static_cast<bool>(l); });
}

void AudioSystem::Add(AudioSource& source) {
  // A source listed twice would be mixed twice and run at double speed.
  for (const auto& s : sources_) {
    if (s.Get() == &source) return;
  }
  sources_.emplace_back(&source);
}

void AudioSystem::AddListener(AudioListener& listener) {
  std::erase_if(listeners_, [](const auto& l) { return !l; });
  listeners_.emplace_back(&listener);
  if (listeners_.size() == 2) {
    Log::Warning("more than one audio listener (" + listeners_[0]->Owner().Path() + ", " + listener.Owner().Path() +
                 "); the game keeps one");
  }
}

void AudioSystem::RemoveListener(AudioListener& listener) {
  std::erase_if(listeners_, [&](const auto& l) { return !l || l.Get() == &listener; });
}

void AudioSystem::Advance(float deltaTime) {
  std::erase_if(sources_, [](const auto& s) { return !s; });
  if (output_) {
    const int rate = output_->SampleRate();
    carry_ += std::max(0.0, static_cast<double>(deltaTime)) * rate;
    double frames = std::floor(carry_);
    // At 44100 Hz a frame of 0.0167 s owes 736.47 frames: 736 are mixed and 0.47 waits for the
    // next call. Frames cut by the limit below are dropped, not carried.
    carry_ -= frames;
    if (frames > kMaxMixSeconds * rate) frames = std::floor(kMaxMixSeconds * rate);
    mix_.assign(static_cast<size_t>(frames) * 2, 0.0f);
    if (HasListener()) {
      for (const auto& s : sources_) s->MixInto(mix_, rate);
      // A NaN or an infinity passes the limiter; neither may reach the device.
      for (float& v : mix_) v = std::isfinite(v) ? v : 0.0f;
      limiter_.Process(mix_, rate);
    }
    // Without a listener the zeroed buffer is still submitted, so the output receives silence for
    // that time.
    if (!mix_.empty()) output_->Submit(mix_);
  }
  std::erase_if(sources_, [&](const auto& s) { return !s || !s->Advance(deltaTime); });
}

}  // namespace engine
