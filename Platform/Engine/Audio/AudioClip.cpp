/*
 * Builds clips from WAV files or from samples made in code; both ways end in FromSamples, which
 * sets the fields together. A file that cannot be opened gives null and an error, while one that
 * does not decode gives an empty clip.
 */
#include "Platform/Engine/Audio/AudioClip.h"

#include <fstream>
#include <iterator>

#include "Platform/Engine/Audio/WavDecoder.h"
#include "Platform/Engine/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file, ContentStore&, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot be opened";
    return nullptr;
  }
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WavDecoder::Sound sound;
  std::string why;
  if (!WavDecoder::Decode(bytes, sound, why)) {
    Log::Error(file.string() + ": does not decode (" + why + "); it plays as silence of length 0");
    return std::make_shared<AudioClip>();
  }
  if (sound.truncated) Log::Warning(file.string() + ": the sound is cut short; playing what is there");
  return FromSamples(std::move(sound.samples), sound.channels, sound.sampleRate);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int channels, int sampleRate) {
  auto clip = std::make_shared<AudioClip>();
  // The clip returned here keeps its zero frames, so Empty is true and Length is 0.
  if (channels < 1 || sampleRate < 1) return clip;
  clip->channels_ = channels;
  clip->sampleRate_ = sampleRate;
  // The division drops an incomplete last frame: 7 stereo samples give 3 frames, and the resize
  // then keeps 6 samples.
  clip->frames_ = samples.size() / static_cast<size_t>(channels);
  samples.resize(clip->frames_ * static_cast<size_t>(channels));
  clip->samples_ = std::move(samples);
  return clip;
}

std::string AudioClip::Name() const {
  const auto& path = Path();
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace engine
