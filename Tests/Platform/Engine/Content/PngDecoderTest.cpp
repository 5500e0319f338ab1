/*
 * Holds a fast PNG decoder to two references: the pixels the test packed into a file itself, and
 * libpng's reading of the same bytes. Encode turns an Encoding into a whole PNG and Rgba gives the
 * picture it must decode to; both take their pixels from Samples, which repeats itself exactly, so
 * they agree. One test walks the pictures in the Content folder and one walks built variants the
 * decoder must accept. The last feeds it files it must decline, and then expects PngFile::Read to
 * end as libpng does.
 */
#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Engine/Content/PngDecoder.h"
#include "Platform/Engine/Content/PngFile.h"
#include "Tests/Support/TempDir.h"

namespace {

using engine::PngDecoder;
using engine::PngFile;

// PNG stores its integers most significant byte first. Each cast keeps the low byte of its shift,
// so 1000 becomes the bytes 0, 0, 3, 232.
std::string BigEndian(uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The length counts the body alone, while the CRC covers type and body. Length, type and CRC add
// 12 bytes, so an empty body gives a chunk of 12.
std::string Chunk(const std::string& type, const std::string& body) {
  const std::string typed = type + body;
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
  return BigEndian(static_cast<uint32_t>(body.size())) + typed + BigEndian(static_cast<uint32_t>(crc));
}

// A PNG written by hand, so that every row filter and chunk layout can be chosen.
struct Encoding {
  // The case with more data than rows writes a header of 5 by 4 by hand, so a change of these
  // defaults must be made there too.
  int width = 5, height = 4;
  int colour = 6;                    // 2 RGB, 6 RGBA, 0 grey
  // The number is written into the file as it is; one outside 0 to 4 makes a file with a bad
  // filter byte.
  std::function<int(int)> filter = [](int) { return 0; };  // of each row
  // Must be at least 1, since Encode divides by it.
  int idatPieces = 1;
  std::string beforeData, afterData;  // extra chunks, whole
  std::vector<uint8_t> samples;       // rows of the colour type's bytes; random when empty
};

int Channels(int colour) { return colour == 6 ? 4 : colour == 2 ? 3 : 1; }

// The seed depends only on size and colour type, so Encode and Rgba, which call this separately,
// get the same bytes. The default 5 by 4 RGBA picture has seed 155 + 28 + 6 = 189 and 80 bytes.
std::vector<uint8_t> Samples(const Encoding& e) {
  if (!e.samples.empty()) return e.samples;
  std::mt19937 random(static_cast<unsigned>(e.width * 31 + e.height * 7 + e.colour));
  std::vector<uint8_t> out(static_cast<size_t>(e.width * e.height * Channels(e.colour)));
  for (auto& v : out) v = static_cast<uint8_t>(random() % 4 == 0 ? random() : 200);  // runs and noise
  return out;
}

// The PNG filters' guess at a byte from its neighbours: a to the left, b above, c above and to the
// left. Sums are made in int, so 200 and 100 average to 150 without wrapping. An unknown filter
// predicts 0, which stores the row unchanged behind its bad filter byte.
int Predict(int filter, int a, int b, int c) {
  switch (filter) {
    case 1: return a;
    case 2: return b;
    case 3: return (a + b) / 2;
    case 4: {
      // Paeth picks the neighbour nearest to a + b - c, and ties go to a, then b, then c. With a =
      // 255, b = 0, c = 128, p is 127 and the distances are 128, 127 and 1, so c is chosen.
      const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
      return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
    }
  }
  return 0;
}

// Filters every row behind its filter byte, compresses all rows as one zlib stream, and only then
// cuts that stream into IDAT chunks.
std::string Encode(const Encoding& e) {
  const int bpp = Channels(e.colour);
  const size_t stride = static_cast<size_t>(e.width * bpp);
  const std::vector<uint8_t> samples = Samples(e);
  std::string raw;
  for (int y = 0; y < e.height; ++y) {
    const int f = e.filter(y);
    raw += static_cast<char>(f);
    const uint8_t* row = samples.data() + stride * static_cast<size_t>(y);
    const uint8_t* above = y > 0 ? row - stride : nullptr;
    for (size_t x = 0; x < stride; ++x) {
      // The left neighbour is the same channel one pixel back, hence bpp bytes and not one.
      // Neighbours outside the picture count as 0. All three are unfiltered samples, because a
      // decoder has already rebuilt them when it reaches this byte.
      const int a = x >= static_cast<size_t>(bpp) ? row[x - bpp] : 0;
      const int b = above ? above[x] : 0;
      const int c = above && x >= static_cast<size_t>(bpp) ? above[x - bpp] : 0;
      // The difference is kept modulo 256: 10 predicted as 200 is stored as 66, and 66 + 200 wraps
      // back to 10.
      raw += static_cast<char>(row[x] - Predict(f, a, b, c));
    }
  }
  // compressBound gives the worst-case size, so the output has room; the string is cut to the real
  // length afterwards.
  std::string packed(compressBound(static_cast<uLong>(raw.size())), '\0');
  uLongf packedSize = packed.size();
  compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
            static_cast<uLong>(raw.size()), 9);
  packed.resize(packedSize);
  std::string header = BigEndian(static_cast<uint32_t>(e.width)) + BigEndian(static_cast<uint32_t>(e.height));
  // Bit depth 8, the colour type, then zeros for compression method, filter method and no
  // interlacing. With width and height the body is 13 bytes.
  header += std::string{8, static_cast<char>(e.colour), 0, 0, 0};
  std::string png = "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + e.beforeData;
  // Rounded up so that no more than idatPieces chunks result: 101 bytes in 5 pieces gives a piece
  // of 21, four full chunks and a last one of 17.
  const size_t piece = (packed.size() + static_cast<size_t>(e.idatPieces) - 1) / static_cast<size_t>(e.idatPieces);
  for (size_t at = 0; at < packed.size(); at += piece) png += Chunk("IDAT", packed.substr(at, piece));
  return png + e.afterData + Chunk("IEND", "");
}

// Straight RGBA of the samples, as every reader gives them.
std::vector<uint8_t> Rgba(const Encoding& e) {
  const std::vector<uint8_t> samples = Samples(e);
  const int bpp = Channels(e.colour);
  std::vector<uint8_t> out;
  for (size_t i = 0; i < samples.size(); i += static_cast<size_t>(bpp)) {
    // Grey is repeated into red, green and blue; colour types without alpha become opaque.
    if (bpp == 1) {
      out.insert(out.end(), {samples[i], samples[i], samples[i], 255});
    } else {
      out.insert(out.end(), samples.begin() + static_cast<long>(i), samples.begin() + static_cast<long>(i) + 3);
      out.push_back(bpp == 4 ? samples[i + 3] : 255);
    }
  }
  return out;
}

// A false result means the decoder declined the file, which is a valid answer and not by itself an
// error.
bool FastDecode(const std::string& png, PngFile::Image& out) {
  return PngDecoder::Decode(reinterpret_cast<const uint8_t*>(png.data()), png.size(), PngFile::kMaxSide, PngFile::kMaxPixels,
                            out.width, out.height, out.rgba);
}

// libpng's own reading, the reference for what a file decodes to.
bool LibpngDecode(const std::string& png, PngFile::Image& out) {
  png_image image;
  // libpng requires the structure zeroed and its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  bool ok = png_image_begin_read_from_memory(&image, png.data(), png.size());
  if (ok) {
    // Set after the header is read, because the first call fills in the file's own format.
    // PNG_IMAGE_SIZE depends on it, so the buffer is sized only now.
    image.format = PNG_FORMAT_RGBA;
    out.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    ok = png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr);
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
  }
  png_image_free(&image);
  return ok;
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(PngDecoderTest, EveryPictureOfTheGameIsDecodedFastToLibpngsPixels) {
  // Counted so that an empty or misplaced Content folder cannot let the test pass without
  // comparing anything.
  int pictures = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(TW_SOURCE_DIR) / "Content")) {
    if (entry.path().extension() != ".png") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string png = ReadBytes(entry.path());
    PngFile::Image fast, reference;
    ASSERT_TRUE(LibpngDecode(png, reference));
    ASSERT_TRUE(FastDecode(png, fast)) << "left to libpng";
    EXPECT_EQ(fast.width, reference.width);
    EXPECT_EQ(fast.height, reference.height);
    // Compared inside EXPECT_TRUE so that a mismatch does not print whole pictures.
    EXPECT_TRUE(fast.rgba == reference.rgba);
    ++pictures;
  }
  EXPECT_GT(pictures, 50);
}

TEST(PngDecoderTest, EveryRowFilterAndChunkLayoutGivesThePixelsWritten) {
  struct Case {
    const char* name;
    Encoding encoding;
  };
  // Starts from the default Encoding, so each case states only what differs.
  auto with = [](std::function<void(Encoding&)> set) {
    Encoding e;
    set(e);
    return e;
  };
  std::vector<Case> cases;
  for (int colour : {2, 6}) {
    for (int width : {1, 2, 7, 33}) {
      for (int filter = 0; filter <= 4; ++filter) {
        cases.push_back({"one filter", with([&](Encoding& e) {
                           e.colour = colour;
                           e.width = width;
                           e.height = 6;
                           // Captured by value, since the function is called after this loop has
                           // ended.
                           e.filter = [filter](int) { return filter; };
                         })});
      }
      cases.push_back({"filters by row", with([&](Encoding& e) {
                         e.colour = colour;
                         e.width = width;
                         e.height = 11;
                         // Gives 0, 3, 1, 4, 2 and repeats, so all five filters occur and each
                         // follows a row filtered differently.
                         e.filter = [](int y) { return (y * 3) % 5; };
                       })});
    }
  }
  // Paeth's three-way choice with ties and wrap-around at both ends of a byte.
  cases.push_back({"paeth extremes", with([](Encoding& e) {
                     e.width = 4;
                     e.height = 4;
                     e.filter = [](int) { return 4; };
                     // 64 bytes are 4 by 4 RGBA pixels. The pattern's period of 3 runs across the
                     // 4 channels, so neighbouring pixels differ in each channel.
                     for (int i = 0; i < 64; ++i) e.samples.push_back(static_cast<uint8_t>(i % 3 == 0 ? 255 : i % 3 == 1 ? 0 : 128));
                   })});
  cases.push_back({"data in several chunks", with([](Encoding& e) {
                     e.width = 40;
                     e.height = 9;
                     e.idatPieces = 5;
                     e.filter = [](int y) { return y % 5; };
                   })});
  cases.push_back({"text, time and sRGB chunks around the data", with([](Encoding& e) {
                     // The length is given because the text holds a zero byte, which would
                     // otherwise end it: 5 + 1 + 6 = 12.
                     e.beforeData = Chunk("sRGB", std::string(1, '\0')) + Chunk("tEXt", std::string("Title\0ojisan", 12));
                     e.afterData = Chunk("tIME", std::string(7, '\1'));
                   })});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " colour " + std::to_string(c.encoding.colour) + " width " +
                 std::to_string(c.encoding.width));
    const std::string png = Encode(c.encoding);
    PngFile::Image fast, reference;
    ASSERT_TRUE(FastDecode(png, fast)) << "left to libpng";
    EXPECT_EQ(fast.width, c.encoding.width);
    EXPECT_EQ(fast.height, c.encoding.height);
    EXPECT_TRUE(fast.rgba == Rgba(c.encoding));
    ASSERT_TRUE(LibpngDecode(png, reference));
    EXPECT_TRUE(fast.rgba == reference.rgba);
  }
}

// What the fast decoder declines, the file reader hands to libpng: the same pixels or the same
// refusal as libpng alone gives.
TEST(PngDecoderTest, FilesItDeclinesReadAsLibpngReadsThem) {
  const std::string clean = Encode(Encoding{});
  auto damaged = [&](size_t at, char value) {
    std::string png = clean;
    png[at] = value;
    return png;
  };
  // The IHDR chunk is 25 bytes, 12 around a body of 13, so the compressed data starts at byte 41.
  const size_t idatBody = 8 + 25 + 8;  // signature, IHDR, then IDAT's length and type
  std::string extraData = clean;
  {
    Encoding longer;
    longer.height = 5;  // one row more than the header says
    const std::string taller = Encode(longer);
    // Keeps the five-row data but swaps in a four-row header. Chunk computes a fresh CRC for it,
    // so the surplus row is the only thing wrong.
    extraData = taller.substr(0, 8) + Chunk("IHDR", BigEndian(5) + BigEndian(4) + std::string{8, 6, 0, 0, 0}) +
                taller.substr(8 + 25);
  }
  // The first four are well-formed files, the others are damaged. Whether libpng accepts each one
  // is not written here; the loop asks it. The last 12 bytes cut from one case are exactly the
  // empty IEND chunk.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"grey", Encode([] { Encoding e; e.colour = 0; return e; }())},
      {"gamma chunk", Encode([] { Encoding e; e.colour = 2; e.beforeData = Chunk("gAMA", BigEndian(100000)); return e; }())},
      {"colour-key transparency", Encode([] { Encoding e; e.colour = 2; e.beforeData = Chunk("tRNS", std::string(6, '\0')); return e; }())},
      {"unknown chunk", Encode([] { Encoding e; e.beforeData = Chunk("prIv", "x"); return e; }())},
      {"bad CRC of the data", damaged(idatBody + 2, static_cast<char>(clean[idatBody + 2] ^ 0x40))},
      {"bad filter byte", [] {
         Encoding e;
         e.filter = [](int y) { return y == 2 ? 5 : 0; };
         return Encode(e);
       }()},
      {"more data than rows", extraData},
      {"cut in the data", clean.substr(0, idatBody + 10)},
      {"no end chunk", clean.substr(0, clean.size() - 12)},
      {"signature only", clean.substr(0, 8)},
  };
  testing_support::TempDir dir;
  for (const auto& [name, png] : cases) {
    SCOPED_TRACE(name);
    PngFile::Image fast;
    EXPECT_FALSE(FastDecode(png, fast));
    const auto file = dir.Path() / "picture.png";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Read opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << png;
    PngFile::Image read, reference;
    std::string error;
    const bool readOk = PngFile::Read(file, read, error);
    // Both must accept or both refuse; pixels are compared only when there are any.
    ASSERT_EQ(readOk, LibpngDecode(png, reference)) << error;
    if (readOk) {
      EXPECT_TRUE(read.rgba == reference.rgba);
    }
  }
}

}  // namespace
