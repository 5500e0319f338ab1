#include "Platform/Engine/Content/PngFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Tests/Support/TempDir.h"

namespace {

using engine::PngFile;

// 5 x 3 texels of distinct colours and alphas, in rows `stride` bytes apart.
std::vector<uint8_t> Texels(size_t stride) {
  std::vector<uint8_t> rgba(stride * 3, 0xEE);  // the padding past each row is never a texel
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      for (int k = 0; k < 4; ++k)
        rgba[static_cast<size_t>(y) * stride + static_cast<size_t>(x) * 4 + static_cast<size_t>(k)] =
            static_cast<uint8_t>(k == 3 ? 40 * x + y : 17 * x + 61 * y + 90 * k);
  return rgba;
}

TEST(PngFile, PicturesReadBackAsWrittenTranslucentOrOpaque) {
  testing_support::TempDir dir;
  std::string error;
  // A translucent picture keeps its alpha; an opaque one reads back opaque.
  PngFile::Image translucent{5, 3, Texels(20)};
  PngFile::Image opaque = translucent;
  for (size_t i = 3; i < opaque.rgba.size(); i += 4) opaque.rgba[i] = 255;
  for (const PngFile::Image* written : {&translucent, &opaque}) {
    ASSERT_TRUE(PngFile::Write(dir.Path() / "a.png", *written, error)) << error;
    PngFile::Image read;
    ASSERT_TRUE(PngFile::Read(dir.Path() / "a.png", read, error)) << error;
    EXPECT_EQ(read.width, 5);
    EXPECT_EQ(read.height, 3);
    EXPECT_EQ(read.rgba, written->rgba);
  }
}

TEST(PngFile, AFrameWrittenOpaqueFromItsRowsLeavesOutAlphaAndPadding) {
  testing_support::TempDir dir;
  std::string error;
  const std::vector<uint8_t> rows = Texels(24);  // a row and a texel's worth of padding
  ASSERT_TRUE(PngFile::WriteOpaque(dir.Path() / "frame.png", rows.data(), 5, 3, 24, error)) << error;
  PngFile::Image read;
  ASSERT_TRUE(PngFile::Read(dir.Path() / "frame.png", read, error)) << error;
  ASSERT_EQ(read.rgba.size(), 5u * 3u * 4u);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      for (int k = 0; k < 4; ++k) {
        const uint8_t expected = k == 3 ? 255 : rows[static_cast<size_t>(y * 24 + x * 4 + k)];
        EXPECT_EQ(read.rgba[static_cast<size_t>((y * 5 + x) * 4 + k)], expected) << x << "," << y << " channel " << k;
      }
    }
  }
  EXPECT_FALSE(PngFile::WriteOpaque(dir.Path() / "short.png", rows.data(), 5, 3, 16, error));  // rows overlap
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "short.png"));
}

}  // namespace
