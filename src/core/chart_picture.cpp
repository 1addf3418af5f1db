/*
 * Draws a bar chart into a plain RGB byte buffer and encodes such a buffer as a PNG file, with no
 * drawing toolkit. Render_Bar_Chart paints with Fill, which writes the same row-major three-byte
 * layout that Rgb_Picture::pixel reads. Encode_Png wraps the rows in stored, uncompressed deflate
 * blocks inside a zlib stream, and Chunk frames each PNG chunk with its length and a CRC-32 from
 * Crc32.
 */
#include "core/chart_picture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace core {

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kAxis = 0x808080;
constexpr std::uint32_t kBar = 0x3050C0;

// Coordinates are clamped to the picture, so a rectangle partly outside draws only its inside
// part. One with x0 >= x1 or y0 >= y1 draws nothing, and the right and bottom edges are exclusive.
void Fill(Rgb_Picture& p, int x0, int y0, int x1, int y1, std::uint32_t rgb) {
  x0 = std::clamp(x0, 0, p.width);
  x1 = std::clamp(x1, 0, p.width);
  y0 = std::clamp(y0, 0, p.height);
  y1 = std::clamp(y1, 0, p.height);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      std::uint8_t* px = &p.pixels[(static_cast<std::size_t>(y) * p.width + x) * 3];
      px[0] = static_cast<std::uint8_t>(rgb >> 16);
      px[1] = static_cast<std::uint8_t>(rgb >> 8);
      px[2] = static_cast<std::uint8_t>(rgb);
    }
}

// This is the CRC-32 that PNG uses, computed over the bytes from offset `from` to the end. Its
// lookup table is built once at compile time.
std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
  static constexpr auto kTable = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i) c = kTable[(c ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void Put32(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((v >> shift) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
  Put32(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers the chunk type and data but not the length just written, so it starts at this
  // offset.
  const std::size_t start = out.size();
  out += type;
  out += data;
  Put32(out, Crc32(out, start));
}
}  // namespace

// Precondition: x must lie in [0, width) and y in [0, height).
std::uint32_t Rgb_Picture::pixel(int x, int y) const {
  const std::uint8_t* px = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
  return static_cast<std::uint32_t>(px[0]) << 16 | static_cast<std::uint32_t>(px[1]) << 8 | px[2];
}

Rgb_Picture Render_Bar_Chart(const std::vector<std::optional<double>>& slots, int width, int height) {
  Rgb_Picture p;
  p.width = std::max(width, 8);
  p.height = std::max(height, 8);
  p.pixels.assign(static_cast<std::size_t>(p.width) * p.height * 3, 0);
  Fill(p, 0, 0, p.width, p.height, kWhite);

  // Both start at zero, so zero always lies within the scale: all-positive data keeps bottom 0 and
  // all-negative data keeps top 0. Empty and non-finite slots are skipped.
  double top = 0, bottom = 0;
  for (const auto& v : slots)
    if (v && std::isfinite(*v)) {
      top = std::max(top, *v);
      bottom = std::min(bottom, *v);
    }
  const int margin = 4;
  const int plot = p.height - 2 * margin;
  const double span = top - bottom;
  // Example: height 100 gives plot 92, and values 10 and -5 give span 15 and zero = 4 +
  // lround(10/15*92) = 65. With no usable value, or only zeros, the line sits margin pixels above
  // the bottom.
  const int zero = span > 0 ? margin + static_cast<int>(std::lround(top / span * plot)) : p.height - margin;
  Fill(p, margin, zero, p.width - margin, zero + 1, kAxis);
  if (slots.empty() || span <= 0) return p;

  // Each slot gets an equal column, and its bar covers the middle half of it. Width 100 with four
  // slots gives step 23, so slot 0 spans x 9 up to 21.
  const double step = static_cast<double>(p.width - 2 * margin) / static_cast<double>(slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i] || !std::isfinite(*slots[i])) continue;
    const int x0 = margin + static_cast<int>(step * static_cast<double>(i) + step / 4);
    const int x1 = margin + static_cast<int>(step * static_cast<double>(i + 1) - step / 4);
    const int y = margin + static_cast<int>(std::lround((top - *slots[i]) / span * plot));
    // Bars grow from the zero line: value 10 above fills rows 4 to 64, and value -5 reaches y =
    // 96. The max keeps a bar at least one pixel wide when columns are narrower than that.
    Fill(p, x0, std::min(y, zero), std::max(x1, x0 + 1), std::max(y, zero), kBar);
  }
  return p;
}

std::string Encode_Png(const Rgb_Picture& picture) {
  std::string out = "\x89PNG\r\n\x1a\n";
  std::string header;
  Put32(header, static_cast<std::uint32_t>(picture.width));
  Put32(header, static_cast<std::uint32_t>(picture.height));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
  Chunk(out, "IHDR", header);

  // Each row starts with filter type 0.
  std::string raw;
  const std::size_t row = static_cast<std::size_t>(picture.width) * 3;
  for (int y = 0; y < picture.height; ++y) {
    raw += '\0';
    raw.append(reinterpret_cast<const char*>(&picture.pixels[y * row]), row);
  }
  // This is the zlib header, followed by stored blocks of at most 65535 bytes. Each block holds a
  // final-block flag, its length little-endian and that length's ones' complement. The `at == 0`
  // test and the break emit a single empty final block when raw is empty.
  std::string z = "\x78\x01";
  for (std::size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const std::size_t len = std::min<std::size_t>(65535, raw.size() - at);
    z += static_cast<char>(at + len >= raw.size() ? 1 : 0);
    z += static_cast<char>(len & 0xFF);
    z += static_cast<char>(len >> 8);
    z += static_cast<char>(~len & 0xFF);
    z += static_cast<char>((~len >> 8) & 0xFF);
    z.append(raw, at, len);
    if (raw.empty()) break;
  }
  // The Adler-32 of the uncompressed rows, appended big-endian, closes the zlib stream.
  std::uint32_t a = 1, b = 0;
  for (unsigned char c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Put32(z, b << 16 | a);
  Chunk(out, "IDAT", z);
  Chunk(out, "IEND", "");
  return out;
}

}  // namespace core
