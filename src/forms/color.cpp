#include "forms/color.h"

namespace forms {

// Maps colour numbers 0 to 15 to fixed palette entries; any number outside that range gives black.
Color palette_color(int number) {
  static constexpr Color table[16] = {
      {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
      {128, 0, 0},   {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
      {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
      {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
  if (number < 0 || number > 15) return kBlack;
  return table[number];
}

}  // namespace forms
