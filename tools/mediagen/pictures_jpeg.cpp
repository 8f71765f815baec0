#include "pictures_jpeg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace mediagen::jpeg {
namespace {

using Block = std::array<double, 64>;
using Table = std::array<int, 64>;

constexpr std::array<int, 64> kZigzag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// The example quantisation tables of the standard, in natural order.
constexpr Table kLumaBase = {16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,
                             14, 13, 16, 24, 40,  57,  69,  56,  14, 17, 22, 29, 51,  87,  80,  62,
                             18, 22, 37, 56, 68,  109, 103, 77,  24, 35, 55, 64, 81,  104, 113, 92,
                             49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
constexpr Table kChromaBase = {17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99,
                               24, 26, 56, 99, 99, 99, 99, 99, 47, 66, 99, 99, 99, 99, 99, 99,
                               99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
                               99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};

// The example Huffman tables of the standard: code counts per length, then values.
struct HuffmanSpec {
  std::array<std::uint8_t, 16> counts;
  const std::uint8_t* values;
  int valueCount;
};

constexpr std::uint8_t kDcValues[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
constexpr std::uint8_t kLumaAcValues[162] = {
    0x01, 0x02, 0x03, 0x00, 0x04, 0x11, 0x05, 0x12, 0x21, 0x31, 0x41, 0x06, 0x13, 0x51, 0x61,
    0x07, 0x22, 0x71, 0x14, 0x32, 0x81, 0x91, 0xa1, 0x08, 0x23, 0x42, 0xb1, 0xc1, 0x15, 0x52,
    0xd1, 0xf0, 0x24, 0x33, 0x62, 0x72, 0x82, 0x09, 0x0a, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x25,
    0x26, 0x27, 0x28, 0x29, 0x2a, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44, 0x45,
    0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63, 0x64,
    0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a, 0x83,
    0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97, 0x98, 0x99,
    0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4, 0xb5, 0xb6,
    0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca, 0xd2, 0xd3,
    0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe1, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7, 0xe8,
    0xe9, 0xea, 0xf1, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};
constexpr std::uint8_t kChromaAcValues[162] = {
    0x00, 0x01, 0x02, 0x03, 0x11, 0x04, 0x05, 0x21, 0x31, 0x06, 0x12, 0x41, 0x51, 0x07, 0x61,
    0x71, 0x13, 0x22, 0x32, 0x81, 0x08, 0x14, 0x42, 0x91, 0xa1, 0xb1, 0xc1, 0x09, 0x23, 0x33,
    0x52, 0xf0, 0x15, 0x62, 0x72, 0xd1, 0x0a, 0x16, 0x24, 0x34, 0xe1, 0x25, 0xf1, 0x17, 0x18,
    0x19, 0x1a, 0x26, 0x27, 0x28, 0x29, 0x2a, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3a, 0x43, 0x44,
    0x45, 0x46, 0x47, 0x48, 0x49, 0x4a, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5a, 0x63,
    0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x6a, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7a,
    0x82, 0x83, 0x84, 0x85, 0x86, 0x87, 0x88, 0x89, 0x8a, 0x92, 0x93, 0x94, 0x95, 0x96, 0x97,
    0x98, 0x99, 0x9a, 0xa2, 0xa3, 0xa4, 0xa5, 0xa6, 0xa7, 0xa8, 0xa9, 0xaa, 0xb2, 0xb3, 0xb4,
    0xb5, 0xb6, 0xb7, 0xb8, 0xb9, 0xba, 0xc2, 0xc3, 0xc4, 0xc5, 0xc6, 0xc7, 0xc8, 0xc9, 0xca,
    0xd2, 0xd3, 0xd4, 0xd5, 0xd6, 0xd7, 0xd8, 0xd9, 0xda, 0xe2, 0xe3, 0xe4, 0xe5, 0xe6, 0xe7,
    0xe8, 0xe9, 0xea, 0xf2, 0xf3, 0xf4, 0xf5, 0xf6, 0xf7, 0xf8, 0xf9, 0xfa};

constexpr HuffmanSpec kLumaDc = {{0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}, kDcValues, 12};
constexpr HuffmanSpec kChromaDc = {{0, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}, kDcValues, 12};
constexpr HuffmanSpec kLumaAc = {
    {0, 2, 1, 3, 3, 2, 4, 3, 5, 5, 4, 4, 0, 0, 1, 0x7d}, kLumaAcValues, 162};
constexpr HuffmanSpec kChromaAc = {
    {0, 2, 1, 2, 4, 4, 3, 4, 7, 5, 4, 4, 0, 1, 2, 0x77}, kChromaAcValues, 162};

// Code and length of every symbol, built canonically from the counts.
struct HuffmanCodes {
  std::array<std::uint16_t, 256> code{};
  std::array<std::uint8_t, 256> length{};
};

HuffmanCodes buildCodes(const HuffmanSpec& spec) {
  HuffmanCodes codes;
  std::uint16_t code = 0;
  int k = 0;
  for (int len = 1; len <= 16; ++len) {
    for (int i = 0; i < spec.counts[static_cast<std::size_t>(len - 1)]; ++i) {
      const std::uint8_t symbol = spec.values[k++];
      codes.code[symbol] = code++;
      codes.length[symbol] = static_cast<std::uint8_t>(len);
    }
    code = static_cast<std::uint16_t>(code << 1);
  }
  return codes;
}

Table scaledTable(const Table& base, int quality) {
  quality = std::clamp(quality, 1, 100);
  const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
  Table table{};
  for (int i = 0; i < 64; ++i)
    table[static_cast<std::size_t>(i)] =
        std::clamp((base[static_cast<std::size_t>(i)] * scale + 50) / 100, 1, 255);
  return table;
}

class BitWriter {
 public:
  explicit BitWriter(QByteArray& out) : out_(out) {}
  void put(std::uint32_t bits, int count) {
    for (int i = count - 1; i >= 0; --i) {
      byte_ = static_cast<std::uint8_t>((byte_ << 1) | ((bits >> i) & 1u));
      if (++filled_ == 8) flushByte();
    }
  }
  void finish() {
    while (filled_ != 0) put(1, 1);  // pad the last byte with ones
  }

 private:
  void flushByte() {
    out_.append(static_cast<char>(byte_));
    if (byte_ == 0xff) out_.append('\0');  // byte stuffing
    byte_ = 0;
    filled_ = 0;
  }
  QByteArray& out_;
  std::uint8_t byte_ = 0;
  int filled_ = 0;
};

// Bits needed for a coefficient's magnitude, and its value bits.
int category(int value) {
  int magnitude = value < 0 ? -value : value;
  int bits = 0;
  while (magnitude != 0) {
    ++bits;
    magnitude >>= 1;
  }
  return bits;
}

std::uint32_t valueBits(int value, int bits) {
  return static_cast<std::uint32_t>(value < 0 ? value + (1 << bits) - 1 : value);
}

// Forward DCT of an 8 x 8 block of level-shifted samples.
Block transform(const Block& samples) {
  static const auto cosines = [] {
    std::array<double, 64> c{};
    for (int u = 0; u < 8; ++u) {
      for (int x = 0; x < 8; ++x) {
        c[static_cast<std::size_t>(u * 8 + x)] =
            std::cos((2 * x + 1) * u * std::numbers::pi / 16.0) *
            (u == 0 ? std::numbers::sqrt2 / 2 : 1.0);
      }
    }
    return c;
  }();
  Block rows{};
  for (int y = 0; y < 8; ++y) {
    for (int u = 0; u < 8; ++u) {
      double sum = 0;
      for (int x = 0; x < 8; ++x)
        sum += samples[static_cast<std::size_t>(y * 8 + x)] *
               cosines[static_cast<std::size_t>(u * 8 + x)];
      rows[static_cast<std::size_t>(y * 8 + u)] = sum / 2;
    }
  }
  Block out{};
  for (int u = 0; u < 8; ++u) {
    for (int v = 0; v < 8; ++v) {
      double sum = 0;
      for (int y = 0; y < 8; ++y)
        sum += rows[static_cast<std::size_t>(y * 8 + u)] *
               cosines[static_cast<std::size_t>(v * 8 + y)];
      out[static_cast<std::size_t>(v * 8 + u)] = sum / 2;
    }
  }
  return out;
}

void encodeBlock(BitWriter& bits, const Block& samples, const Table& quant, int& previousDc,
                 const HuffmanCodes& dc, const HuffmanCodes& ac) {
  const Block coefficients = transform(samples);
  std::array<int, 64> q{};
  for (int i = 0; i < 64; ++i) {
    const std::size_t natural = static_cast<std::size_t>(kZigzag[static_cast<std::size_t>(i)]);
    const double value = coefficients[natural] / quant[natural];
    q[static_cast<std::size_t>(i)] = std::clamp(static_cast<int>(std::lround(value)), -1023, 1023);
  }
  const int diff = q[0] - previousDc;
  previousDc = q[0];
  const int dcBits = category(diff);
  bits.put(dc.code[static_cast<std::size_t>(dcBits)], dc.length[static_cast<std::size_t>(dcBits)]);
  bits.put(valueBits(diff, dcBits), dcBits);
  int run = 0;
  for (int i = 1; i < 64; ++i) {
    const int value = q[static_cast<std::size_t>(i)];
    if (value == 0) {
      ++run;
      continue;
    }
    while (run > 15) {
      bits.put(ac.code[0xf0], ac.length[0xf0]);  // sixteen zeros
      run -= 16;
    }
    const int acBits = category(value);
    const auto symbol = static_cast<std::size_t>((run << 4) | acBits);
    bits.put(ac.code[symbol], ac.length[symbol]);
    bits.put(valueBits(value, acBits), acBits);
    run = 0;
  }
  if (run > 0) bits.put(ac.code[0x00], ac.length[0x00]);  // end of block
}

void putWord(QByteArray& out, int value) {
  out.append(static_cast<char>((value >> 8) & 0xff));
  out.append(static_cast<char>(value & 0xff));
}

void putMarker(QByteArray& out, int marker, int length) {
  out.append(static_cast<char>(0xff));
  out.append(static_cast<char>(marker));
  putWord(out, length);
}

void putHuffmanTable(QByteArray& out, int classAndId, const HuffmanSpec& spec) {
  out.append(static_cast<char>(classAndId));
  for (const auto count : spec.counts) out.append(static_cast<char>(count));
  out.append(reinterpret_cast<const char*>(spec.values), spec.valueCount);
}

}  // namespace

QByteArray encode(const QImage& source, int quality) {
  const QImage image = source.convertToFormat(QImage::Format_RGB32);
  const int width = image.width();
  const int height = image.height();
  const Table luma = scaledTable(kLumaBase, quality);
  const Table chroma = scaledTable(kChromaBase, quality);

  QByteArray out;
  out.append("\xff\xd8", 2);  // start of image
  putMarker(out, 0xe0, 16);   // JFIF header, no thumbnail
  out.append("JFIF\0\x01\x01\x00\x00\x01\x00\x01\x00\x00", 14);
  putMarker(out, 0xdb, 2 + 2 * 65);
  out.append('\0');
  for (int i = 0; i < 64; ++i)
    out.append(
        static_cast<char>(luma[static_cast<std::size_t>(kZigzag[static_cast<std::size_t>(i)])]));
  out.append('\x01');
  for (int i = 0; i < 64; ++i)
    out.append(
        static_cast<char>(chroma[static_cast<std::size_t>(kZigzag[static_cast<std::size_t>(i)])]));
  putMarker(out, 0xc0, 17);  // baseline frame, three components at full resolution
  out.append('\x08');
  putWord(out, height);
  putWord(out, width);
  out.append("\x03\x01\x11\x00\x02\x11\x01\x03\x11\x01", 10);
  putMarker(out, 0xc4, 2 + 4 * 17 + 12 + 162 + 12 + 162);
  putHuffmanTable(out, 0x00, kLumaDc);
  putHuffmanTable(out, 0x10, kLumaAc);
  putHuffmanTable(out, 0x01, kChromaDc);
  putHuffmanTable(out, 0x11, kChromaAc);
  putMarker(out, 0xda, 12);
  out.append("\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00", 10);

  const HuffmanCodes lumaDc = buildCodes(kLumaDc);
  const HuffmanCodes lumaAc = buildCodes(kLumaAc);
  const HuffmanCodes chromaDc = buildCodes(kChromaDc);
  const HuffmanCodes chromaAc = buildCodes(kChromaAc);
  BitWriter bits(out);
  int dcY = 0;
  int dcCb = 0;
  int dcCr = 0;
  for (int by = 0; by < height; by += 8) {
    for (int bx = 0; bx < width; bx += 8) {
      Block y{};
      Block cb{};
      Block cr{};
      for (int j = 0; j < 8; ++j) {
        // Edge pixels repeat into the padding of partial blocks.
        const auto* line =
            reinterpret_cast<const QRgb*>(image.constScanLine(std::min(by + j, height - 1)));
        for (int i = 0; i < 8; ++i) {
          const QRgb rgb = line[std::min(bx + i, width - 1)];
          const double r = qRed(rgb);
          const double g = qGreen(rgb);
          const double b = qBlue(rgb);
          const auto k = static_cast<std::size_t>(j * 8 + i);
          y[k] = 0.299 * r + 0.587 * g + 0.114 * b - 128;
          cb[k] = -0.168736 * r - 0.331264 * g + 0.5 * b;
          cr[k] = 0.5 * r - 0.418688 * g - 0.081312 * b;
        }
      }
      encodeBlock(bits, y, luma, dcY, lumaDc, lumaAc);
      encodeBlock(bits, cb, chroma, dcCb, chromaDc, chromaAc);
      encodeBlock(bits, cr, chroma, dcCr, chromaDc, chromaAc);
    }
  }
  bits.finish();
  out.append("\xff\xd9", 2);  // end of image
  return out;
}

}  // namespace mediagen::jpeg
