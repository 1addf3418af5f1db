#pragma once
// A small picture of a bar chart without any toolkit: where no window system
// draws the chart, its copy to the clipboard is still a real PNG picture.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace core {

/// An RGB picture, row by row from the top, three bytes a pixel.
struct Rgb_Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
  std::uint32_t pixel(int x, int y) const;  // 0xRRGGBB
};

/// White ground, a grey zero line, one blue bar per filled slot (empty slots
/// keep their place); bars are scaled to the largest magnitude. Sizes below
/// 8 pixels are raised to 8.
Rgb_Picture Render_Bar_Chart(const std::vector<std::optional<double>>& slots, int width, int height);

/// The picture as PNG bytes (uncompressed deflate blocks).
std::string Encode_Png(const Rgb_Picture& picture);

}  // namespace core
