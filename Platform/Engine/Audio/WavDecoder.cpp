/*
 * Walks the chunks of a WAVE file held in memory and converts its samples to floats. The format
 * chunk fixes the encoding, channels, rate and sample width, and must come before the data chunk,
 * where decoding ends. Chunks of other kinds are skipped. Numbers are little-endian and put
 * together byte by byte, so the host's byte order and the alignment of the buffer do not matter.
 */
#include "Platform/Engine/Audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
// This code only says that the real encoding stands further on in the format chunk.
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// A float sample outside -1..1 is clipped as a player would; one that is no number is silence.
float Clipped(double v) { return std::isnan(v) ? 0.0f : static_cast<float>(std::clamp(v, -1.0, 1.0)); }

// Needs a format and bit width that Decode has accepted: any float width but 32 is read as 64
// bits, and any PCM width not listed as 32. The caller must have bits / 8 bytes at p.
float SampleAt(const uint8_t* p, uint16_t format, int bits) {
  if (format == kFormatFloat) {
    if (bits == 32) {
      uint32_t u = U32(p);
      float f;
      std::memcpy(&f, &u, sizeof f);
      return std::isfinite(f) ? Clipped(f) : 0.0f;
    }
    uint64_t u = static_cast<uint64_t>(U32(p)) | (static_cast<uint64_t>(U32(p + 4)) << 32);
    double d;
    std::memcpy(&d, &u, sizeof d);
    return std::isfinite(d) ? Clipped(d) : 0.0f;
  }
  switch (bits) {
    // 8-bit PCM is unsigned with silence at 128: 0 gives -1, 128 gives 0 and 255 about 0.992.
    case 8: return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16: return static_cast<float>(static_cast<int16_t>(U16(p))) / 32768.0f;
    case 24: {
      // The three bytes fill the top of the word so that the shift back down copies the sign: FF
      // FF FF gives -1, not 16777215.
      int32_t v = static_cast<int32_t>((static_cast<uint32_t>(p[0]) << 8) | (static_cast<uint32_t>(p[1]) << 16) |
                                       (static_cast<uint32_t>(p[2]) << 24)) >> 8;
      return static_cast<float>(v) / 8388608.0f;
    }
    default: return static_cast<float>(static_cast<int32_t>(U32(p))) / 2147483648.0f;
  }
}

}  // namespace

// The output is written only once a data chunk is reached after a valid format; on failure it is
// left as it was.
bool WavDecoder::Decode(std::span<const uint8_t> bytes, Sound& out, std::string& error) {
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
    error = "not a RIFF/WAVE file";
    return false;
  }
  bool haveFormat = false;
  uint16_t format = 0;
  int channels = 0, rate = 0, bits = 0, blockAlign = 0;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint8_t* chunk = bytes.data() + at;
    const size_t size = U32(chunk + 4);
    const size_t body = at + 8;
    const size_t available = bytes.size() - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The plain fields take 16 bytes; a longer chunk is accepted.
      if (size < 16 || size > available) {
        error = "the format chunk is cut short";
        return false;
      }
      const uint8_t* f = bytes.data() + body;
      format = U16(f);
      channels = U16(f + 2);
      rate = static_cast<int>(U32(f + 4));
      blockAlign = U16(f + 12);
      bits = U16(f + 14);
      if (format == kFormatExtensible) {
        // The sub-format's first two bytes name the real encoding.
        if (size < 40) {
          error = "the extensible format chunk is cut short";
          return false;
        }
        // The plain 16 bytes are followed by an extension size, the valid bits and a speaker mask
        // (2 + 2 + 4 bytes), which puts the sub-format at 24.
        format = U16(f + 24);
      }
      if (format != kFormatPcm && format != kFormatFloat) {
        error = "encoding " + std::to_string(format) + " is not PCM or float";
        return false;
      }
      const bool bitsOk = format == kFormatPcm ? (bits == 8 || bits == 16 || bits == 24 || bits == 32) : (bits == 32 || bits == 64);
      if (!bitsOk) {
        error = std::to_string(bits) + "-bit samples are not supported";
        return false;
      }
      // A block is one sample for each channel, so 2 channels of 16 bits need 4 bytes. This also
      // keeps the division by blockAlign away from zero. A rate too large for an int turns
      // negative and is refused here.
      if (channels < 1 || channels > kMaxChannels || rate < 1 || rate > 384000 || blockAlign != channels * bits / 8) {
        error = "the format chunk is inconsistent (channels, rate or block size)";
        return false;
      }
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) {
        error = "the data chunk comes before the format chunk";
        return false;
      }
      // A writer that never patched the size leaves it too large: read what is there.
      out.truncated = size > available;
      // Only whole frames count: 10 bytes in blocks of 4 give 2 frames, and the last 2 bytes are
      // not read.
      const size_t frames = std::min(size, available) / static_cast<size_t>(blockAlign);
      out.channels = channels;
      out.sampleRate = rate;
      out.samples.resize(frames * static_cast<size_t>(channels));
      const uint8_t* p = bytes.data() + body;
      const size_t step = static_cast<size_t>(bits / 8);
      for (size_t i = 0; i < out.samples.size(); ++i, p += step) out.samples[i] = SampleAt(p, format, bits);
      return true;
    }
    if (size > available) break;
    // A chunk of 5 bytes takes up 6, so the next header is looked for after the padding byte.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  error = haveFormat ? "no data chunk" : "no format chunk";
  return false;
}

}  // namespace engine
