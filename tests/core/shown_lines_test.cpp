// Positions in a text against positions in what a box of many lines shows,
// where each line break is one character.
#include "core/shown_lines.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// What the box shows, character by character, and where each text position lands.
struct Reference {
  std::vector<std::size_t> shown_at;  // per text position 0..size
  std::vector<std::size_t> text_at;   // per shown position 0..shown size
};

Reference reference(const std::string& text) {
  Reference r;
  std::size_t shown = 0;
  for (std::size_t i = 0; i < text.size();) {
    r.text_at.push_back(i);
    std::size_t n = 1;
    if ((text[i] == '\r' || text[i] == '\n') && i + 1 < text.size() &&
        ((text[i] == '\r' && text[i + 1] == '\n') || (text[i] == '\n' && text[i + 1] == '\r')))
      n = 2;
    r.shown_at.push_back(shown);
    if (n == 2) r.shown_at.push_back(shown + 1);  // inside the break: after it
    i += n;
    ++shown;
  }
  r.shown_at.push_back(shown);
  r.text_at.push_back(text.size());
  return r;
}

struct Case {
  const char* what;
  const char* text;
  std::size_t position;
  std::size_t shown;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.what << ": position " << c.position << " of " << test_names::quoted(c.text) << " shows at " << c.shown;
}

class ShownOfText : public testing::TestWithParam<Case> {};

TEST_P(ShownOfText, CountsEachLineBreakOnce) {
  const Case& c = GetParam();
  core::Shown_Positions positions;
  EXPECT_EQ(positions.shown_of(c.text, c.position), c.shown);
  EXPECT_EQ(core::shown_length(c.text, 0, c.position), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownOfText,
    testing::Values(Case{"plain", "abc", 2, 2}, Case{"after_cr_lf", "a\r\nb", 3, 2},
                    Case{"inside_cr_lf_shows_after_it", "a\r\nb", 2, 2}, Case{"lf_cr_is_one_break", "a\n\rb", 3, 2},
                    Case{"lf_lf_are_two", "a\n\nb", 3, 3}, Case{"cr_lf_cr_is_two", "\r\n\rx", 3, 2},
                    Case{"lf_cr_lf_pairs_from_the_left", "\n\r\nx", 3, 2}, Case{"past_the_end", "ab", 9, 2}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

TEST(LineSafeStart, StepsBackOverLineBreakCharacters) {
  EXPECT_EQ(core::line_safe_start("ab\r\n\r\ncd", 6), 2u);
  EXPECT_EQ(core::line_safe_start("ab\r\n\r\ncd", 7), 7u);
  EXPECT_EQ(core::line_safe_start("\n\n", 2), 0u);
}

// Any order of questions, near and far, forward and back, on texts full of
// line breaks of every kind, gives what a walk from the start gives.
TEST(ShownPositions, AgreeWithAWalkFromTheStartWhateverWasAskedBefore) {
  std::mt19937 random(7);
  const char alphabet[] = {'a', 'b', '\r', '\n', '\r', '\n'};
  for (int round = 0; round < 200; ++round) {
    std::string text;
    const int size = std::uniform_int_distribution<int>(0, 60)(random);
    for (int i = 0; i < size; ++i) text += alphabet[std::uniform_int_distribution<int>(0, 5)(random)];
    const Reference r = reference(text);
    core::Shown_Positions positions;
    for (int ask = 0; ask < 40; ++ask) {
      // Sometimes with the shown length of the whole text, so the end is a place to start from.
      const std::optional<std::size_t> size =
          random() % 2 ? std::optional<std::size_t>(r.text_at.size() - 1) : std::nullopt;
      if (random() % 2) {
        const std::size_t p = std::uniform_int_distribution<std::size_t>(0, text.size())(random);
        ASSERT_EQ(positions.shown_of(text, p, size), r.shown_at[p]) << "text position " << p << " of " << round;
      } else {
        const std::size_t s = std::uniform_int_distribution<std::size_t>(0, r.text_at.size() + 1)(random);
        const std::size_t expected = s < r.text_at.size() ? r.text_at[s] : text.size();
        ASSERT_EQ(positions.text_of(text, s, size), expected) << "shown position " << s << " of " << round;
      }
    }
  }
}

// An edit after the mark leaves it true; one before it makes it forgotten.
TEST(ShownPositions, KeepTheirMarkOnlyWhileTheTextBeforeItStands) {
  std::string text = "one\r\ntwo\r\nthree\r\nfour";
  core::Shown_Positions positions;
  EXPECT_EQ(positions.shown_of(text, 17), 14u);
  const std::size_t mark = positions.mark().text;
  text.insert(mark + 1, "\r\n");
  positions.text_changed_from(mark + 1);
  EXPECT_EQ(positions.shown_of(text, 19), 16u);
  text.erase(0, 5);
  positions.text_changed_from(0);
  EXPECT_EQ(positions.mark().text, 0u);
  EXPECT_EQ(positions.text_of(text, 4), 5u);
}

// Each line break as one "\n", as the box shows the text.
std::string as_shown(std::string_view text) {
  std::string shown;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = core::break_length(text, i);
    shown += n ? '\n' : text[i];
    i += n ? n : 1;
  }
  return shown;
}

// The box shows the new text when the changed part alone is shown anew.
TEST(ShownDifference, ShowingThePartAloneShowsTheNewText) {
  std::mt19937 random(11);
  const char alphabet[] = {'a', 'b', '\r', '\n'};
  const auto piece = [&](int most) {
    std::string p;
    const int n = std::uniform_int_distribution<int>(0, most)(random);
    for (int i = 0; i < n; ++i) p += alphabet[std::uniform_int_distribution<int>(0, 3)(random)];
    return p;
  };
  for (int round = 0; round < 5000; ++round) {
    const std::string before = piece(12), old_middle = piece(3), new_middle = piece(3), after = piece(12);
    const std::string old_text = before + old_middle + after, new_text = before + new_middle + after;
    const core::Text_Difference d = core::shown_difference(old_text, new_text);
    ASSERT_LE(d.start, d.old_end);
    ASSERT_LE(d.start, d.new_end);
    const std::string shown = as_shown(old_text.substr(0, d.start)) +
                              as_shown(std::string_view(new_text).substr(d.start, d.new_end - d.start)) +
                              as_shown(std::string_view(old_text).substr(d.old_end));
    ASSERT_EQ(shown, as_shown(new_text)) << "round " << round;
    ASSERT_EQ(core::shown_length(old_text, 0, d.start), core::shown_length(new_text, 0, d.start));
  }
}

TEST(ShownDifference, KeepsAKeyInsideALineInsideThatLine) {
  const std::string old_text = "one\r\ntwo\r\nthree";
  const core::Text_Difference typed = core::shown_difference(old_text, "one\r\nxtwo\r\nthree");
  EXPECT_EQ(typed.start, 5u);
  EXPECT_EQ(typed.old_end, 5u);
  EXPECT_EQ(typed.new_end, 6u);
  const core::Text_Difference at_end = core::shown_difference(old_text, "one\r\ntwox\r\nthree");
  EXPECT_EQ(at_end.start, 8u);
  EXPECT_EQ(at_end.old_end, 8u);
  // Enter typed at the end of a line joins the run of breaks after it.
  const core::Text_Difference enter = core::shown_difference(old_text, "one\r\ntwo\r\n\r\nthree");
  EXPECT_EQ(enter.start, 8u);
  EXPECT_EQ(enter.old_end, 10u);
  EXPECT_EQ(enter.new_end, 12u);
}

// Positions found from the end of a long text agree with a walk from its start.
TEST(ShownPositions, FromTheEndAgreeWithAWalkFromTheStart) {
  std::string text;
  for (int i = 0; i < 3000; ++i) text += i % 7 == 0 ? "\r\n" : i % 11 == 0 ? "\n" : "ab";
  const Reference r = reference(text);
  const std::size_t size = r.text_at.size() - 1;
  core::Shown_Positions positions;
  for (std::size_t p : {text.size(), text.size() - 1, text.size() / 2, std::size_t{3}, text.size() - 5})
    EXPECT_EQ(positions.shown_of(text, p, size), r.shown_at[p]) << p;
  for (std::size_t s : {size, size - 1, size / 2, std::size_t{2}, size - 7})
    EXPECT_EQ(positions.text_of(text, s, size), r.text_at[s]) << s;
}

}  // namespace
