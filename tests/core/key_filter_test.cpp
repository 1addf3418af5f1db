/*
 * Tests the numeric key filter, which gives each key code a verdict (Accept, Enter or Refuse)
 * under three variants. Among the tested keys, Plain is the widest, Range refuses the exponent
 * letters E and e, and Digits takes only digits and backspace. typed_text_passes judges a whole
 * pasted text, and the last tests pin the refusal message, key names and the inclusive 0 to 100
 * percent range.
 */
#include "core/key_filter.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using core::Key_Filter;
using core::Key_Verdict;

// One key code and its expected verdict under Plain, Range and Digits respectively.
struct Key_Case {
  int key;
  Key_Verdict plain, range, digits;
};

// "?" covers a value outside the three enumerators.
const char* verdict_name(Key_Verdict verdict) {
  switch (verdict) {
    case Key_Verdict::Accept: return "Accept";
    case Key_Verdict::Enter: return "Enter";
    case Key_Verdict::Refuse: return "Refuse";
  }
  return "?";
}

void PrintTo(const Key_Case& c, std::ostream* os) {
  *os << "key " << c.key << " " << test_names::quoted(std::string(1, static_cast<char>(c.key))) << ": plain "
      << verdict_name(c.plain) << ", range " << verdict_name(c.range) << ", digits " << verdict_name(c.digits);
}

// Named by the key's character, or by its name where it is no letter or digit.
std::string key_text(const Key_Case& c) { return std::string(1, static_cast<char>(c.key)); }

class NumericKeys : public testing::TestWithParam<Key_Case> {};

TEST_P(NumericKeys, EachVariantTakesItsOwnKeys) {
  const auto& c = GetParam();
  EXPECT_EQ(core::numeric_key_verdict(c.key, Key_Filter::Plain), c.plain);
  EXPECT_EQ(core::numeric_key_verdict(c.key, Key_Filter::Range), c.range);
  EXPECT_EQ(core::numeric_key_verdict(c.key, Key_Filter::Digits), c.digits);
}

// One-letter aliases keep each table row short enough to read as a row of three verdicts.
constexpr auto A = Key_Verdict::Accept;
constexpr auto E = Key_Verdict::Enter;
constexpr auto R = Key_Verdict::Refuse;

// Key 8 (backspace) is accepted by every variant. Key 13 (CR) gives Enter for Plain and Range but
// is refused by Digits.
INSTANTIATE_TEST_SUITE_P(Keys, NumericKeys,
                         testing::Values(Key_Case{'5', A, A, A}, Key_Case{'0', A, A, A}, Key_Case{8, A, A, A},
                                         Key_Case{'*', A, A, R}, Key_Case{'-', A, A, R}, Key_Case{'.', A, A, R},
                                         Key_Case{'E', A, R, R}, Key_Case{'e', A, R, R}, Key_Case{13, E, E, R},
                                         Key_Case{',', R, R, R}, Key_Case{'x', R, R, R}, Key_Case{' ', R, R, R},
                                         Key_Case{'+', R, R, R}, Key_Case{'>', R, R, R}),
                         test_names::named_by(key_text));

// A pasted text passes when each of its characters, typed, would be typed in.
struct Text_Case {
  // Used as the test instance name.
  const char* name;
  const char* text;
  bool plain, range, digits;
};

class NumericTexts : public testing::TestWithParam<Text_Case> {};

TEST_P(NumericTexts, PassOnlyWhenEveryCharacterWouldBeTyped) {
  const auto& c = GetParam();
  EXPECT_EQ(core::typed_text_passes(c.text, Key_Filter::Plain), c.plain);
  EXPECT_EQ(core::typed_text_passes(c.text, Key_Filter::Range), c.range);
  EXPECT_EQ(core::typed_text_passes(c.text, Key_Filter::Digits), c.digits);
}

// Backspace and CR are keys the filter handles, yet a text containing them fails, since neither is
// typed in as a character. The empty text passes every variant because it has no character to
// refuse.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumericTexts,
    testing::Values(Text_Case{"Empty", "", true, true, true}, Text_Case{"Count", "12", true, true, true},
                    Text_Case{"Percent", "-2.5", true, true, false},
                    Text_Case{"Exponent", "1.5E-3", true, false, false},
                    Text_Case{"Blank", "1 2", false, false, false},
                    Text_Case{"LineBreak", "1\r\n", false, false, false},
                    Text_Case{"Backspace", "1\b", false, false, false}, Text_Case{"Word", "abc", false, false, false},
                    Text_Case{"Comma", "1,5", false, false, false}, Text_Case{"Micro", "1\xB5", false, false, false}),
    [](const testing::TestParamInfo<Text_Case>& info) { return std::string(info.param.name); });

TEST(NumericKeys, TheRefusalNamesTheKeyAsAPersonReadsItBetweenFourBlanks) {
  // The message is a fixed prefix, four blanks, the key's name, four blanks, and " key was
  // pressed.".
  EXPECT_EQ(core::refused_key_message(','), "Valid # required:    ,    key was pressed.");
  EXPECT_EQ(core::refused_key_message(13), "Valid # required:    Enter    key was pressed.");
  // Codes 1 to 26 read as Ctrl plus the letter at code + 64 (1 gives 'A'), except 9 (Tab). Code 0
  // and codes 28 to 31 use the same + 64 rule (0 gives '@'), 27 is Esc, 127 is Ctrl+Backspace, and
  // printable characters name themselves.
  const std::pair<int, const char*> keys[] = {{1, "Ctrl+A"}, {22, "Ctrl+V"}, {26, "Ctrl+Z"}, {0, "Ctrl+@"},
                                              {9, "Tab"},    {10, "Ctrl+J"}, {27, "Esc"},    {28, "Ctrl+\\"},
                                              {31, "Ctrl+_"}, {127, "Ctrl+Backspace"}, {' ', " "}, {'x', "x"}};
  for (const auto& [key, name] : keys) EXPECT_EQ(core::key_name(key), name) << key;
}

TEST(NumericKeys, TheRangeIsZeroToAHundred) {
  // Both bounds are inclusive, and 100.5 is outside.
  EXPECT_TRUE(core::in_percent_range(0));
  EXPECT_TRUE(core::in_percent_range(100));
  EXPECT_FALSE(core::in_percent_range(100.5));
  EXPECT_FALSE(core::in_percent_range(-1));
}

}  // namespace
