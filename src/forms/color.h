#pragma once
#include <cstdint>

namespace forms {

struct Color {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

// The 16-colour palette that colour numbers refer to (0 black ... 15 bright white).
Color palette_color(int number);

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kLightGrey{192, 192, 192};
inline constexpr Color kWindowText{0, 0, 0};

}  // namespace forms
