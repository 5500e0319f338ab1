#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// Reads a RIFF/WAVE file: PCM of 8, 16, 24 or 32 bits, or IEEE float of 32 or 64 bits
// (plain or extensible format), 1 to 8 channels. Bounds are checked against the bytes given.
class WavDecoder {
 public:
  struct Sound {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;  // interleaved by channel, -1..1
    bool truncated = false;      // the data chunk claims more bytes than the file holds
  };

  // False and a one-line reason when the bytes are not a sound this reads.
  static bool Decode(std::span<const uint8_t> bytes, Sound& out, std::string& error);
};

}  // namespace engine
