// Any bytes as a WAV file: it decodes or is refused, and every sample it gives is in -1..1.
#include <cstdlib>
#include <span>
#include <string>

#include "Platform/Engine/Audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::WavDecoder::Sound sound;
  std::string error;
  if (!engine::WavDecoder::Decode(std::span<const uint8_t>(data, size), sound, error)) return 0;
  for (float v : sound.samples) {
    if (!(v >= -1.0f && v <= 1.0f)) std::abort();
  }
  return 0;
}
