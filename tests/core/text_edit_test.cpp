/*
 * Checks three text-box edits: replacing a selection under a length limit, trimming the blanks of
 * a pasted insertion, and backspace. The edits return an optional holding the new text and caret,
 * and an empty optional when nothing changes. The tests check that empty case as closely as the
 * text. Each table row is one situation, such as a clamped or negative selection, or a limit that
 * either cuts the insertion or refuses it whole.
 */
#include "core/text_edit.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

namespace {

struct Replace_Case {
  const char* what;
  const char* text;
  int start, length;
  const char* insertion;
  // A limit of 0 puts no bound on the length.
  int max_length;
  const char* result;  // nullptr: nothing changes
  // The caret lands after what was inserted: "ab" put in at 2 of "1234" leaves it at 4.
  int caret;
  // Cut keeps as much of the insertion as fits; Refuse drops the whole edit when the insertion
  // does not fit.
  core::Overflow overflow = core::Overflow::Cut;
};

void PrintTo(const Replace_Case& c, std::ostream* os) {
  *os << c.what << ": " << test_names::quoted(c.insertion) << " over " << c.length << " from " << c.start << " of "
      << test_names::quoted(c.text) << ", at most " << c.max_length
      << (c.overflow == core::Overflow::Refuse ? " or refused" : " or cut");
  if (c.result)
    *os << ", gives " << test_names::quoted(c.result) << " with the caret at " << c.caret;
  else
    *os << ", changes nothing";
}

class ReplaceSelection : public testing::TestWithParam<Replace_Case> {};

TEST_P(ReplaceSelection, TakesThePlaceOfTheSelectionWithinTheLimit) {
  const auto& c = GetParam();
  const auto edited = core::replace_selection(c.text, c.start, c.length, c.insertion, c.max_length, c.overflow);
  // A case with no result expects an empty optional, so neither text nor caret is read.
  if (!c.result) {
    EXPECT_FALSE(edited.has_value());
    return;
  }
  ASSERT_TRUE(edited.has_value());
  EXPECT_EQ(edited->text, c.result);
  EXPECT_EQ(edited->caret, c.caret);
}

// Worked example: in "123456", selecting 3 from 1 leaves 3 characters, so a limit of 6 lets only
// "abc" of "abcdef" in. That gives "1abc56" with the caret at 4. Under Refuse, "3456" put into
// "12" would make 6 characters against a limit of 5, so the edit is refused.
INSTANTIATE_TEST_SUITE_P(
    Edits, ReplaceSelection,
    testing::Values(Replace_Case{"typed at the end", "33", 2, 0, "5", 0, "335", 3},
                    Replace_Case{"typed over the whole text", "33", 0, 2, "5", 0, "5", 1},
                    Replace_Case{"pasted in the middle", "1234", 2, 0, "ab", 0, "12ab34", 4},
                    // The insertion is cut, never the text already there.
                    Replace_Case{"pasted into a limited box", "1234", 0, 0, "abc", 6, "ab1234", 2},
                    Replace_Case{"a selection makes room", "123456", 1, 3, "abcdef", 6, "1abc56", 4},
                    Replace_Case{"a full box takes no key", "123", 3, 0, "4", 3, nullptr, 0},
                    Replace_Case{"deleting needs no room", "123", 0, 1, "", 3, "23", 0},
                    Replace_Case{"a selection past the end is clamped", "12", 5, 9, "x", 0, "12x", 3},
                    Replace_Case{"a negative start is the start", "12", -3, 1, "x", 0, "x2", 1},
                    // A number goes in whole or not at all.
                    Replace_Case{"a number that fits", "12", 2, 0, "345", 5, "12345", 5, core::Overflow::Refuse},
                    Replace_Case{"a number one too long", "", 0, 0, "2.5820E-04", 9, nullptr, 0,
                                 core::Overflow::Refuse},
                    Replace_Case{"a number one too long for the room left", "12", 0, 0, "3456", 5, nullptr, 0,
                                 core::Overflow::Refuse},
                    Replace_Case{"the selection makes room for a number", "123456", 1, 3, "987", 6, "198756", 4,
                                 core::Overflow::Refuse},
                    Replace_Case{"a number without a limit", "1", 1, 0, "2.5820E-04", 0, "12.5820E-04", 11,
                                 core::Overflow::Refuse},
                    Replace_Case{"deleting from a full number box", "123", 0, 1, "", 3, "23", 0,
                                 core::Overflow::Refuse}),
    test_names::named_by(&Replace_Case::what));

// A box whose change trims its text: the blanks of an insertion that would
// stand at an end of the new text go, those that land inside it stay.
struct Trim_Case {
  const char* what;
  const char* text;
  int start, length;
  const char* insertion;
  const char* kept;
};

void PrintTo(const Trim_Case& c, std::ostream* os) {
  *os << c.what << ": " << test_names::quoted(c.insertion) << " over " << c.length << " from " << c.start << " of "
      << test_names::quoted(c.text) << " keeps " << test_names::quoted(c.kept);
}

class TrimmedInsertion : public testing::TestWithParam<Trim_Case> {};

TEST_P(TrimmedInsertion, LosesOnlyTheBlanksAtTheEndsOfTheNewText) {
  const auto& c = GetParam();
  // The blanks given are space, CR and LF, so line breaks are trimmed like spaces.
  EXPECT_EQ(core::trimmed_insertion(c.text, c.start, c.length, c.insertion, " \r\n"), c.kept);
}

// Which blanks go depends on what stands beside the insertion. At the end of "12", " 3 " keeps its
// leading blank. At the start it keeps its trailing one, and in the middle it keeps both.
INSTANTIATE_TEST_SUITE_P(
    Pastes, TrimmedInsertion,
    testing::Values(Trim_Case{"into an empty box", "", 0, 0, "   2.5   ", "2.5"},
                    Trim_Case{"over the whole text", "12", 0, 2, " 3 ", "3"},
                    Trim_Case{"at the end", "12", 2, 0, " 3 ", " 3"},
                    Trim_Case{"at the start", "12", 0, 0, " 3 ", "3 "},
                    Trim_Case{"in the middle", "12", 1, 0, " 3 ", " 3 "},
                    Trim_Case{"after blanks only", "  ", 2, 0, " 3 ", "3"},
                    Trim_Case{"line breaks count as the blanks they become", "", 0, 0, "\r\n 3\r\n", "3"},
                    Trim_Case{"blanks alone", "12", 0, 2, "   ", ""},
                    Trim_Case{"blanks alone at the end", "12", 2, 0, "   ", ""},
                    Trim_Case{"blanks alone in the middle", "12", 1, 0, "   ", "   "}),
    test_names::named_by(&Trim_Case::what));

// With a selection, backspace removes it and leaves the caret at its start; without one, it
// removes the character before the caret and moves the caret back one.
TEST(BackspaceAt, RemovesTheSelectionOrTheCharacterBeforeTheCaret) {
  EXPECT_EQ(core::backspace_at("12345", 1, 2)->text, "145");
  EXPECT_EQ(core::backspace_at("12345", 1, 2)->caret, 1);
  EXPECT_EQ(core::backspace_at("12345", 3, 0)->text, "1245");
  EXPECT_EQ(core::backspace_at("12345", 3, 0)->caret, 2);
  // At position 0 with nothing selected there is nothing to remove, so no edit comes back, on an
  // empty text too.
  EXPECT_FALSE(core::backspace_at("12345", 0, 0).has_value());
  EXPECT_FALSE(core::backspace_at("", 0, 0).has_value());
}

}  // namespace
