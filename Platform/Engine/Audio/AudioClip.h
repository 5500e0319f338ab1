#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Content/Asset.h"

namespace engine {

class ContentStore;

// A sound: Content/<path>.wav (see WavDecoder for the encodings read), kept as float samples
// interleaved by channel. Its length comes from the file alone, without any sound device.
// A file that does not decode is reported once and gives a silent clip of length zero.
class AudioClip : public Asset {
 public:
  static constexpr std::string_view kExtension = ".wav";
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, ContentStore& store, std::string& error);
  // A clip made in code; samples interleaved by channel.
  static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int channels, int sampleRate);

  // The last part of the content path ("SE/Tap" is "Tap").
  std::string Name() const;
  float Length() const { return sampleRate_ > 0 ? static_cast<float>(static_cast<double>(frames_) / sampleRate_) : 0.0f; }
  int Channels() const { return channels_; }
  int Frequency() const { return sampleRate_; }
  size_t Frames() const { return frames_; }
  bool Empty() const { return frames_ == 0; }
  // Channel c of frame i; 0 beyond the end.
  float Sample(size_t frame, int channel) const {
    return frame < frames_ ? samples_[frame * static_cast<size_t>(channels_) + static_cast<size_t>(channel)] : 0.0f;
  }

 private:
  std::vector<float> samples_;
  size_t frames_ = 0;
  int channels_ = 1;
  int sampleRate_ = 0;
};

}  // namespace engine
