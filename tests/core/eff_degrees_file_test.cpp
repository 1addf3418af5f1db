/*
 * Checks the fixed line layout that Eff_Degrees_Lines writes from an Eff_Degrees_Data and that
 * Read_Eff_Degrees_Lines parses back. sample() fills every field with a text naming its own place,
 * so a value written to the wrong line shows which field moved. The tests cover positions, an
 * empty state, a round trip through the reader and refusal of input shorter than the layout.
 */
#include "core/eff_degrees_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

core::Eff_Degrees_Data sample() {
  core::Eff_Degrees_Data d;
  d.path = "/data/run.deg";
  d.choice_code = "B";
  d.format_code = "N1";
  d.rel_option_code = "H";
  d.percent = "33";
  d.computed = "12.346";
  for (int r = 0; r < 20; ++r) {
    d.rel[r] = {"p" + std::to_string(r + 1), "d" + std::to_string(r + 1)};
    for (int c = 0; c < 5; ++c) {
      d.type_a[r][c] = "a" + std::to_string(r + 1) + "." + std::to_string(c + 1);
      d.type_b[r][c] = "b" + std::to_string(r + 1) + "." + std::to_string(c + 1);
    }
  }
  d.combined = "1.3";
  return d;
}

// Line numbers counted from 1, as the file's readers count them.
TEST(EffDegreesFile, EveryValueOnItsLine) {
  const std::vector<std::string> lines = core::Eff_Degrees_Lines(sample());
  ASSERT_EQ(lines.size(), 248u);
  auto line = [&](int n) { return lines[static_cast<std::size_t>(n - 1)]; };
  EXPECT_EQ(line(1), "Welch-Satterthwaite Method");
  EXPECT_EQ(line(2), "/data/run.deg");
  EXPECT_EQ(line(3), "B");
  EXPECT_EQ(line(4), "N1");
  EXPECT_EQ(line(5), "H");
  EXPECT_EQ(line(6), "33");
  EXPECT_EQ(line(7), "12.346");
  for (int r = 1; r <= 20; ++r) {
    EXPECT_EQ(line(6 + 2 * r), "p" + std::to_string(r));
    EXPECT_EQ(line(7 + 2 * r), "d" + std::to_string(r));
    for (int c = 1; c <= 5; ++c) {
      EXPECT_EQ(line(42 + 5 * r + c), "a" + std::to_string(r) + "." + std::to_string(c));
      EXPECT_EQ(line(142 + 5 * r + c), "b" + std::to_string(r) + "." + std::to_string(c));
    }
  }
  EXPECT_EQ(line(248), "1.3");
}

TEST(EffDegreesFile, EmptyStateStillWritesEveryLine) {
  const std::vector<std::string> lines = core::Eff_Degrees_Lines({});
  ASSERT_EQ(lines.size(), 248u);
  // Index 0 is skipped: the title is written even when the data is empty.
  for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_TRUE(lines[i].empty()) << i;
}

TEST(EffDegreesFile, ReadsBackWhatItWrites) {
  std::vector<std::string> lines = core::Eff_Degrees_Lines(sample());
  lines[0] = "any title";  // the first line is not looked at
  lines.push_back("beyond the layout");
  const auto back = core::Read_Eff_Degrees_Lines(lines);
  ASSERT_TRUE(back.has_value());
  lines.pop_back();
  lines[0] = "Welch-Satterthwaite Method";
  EXPECT_EQ(core::Eff_Degrees_Lines(*back), lines);
}

TEST(EffDegreesFile, ShortFileIsRefused) {
  std::vector<std::string> lines = core::Eff_Degrees_Lines(sample());
  // 247 lines, one short of the layout.
  lines.pop_back();
  EXPECT_FALSE(core::Read_Eff_Degrees_Lines(lines).has_value());
  EXPECT_FALSE(core::Read_Eff_Degrees_Lines({}).has_value());
}

}  // namespace
