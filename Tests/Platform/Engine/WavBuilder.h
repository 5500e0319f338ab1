/*
 * Collects chunks in a byte buffer and puts the RIFF header in front only when the bytes are asked
 * for, since its size field depends on all of them. Calls chain and chunks appear in call order;
 * nothing checks that the result is a valid sound.
 */
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

// Writes RIFF/WAVE bytes chunk by chunk, so tests can make good sounds and broken ones.
class WavBuilder {
 public:
  WavBuilder& Format(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
    std::vector<uint8_t> f;
    Put16(f, format);
    Put16(f, channels);
    Put32(f, rate);
    // Bytes per second: 44100 Hz mono at 16 bits gives 88200. The next field is the size of one
    // frame, here 2.
    Put32(f, rate * channels * bits / 8);
    Put16(f, static_cast<uint16_t>(channels * bits / 8));
    Put16(f, bits);
    return Chunk("fmt ", f);
  }
  WavBuilder& Chunk(const char* id, const std::vector<uint8_t>& body, uint32_t claimedSize = 0xFFFFFFFF) {
    body_.insert(body_.end(), id, id + 4);
    // The default value stands for the body's true size. Any other value is written as given,
    // which lets a test claim more or less than the chunk holds.
    Put32(body_, claimedSize == 0xFFFFFFFF ? static_cast<uint32_t>(body.size()) : claimedSize);
    body_.insert(body_.end(), body.begin(), body.end());
    // RIFF chunks start at even offsets. The filler byte is not counted in the chunk's size.
    if (body.size() & 1) body_.push_back(0);
    return *this;
  }
  // 16-bit samples from -1..1.
  WavBuilder& Data16(const std::vector<float>& samples) {
    std::vector<uint8_t> d;
    // 1 becomes 32767, -1 becomes -32767 and 0.5 is cut to 16383. Samples must stay within -1..1
    // to fit the 16 bits.
    for (float s : samples) Put16(d, static_cast<uint16_t>(static_cast<int16_t>(s * 32767.0f)));
    return Chunk("data", d);
  }
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    // The size leaves out the first eight bytes but counts the four of "WAVE".
    Put32(out, static_cast<uint32_t>(body_.size() + 4));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), body_.begin(), body_.end());
    return out;
  }
  void Write(const std::filesystem::path& file) const {
    std::filesystem::create_directories(file.parent_path());
    auto bytes = Bytes();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // A mono 16-bit sound of a constant level.
  static WavBuilder Level(uint32_t rate, size_t frames, float level) {
    WavBuilder w;
    w.Format(1, 1, rate, 16).Data16(std::vector<float>(frames, level));
    return w;
  }

  static void Put16(std::vector<uint8_t>& v, uint16_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
  }
  static void Put32(std::vector<uint8_t>& v, uint32_t x) {
    // Low byte first, as RIFF requires, whatever the byte order of the machine.
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
  }

 private:
  std::vector<uint8_t> body_;
};

}  // namespace testing_support
