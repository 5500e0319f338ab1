/*
 * Checks sound reading at two levels. The WavDecoder tests build WAV files in memory with
 * WavBuilder and the byte helpers here, pass them to Decode and compare the samples, the
 * truncation flag or the error text. The ClipStore tests put files in a temporary folder and load
 * them as AudioClip through a ContentStore, which also covers how a clip is named, shared and
 * reported when it does not decode.
 */
#include "Platform/Engine/Audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "Platform/Engine/Audio/WavDecoder.h"
#include "Platform/Engine/Content/ContentStore.h"
#include "Platform/Engine/LogCapture.h"
#include "Tests/Platform/Engine/WavBuilder.h"
#include "Tests/Support/TempDir.h"

namespace {

using engine::WavDecoder;
using testing_support::WavBuilder;

// Writes each value as its lowest bytesEach bytes, least significant first, as WAV stores samples:
// 0xC00000 with 3 bytes becomes 00 00 C0. Higher bytes are dropped.
std::vector<uint8_t> Raw(std::initializer_list<uint32_t> values, int bytesEach) {
  std::vector<uint8_t> out;
  for (uint32_t v : values) {
    for (int i = 0; i < bytesEach; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  return out;
}

// Builds the 40-byte body of an extensible format chunk. Its tag 0xFFFE says that the real
// encoding stands in the first two bytes of the sub-format: 1 for PCM, 2 for ADPCM.
std::vector<uint8_t> Extensible(uint16_t channels, uint32_t rate, uint16_t bits, uint16_t subFormat) {
  std::vector<uint8_t> f;
  WavBuilder::Put16(f, 0xFFFE);
  WavBuilder::Put16(f, channels);
  WavBuilder::Put32(f, rate);
  WavBuilder::Put32(f, rate * channels * bits / 8);
  WavBuilder::Put16(f, static_cast<uint16_t>(channels * bits / 8));
  WavBuilder::Put16(f, bits);
  WavBuilder::Put16(f, 22);    // extension size
  WavBuilder::Put16(f, bits);  // valid bits
  WavBuilder::Put32(f, 0);     // channel mask
  WavBuilder::Put16(f, subFormat);
  f.resize(40, 0);  // the rest of the sub-format GUID
  return f;
}

TEST(WavDecoder, ReadsEveryEncodingItClaims) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    int channels;
    size_t samples;
    float first;
  };
  const float kHalfFloat = 0.5f;
  // memcpy keeps the float's bit pattern; a cast to an integer would give the value 0.
  uint32_t halfBits;
  std::memcpy(&halfBits, &kHalfFloat, 4);
  // The last two numbers are the count of samples over all channels and the first sample. 8-bit
  // PCM is unsigned around 128, so 192 gives (192 - 128) / 128 = 0.5; the wider PCM is signed, so
  // 0x4000 / 0x8000 is 0.5 too. RIFF pads a chunk of odd length to an even one, hence the
  // three-byte LIST chunk ahead of the data.
  const Case cases[] = {
      {"pcm8", WavBuilder().Format(1, 1, 8000, 8).Chunk("data", {192, 64, 128}).Bytes(), 1, 3, 0.5f},
      {"pcm16 stereo", WavBuilder().Format(1, 2, 44100, 16).Chunk("data", Raw({0x4000, 0xC000}, 2)).Bytes(), 2, 2, 0.5f},
      {"pcm24", WavBuilder().Format(1, 1, 48000, 24).Chunk("data", Raw({0x400000, 0xC00000}, 3)).Bytes(), 1, 2, 0.5f},
      {"pcm32", WavBuilder().Format(1, 1, 48000, 32).Chunk("data", Raw({0x40000000}, 4)).Bytes(), 1, 1, 0.5f},
      {"float32", WavBuilder().Format(3, 1, 48000, 32).Chunk("data", Raw({halfBits}, 4)).Bytes(), 1, 1, 0.5f},
      {"extensible pcm16", WavBuilder().Chunk("fmt ", Extensible(1, 22050, 16, 1)).Chunk("data", Raw({0x4000}, 2)).Bytes(), 1, 1, 0.5f},
      {"odd chunk first", WavBuilder().Format(1, 1, 8000, 8).Chunk("LIST", {1, 2, 3}).Chunk("data", {192}).Bytes(), 1, 1, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WavDecoder::Sound sound;
    std::string error;
    ASSERT_TRUE(WavDecoder::Decode(c.bytes, sound, error)) << error;
    EXPECT_EQ(sound.channels, c.channels);
    EXPECT_EQ(sound.samples.size(), c.samples);
    EXPECT_NEAR(sound.samples.front(), c.first, 1e-6);
    EXPECT_FALSE(sound.truncated);
  }
}

std::vector<uint8_t> Doubles(std::initializer_list<double> values) {
  std::vector<uint8_t> out;
  for (double d : values) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    for (int i = 0; i < 8; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  return out;
}

// Out of range a float sample would be infinite as a float and NaN once mixed.
TEST(WavDecoder, FloatSamplesAreClippedAndNoNumberIsSilence) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const auto bytes = WavBuilder().Format(3, 1, 8000, 64).Chunk("data", Doubles({1e300, -1e300, 0.25, nan, -1.5})).Bytes();
  WavDecoder::Sound sound;
  std::string error;
  ASSERT_TRUE(WavDecoder::Decode(bytes, sound, error)) << error;
  EXPECT_EQ(sound.samples, (std::vector<float>{1, -1, 0.25f, 0, -1}));

  // 1e38 still fits a float, so this tests the clipping of 32-bit samples without any narrowing
  // from double. Decoding into the used sound also shows that the five earlier samples are
  // replaced, not added to.
  const float big = 1e38f;
  uint32_t bigBits;
  std::memcpy(&bigBits, &big, 4);
  ASSERT_TRUE(WavDecoder::Decode(WavBuilder().Format(3, 1, 8000, 32).Chunk("data", Raw({bigBits}, 4)).Bytes(), sound, error));
  EXPECT_EQ(sound.samples, std::vector<float>{1});
}

TEST(WavDecoder, RefusesWhatItCannotRead) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  // The reason is a part of the error text, so the wording around it may change. The format chunk
  // bigger than the file declares 400 bytes but holds 16.
  const Case cases[] = {
      {"empty", {}, "not a RIFF"},
      {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF"},
      {"no chunks", WavBuilder().Bytes(), "no format chunk"},
      {"data first", WavBuilder().Chunk("data", {0, 0}).Format(1, 1, 8000, 16).Bytes(), "before the format"},
      {"format cut short", WavBuilder().Chunk("fmt ", {1, 0, 1, 0}).Bytes(), "cut short"},
      {"format bigger than file", WavBuilder().Chunk("fmt ", std::vector<uint8_t>(16), 400).Bytes(), "cut short"},
      {"adpcm", WavBuilder().Format(2, 1, 8000, 4).Chunk("data", {0}).Bytes(), "not PCM or float"},
      {"12-bit", WavBuilder().Format(1, 1, 8000, 12).Chunk("data", {0}).Bytes(), "12-bit"},
      {"no channels", WavBuilder().Format(1, 0, 8000, 16).Chunk("data", {0}).Bytes(), "inconsistent"},
      {"rate zero", WavBuilder().Format(1, 1, 0, 16).Chunk("data", {0}).Bytes(), "inconsistent"},
      {"extensible adpcm", WavBuilder().Chunk("fmt ", Extensible(1, 8000, 16, 2)).Chunk("data", {0}).Bytes(), "not PCM or float"},
      {"no data", WavBuilder().Format(1, 1, 8000, 16).Bytes(), "no data chunk"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WavDecoder::Sound sound;
    std::string error;
    EXPECT_FALSE(WavDecoder::Decode(c.bytes, sound, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(WavDecoder, ReadsWhatIsThereOfACutShortDataChunk) {
  auto bytes = WavBuilder().Format(1, 1, 8000, 16).Chunk("data", Raw({1, 2, 3}, 2), 1000).Bytes();
  // Three 16-bit samples are 6 bytes under a declared 1000. With 5 bytes left there are two whole
  // samples, and the odd byte is dropped.
  bytes.pop_back();  // half a sample
  WavDecoder::Sound sound;
  std::string error;
  ASSERT_TRUE(WavDecoder::Decode(bytes, sound, error));
  EXPECT_TRUE(sound.truncated);
  EXPECT_EQ(sound.samples.size(), 2u);
}

class ClipStore : public ::testing::Test {
 protected:
  testing_support::TempDir dir;
  engine::ContentStore store{dir.Path()};
};

TEST_F(ClipStore, LengthComesFromTheFileAlone) {
  // The values interleave two channels, so 44100 of them are 22050 frames, and 22050 / 44100 Hz
  // gives 0.5 s.
  WavBuilder().Format(1, 2, 44100, 16).Data16(std::vector<float>(2 * 22050, 0.1f)).Write(dir.Path() / "Audio/SE/Tap.wav");
  auto clip = store.Load<engine::AudioClip>("Audio/SE/Tap");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "Tap");
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  EXPECT_EQ(clip->Frames(), 22050u);
  EXPECT_EQ(clip->Frequency(), 44100);
  EXPECT_EQ(clip->Channels(), 2);
}

TEST_F(ClipStore, AWavThatDoesNotDecodeIsASilentClipOfLengthZeroReportedOnce) {
  std::filesystem::create_directories(dir.Path() / "Audio");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(dir.Path() / "Audio/Broken.wav") << "this is not a sound";
  engine::LogCapture log;
  auto clip = store.Load<engine::AudioClip>("Audio/Broken");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->Empty());
  EXPECT_FLOAT_EQ(clip->Length(), 0.0f);
  // A second load hands back the same clip, and the count of one below shows that it logs no
  // second error.
  EXPECT_EQ(store.Load<engine::AudioClip>("Audio/Broken"), clip);
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Count("Broken.wav: does not decode (not a RIFF/WAVE file)"), 1);
  // A missing file stays none, as for every asset.
  EXPECT_EQ(store.Load<engine::AudioClip>("Audio/Nothing"), nullptr);
}

}  // namespace
