/*
 * Decodes one narrow sort of PNG, 8-bit RGB or RGBA without interlacing, into RGBA bytes, and
 * declines the rest by returning false. Decode walks the chunks, checking each CRC and gathering
 * the image data, then inflates it into one buffer where a filter byte leads each row. Unfilter
 * restores the rows in place from top to bottom, since a row may need the finished one above it,
 * and each is then written out at four bytes a pixel. The outputs are set only at the very end, so
 * a refusal leaves them as they were.
 */
#include "Platform/Engine/Content/PngDecoder.h"

#include <libdeflate.h>

#include <cstring>
#include <memory>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t BigEndian(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

// Chunks that change nothing in straight 8-bit RGBA output; any other is left to libpng.
bool Harmless(std::string_view type) {
  // A chunk like tRNS is not listed because it would add transparency to an RGB picture.
  for (std::string_view kind : {"bKGD", "pHYs", "tEXt", "zTXt", "iTXt", "tIME", "sRGB"}) {
    if (type == kind) return true;
  }
  return false;
}

struct DecompressorDeleter {
  void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};

#if defined(__SSE2__)
template <int Bpp>
__m128i LoadPixel(const uint8_t* p) {
  // Copies just Bpp bytes, so a 3-byte pixel at the end of a row does not read past it; the spare
  // byte stays zero.
  uint32_t v = 0;
  std::memcpy(&v, p, Bpp);
  return _mm_cvtsi32_si128(static_cast<int>(v));
}

template <int Bpp>
void StorePixel(uint8_t* p, __m128i v) {
  const uint32_t bits = static_cast<uint32_t>(_mm_cvtsi128_si32(v));
  // Writing a fourth byte for RGB would spoil the next pixel's filtered red before it is read.
  std::memcpy(p, &bits, Bpp);
}

// SSE2 has no 16-bit absolute value, so this takes the larger of v and -v.
__m128i Abs16(__m128i v) { return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v)); }
#endif

// Undoes one row's filter. `row` holds the filtered bytes and receives the pixels (in place);
// `above` is the row above, already undone (zeros for the first). Bpp is 3 or 4.
template <int Bpp>
bool Unfilter(uint8_t filter, uint8_t* row, const uint8_t* above, size_t stride) {
  constexpr size_t step = Bpp;
  switch (filter) {
    case 0:
      return true;
    case 2: {
      // This filter looks only at the row above, so 16 bytes can be undone at once whatever the
      // pixel size; the plain loop does the rest.
      size_t x = 0;
#if defined(__SSE2__)
      for (; x + 16 <= stride; x += 16) {
        const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x)),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + x)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), sum);
      }
#endif
      for (; x < stride; ++x) row[x] = static_cast<uint8_t>(row[x] + above[x]);
      return true;
    }
#if defined(__SSE2__)
    // One pixel at a time (each needs the one to its left), its channels side by side.
    case 1: {
      __m128i left = _mm_setzero_si128();
      for (size_t x = 0; x < stride; x += step) {
        left = _mm_add_epi8(LoadPixel<Bpp>(row + x), left);
        StorePixel<Bpp>(row + x, left);
      }
      return true;
    }
    case 3: {
      // For left 3 and up 4 the rounding average gives 4 and the differing low bit gives 1, so the
      // mean is 3.
      const __m128i one = _mm_set1_epi8(1);
      __m128i left = _mm_setzero_si128();
      for (size_t x = 0; x < stride; x += step) {
        const __m128i up = LoadPixel<Bpp>(above + x);
        // The rounded-up average less the carried half: (left + up) / 2 rounded down.
        const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(left, up), _mm_and_si128(_mm_xor_si128(left, up), one));
        left = _mm_add_epi8(LoadPixel<Bpp>(row + x), mean);
        StorePixel<Bpp>(row + x, left);
      }
      return true;
    }
    // Predicts from whichever of left (a), above (b) and above-left (c) is nearest to a + b - c.
    // With a = 10, b = 20, c = 12 the target is 18 and the distances are 8, 2 and 6, so b is used.
    case 4: {
      const __m128i zero = _mm_setzero_si128();
      __m128i a = zero, c = zero;  // left and above-left, 16 bits a channel
      for (size_t x = 0; x < stride; x += step) {
        const __m128i b = _mm_unpacklo_epi8(LoadPixel<Bpp>(above + x), zero);
        // The target less a is b - c, and less b is a - c, so the target itself is never computed.
        // Differences can be negative or exceed a byte, hence 16 bits a channel.
        const __m128i pa = Abs16(_mm_sub_epi16(b, c));
        const __m128i pb = Abs16(_mm_sub_epi16(a, c));
        const __m128i pc = Abs16(_mm_add_epi16(_mm_sub_epi16(b, c), _mm_sub_epi16(a, c)));
        // a where pa is the least, else b where pb <= pc, else c.
        const __m128i takeA = _mm_cmpeq_epi16(_mm_cmpgt_epi16(pa, _mm_min_epi16(pb, pc)), zero);
        const __m128i takeB = _mm_cmpeq_epi16(_mm_cmpgt_epi16(pb, pc), zero);
        const __m128i bOrC = _mm_or_si128(_mm_and_si128(takeB, b), _mm_andnot_si128(takeB, c));
        const __m128i predictor = _mm_or_si128(_mm_and_si128(takeA, a), _mm_andnot_si128(takeA, bOrC));
        // Each predictor channel is one of three byte values, so packing back to 8 bits loses
        // nothing; the sum wraps at 256 as the filter requires.
        const __m128i pixel = _mm_add_epi8(LoadPixel<Bpp>(row + x), _mm_packus_epi16(predictor, predictor));
        StorePixel<Bpp>(row + x, pixel);
        a = _mm_unpacklo_epi8(pixel, zero);
        c = b;
      }
      return true;
    }
#else
    case 1:
      // The first pixel has no left neighbour, which counts as zero, so it is already right.
      for (size_t x = step; x < stride; ++x) row[x] = static_cast<uint8_t>(row[x] + row[x - step]);
      return true;
    case 3:
      for (size_t x = 0; x < stride; ++x) {
        const int left = x >= step ? row[x - step] : 0;
        row[x] = static_cast<uint8_t>(row[x] + ((left + above[x]) >> 1));
      }
      return true;
    case 4:
      for (size_t x = 0; x < stride; ++x) {
        const int a = x >= step ? row[x - step] : 0, b = above[x], c = x >= step ? above[x - step] : 0;
        const int pa = b > c ? b - c : c - b, pb = a > c ? a - c : c - a, pc = a + b - 2 * c < 0 ? 2 * c - a - b : a + b - 2 * c;
        // The order of the tests settles ties: left first, then above, then above-left.
        row[x] = static_cast<uint8_t>(row[x] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
      }
      return true;
#endif
  }
  // Filter numbers beyond 4 do not exist, and the picture is declined.
  return false;
}

}  // namespace

bool PngDecoder::Decode(const uint8_t* data, size_t size, int maxSide, uint64_t maxPixels, int& width, int& height,
                        std::vector<uint8_t>& rgba) {
  // The signature takes 8 bytes and the header chunk 25: length 4, type 4, body 13 and CRC 4.
  if (size < 8 + 25 || std::memcmp(data, kSignature, 8) != 0) return false;
  uint32_t w = 0, h = 0;
  int bpp = 0;
  // The image data, in place when it is one chunk (as the game's art is), else joined here.
  const uint8_t* compressed = nullptr;
  size_t compressedSize = 0;
  std::vector<uint8_t> joined;
  bool idatDone = false, ended = false;
  for (size_t at = 8; at + 12 <= size && !ended;) {
    const uint32_t length = BigEndian(data + at);
    // The loop condition guarantees 12 bytes from here, so the subtraction cannot wrap below zero.
    if (length > 0x7fffffffu || length > size - at - 12) return false;
    const uint8_t* type = data + at + 4;
    const uint8_t* body = data + at + 8;
    // The CRC covers the type and the body but not the length field, hence the 4 extra bytes.
    if (libdeflate_crc32(0, type, length + 4) != BigEndian(body + length)) return false;
    const std::string_view kind(reinterpret_cast<const char*>(type), 4);
    const bool first = at == 8;
    // The header must be the first chunk and may not come again, so the size is known before any
    // image data.
    if (first != (kind == "IHDR")) return false;
    if (kind == "IHDR") {
      if (length != 13) return false;
      w = BigEndian(body);
      h = BigEndian(body + 4);
      const uint8_t depth = body[8], colour = body[9];
      if (depth != 8 || (colour != 2 && colour != 6) || body[10] != 0 || body[11] != 0 || body[12] != 0) return false;
      // Limits are checked before anything is allocated from these sizes, with the product in 64
      // bits so that it cannot overflow.
      if (w == 0 || h == 0 || w > static_cast<uint32_t>(maxSide) || h > static_cast<uint32_t>(maxSide) ||
          uint64_t{w} * h > maxPixels) {
        return false;
      }
      bpp = colour == 6 ? 4 : 3;
    } else if (kind == "IDAT") {
      if (idatDone) return false;  // image data in two runs
      if (!compressed && joined.empty()) {
        compressed = body;
        compressedSize = length;
      } else {
        // A second data chunk ends the in-place reading: the first is copied, then this and later
        // ones are added behind it.
        if (joined.empty()) joined.assign(compressed, compressed + compressedSize);
        joined.insert(joined.end(), body, body + length);
      }
    } else if (kind == "IEND") {
      ended = true;
    } else if (Harmless(kind)) {
      // Another chunk after image data closes the run; more image data after it is refused.
      if (compressed) idatDone = true;
    } else {
      return false;
    }
    at += 12 + size_t{length};
  }
  if (!ended || !compressed) return false;
  if (!joined.empty()) {
    compressed = joined.data();
    compressedSize = joined.size();
  }

  const size_t stride = size_t{w} * static_cast<size_t>(bpp);
  // Not cleared first: inflating fills every byte or the file is declined.
  const size_t rowsSize = (stride + 1) * h;
  std::unique_ptr<uint8_t[]> rows(new uint8_t[rowsSize]);
  std::unique_ptr<libdeflate_decompressor, DecompressorDeleter> inflater(libdeflate_alloc_decompressor());
  if (!inflater) return false;
  size_t used = 0, produced = 0;
  // Both counts must match exactly, so a stream with bytes left over or too few rows is declined.
  if (libdeflate_zlib_decompress_ex(inflater.get(), compressed, compressedSize, rows.get(), rowsSize, &used,
                                    &produced) != LIBDEFLATE_SUCCESS ||
      used != compressedSize || produced != rowsSize) {
    return false;
  }

  // Stands in for the row above the first one.
  std::vector<uint8_t> zeros(stride, 0);
  std::vector<uint8_t> out(size_t{w} * h * 4);
  const uint8_t* above = zeros.data();
  for (size_t y = 0; y < h; ++y) {
    uint8_t* row = rows.get() + y * (stride + 1);
    if (!(bpp == 4 ? Unfilter<4>(row[0], row + 1, above, stride) : Unfilter<3>(row[0], row + 1, above, stride))) {
      return false;
    }
    uint8_t* pixels = out.data() + y * size_t{w} * 4;
    if (bpp == 4) {
      std::memcpy(pixels, row + 1, stride);
    } else {
      // Four bytes at a time, the fourth (the next pixel's red) overwritten by the alpha;
      // the last pixel has no next one to read.
      const uint8_t* rgb = row + 1;
      for (size_t x = 0; x + 1 < w; ++x) {
        uint32_t v;
        std::memcpy(&v, rgb + 3 * x, 4);
        std::memcpy(pixels + 4 * x, &v, 4);
        pixels[4 * x + 3] = 0xff;
      }
      // A picture one pixel wide skips the loop and is written by this copy alone.
      std::memcpy(pixels + 4 * (w - 1), rgb + 3 * (w - 1), 3);
      pixels[4 * (w - 1) + 3] = 0xff;
    }
    // Points past the filter byte at pixels already restored, which the next row's filter relies
    // on.
    above = row + 1;
  }
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  rgba = std::move(out);
  return true;
}

}  // namespace engine
