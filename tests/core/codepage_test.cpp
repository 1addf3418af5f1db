#include "core/codepage.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace {

using core::cp1252_to_utf8;
using core::utf8_to_cp1252;

struct PairRow {
  std::string cp1252;
  std::string utf8;
};

void PrintTo(const PairRow& row, std::ostream* os) {
  *os << test_names::quoted(row.cp1252) << " is " << test_names::quoted(row.utf8) << " in UTF-8";
}

class CodePagePairTest : public testing::TestWithParam<PairRow> {};

TEST_P(CodePagePairTest, ConvertsBothWays) {
  const PairRow& row = GetParam();
  EXPECT_EQ(cp1252_to_utf8(row.cp1252), row.utf8);
  bool substituted = false;
  EXPECT_EQ(utf8_to_cp1252(row.utf8, substituted), row.cp1252);
  EXPECT_FALSE(substituted) << "every character has its place in the code page";
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CodePagePairTest,
    testing::Values(
        PairRow{"", ""}, PairRow{"Uncert 0.5 mm\r\n\t", "Uncert 0.5 mm\r\n\t"}, PairRow{"is it? yes", "is it? yes"},
        PairRow{std::string("a\0b", 3), std::string("a\0b", 3)},
        PairRow{"\x80", "\u20AC"}, PairRow{"\x82", "\u201A"}, PairRow{"\x8A", "\u0160"},
        PairRow{"\x92", "\u2019"}, PairRow{"\x96", "\u2013"}, PairRow{"\x99", "\u2122"},
        PairRow{"\x9F", "\u0178"}, PairRow{"\xA0", "\u00A0"}, PairRow{"\xB0", "\u00B0"},
        PairRow{"\xB5", "\u00B5"}, PairRow{"\xE9", "\u00E9"}, PairRow{"\xFF", "\u00FF"},
        // The five undefined bytes keep their C1 code points.
        PairRow{"\x81", "\xC2\x81"}, PairRow{"\x8D", "\xC2\x8D"}, PairRow{"\x8F", "\xC2\x8F"},
        PairRow{"\x90", "\xC2\x90"}, PairRow{"\x9D", "\xC2\x9D"},
        PairRow{"25 \xB0" "C \xB1 0.5", "25 \u00B0C \u00B1 0.5"}),
    test_names::named_by(&PairRow::cp1252));

TEST(CodePage, EveryByteSurvivesTheRoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string utf8 = cp1252_to_utf8(all);
  EXPECT_EQ(utf8_to_cp1252(utf8), all);
}

struct OutsideRow {
  const char* name;
  std::string utf8;
  std::string cp1252;
};

void PrintTo(const OutsideRow& row, std::ostream* os) {
  *os << row.name << ": " << test_names::quoted(row.utf8) << " becomes " << test_names::quoted(row.cp1252);
}

class CodePageOutsideTest : public testing::TestWithParam<OutsideRow> {};

TEST_P(CodePageOutsideTest, BecomesQuestionMarks) {
  EXPECT_EQ(utf8_to_cp1252(GetParam().utf8), GetParam().cp1252) << GetParam().name;
  bool substituted = false;
  utf8_to_cp1252(GetParam().utf8, substituted);
  EXPECT_TRUE(substituted) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Utf8, CodePageOutsideTest,
    testing::Values(
        OutsideRow{"CJK", "a\u4E2Db", "a?b"}, OutsideRow{"emoji", "\U0001F600!", "?!"},
        OutsideRow{"Greek", "\u03C3=1", "?=1"},
        OutsideRow{"C1 control whose byte is the euro sign", "\xC2\x80", "?"},
        OutsideRow{"stray continuation", "a\x80z", "a?z"},
        OutsideRow{"truncated at the end", "a\xE2\x82", "a?"},
        OutsideRow{"truncated before ASCII", "\xE2\x82z", "?z"},
        OutsideRow{"overlong", "\xC0\xAF", "??"},
        OutsideRow{"overlong three bytes", "\xE0\x80\xAF", "???"},
        OutsideRow{"surrogate", "\xED\xA0\x80", "???"},
        OutsideRow{"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
        OutsideRow{"invalid lead", "\xFF\xFE", "??"},
        OutsideRow{"lead then lead", "\xC3\xC3\xA9", "?\xE9"}),
    test_names::named_by(&OutsideRow::name));

// Judged a piece at a time, as a file is read: wherever the pieces are cut,
// the verdict is the one on the whole text.
struct Utf8Row {
  const char* what;
  std::string bytes;
  bool valid, non_ascii;
};

void PrintTo(const Utf8Row& row, std::ostream* os) {
  *os << row.what << ": " << test_names::quoted(row.bytes) << (row.valid ? " is" : " is not") << " UTF-8, "
      << (row.non_ascii ? "with" : "without") << " bytes beyond ASCII";
}

class Utf8CheckTest : public testing::TestWithParam<Utf8Row> {};

TEST_P(Utf8CheckTest, JudgesTheWholeTextWhereverItIsCut) {
  const Utf8Row& row = GetParam();
  for (std::size_t cut = 0; cut <= row.bytes.size(); ++cut) {
    core::Utf8_Check check;
    check.feed(std::string_view(row.bytes).substr(0, cut));
    check.feed(std::string_view(row.bytes).substr(cut));
    EXPECT_EQ(check.valid(), row.valid) << row.what << " cut at " << cut;
    EXPECT_EQ(check.has_non_ascii(), row.non_ascii) << row.what << " cut at " << cut;
  }
}

// The first part of a longer text: a sequence cut at its end may go on in
// what follows, a malformed one cannot.
TEST(Utf8Check, JudgesTheFirstPartOfALongerText) {
  core::Utf8_Check cut;
  cut.feed("a\xE2\x82");
  EXPECT_TRUE(cut.valid_so_far());
  EXPECT_FALSE(cut.valid());
  cut.feed("\xAC");
  EXPECT_TRUE(cut.valid());
  core::Utf8_Check broken;
  broken.feed("\xE2\x41");
  EXPECT_FALSE(broken.valid_so_far());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Utf8CheckTest,
    testing::Values(Utf8Row{"empty", "", true, false}, Utf8Row{"ASCII", "a\tb\r\n", true, false},
                    Utf8Row{"two bytes", "\xC2\xB5m", true, true}, Utf8Row{"three bytes", "\xE2\x82\xAC", true, true},
                    Utf8Row{"four bytes", "\xF0\x9F\x98\x80", true, true},
                    Utf8Row{"Latin-1 byte", "\xB5m", false, true}, Utf8Row{"cut off at the end", "a\xE2\x82", false, true},
                    Utf8Row{"overlong", "\xC0\xAF", false, true}, Utf8Row{"surrogate", "\xED\xA0\x80", false, true},
                    Utf8Row{"above U+10FFFF", "\xF4\x90\x80\x80", false, true},
                    Utf8Row{"stray continuation", "a\x80", false, true}),
    test_names::named_by(&Utf8Row::what));

// UTF-16 as a spreadsheet program saves "Unicode text", converted a piece at
// a time: wherever the pieces are cut, the text is the one of the whole.
struct Utf16Row {
  const char* what;
  std::string little_endian;  // the big-endian bytes are the same units swapped
  std::string utf8;
};

void PrintTo(const Utf16Row& row, std::ostream* os) {
  *os << row.what << ": " << test_names::quoted(row.little_endian) << " is " << test_names::quoted(row.utf8);
}

class Utf16Test : public testing::TestWithParam<Utf16Row> {};

std::string Swapped_Units(const std::string& bytes) {
  std::string out = bytes;
  for (std::size_t i = 0; i + 1 < out.size(); i += 2) std::swap(out[i], out[i + 1]);
  return out;
}

TEST_P(Utf16Test, ConvertsWhereverThePiecesAreCut) {
  const Utf16Row& row = GetParam();
  for (const bool big_endian : {false, true}) {
    const std::string bytes = big_endian ? Swapped_Units(row.little_endian) : row.little_endian;
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      core::Utf16_To_Utf8 convert(big_endian);
      std::string out;
      convert.feed(std::string_view(bytes).substr(0, cut), out);
      convert.feed(std::string_view(bytes).substr(cut), out);
      convert.finish(out);
      EXPECT_EQ(out, row.utf8) << row.what << (big_endian ? ", big-endian" : ", little-endian") << ", cut at " << cut;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Utf16Test,
    testing::Values(Utf16Row{"empty", "", ""}, Utf16Row{"ASCII and line ends", std::string("L\0\r\0\n\0", 6), "L\r\n"},
                    Utf16Row{"a NUL character", std::string("\0\0", 2), std::string("\0", 1)},
                    Utf16Row{"Latin-1 and the euro sign", std::string("\xB5\0\xAC\x20", 4), "\u00B5\u20AC"},
                    Utf16Row{"CJK", "\x2D\x4E", "\u4E2D"},
                    Utf16Row{"a surrogate pair", std::string("\x3D\xD8\x00\xDE", 4), "\U0001F600"},
                    Utf16Row{"a lone high surrogate", std::string("\x3D\xD8" "A\0", 4), "\uFFFDA"},
                    Utf16Row{"a lone low surrogate", std::string("\x00\xDE" "A\0", 4), "\uFFFDA"},
                    Utf16Row{"a high surrogate at the end", "\x3D\xD8", "\uFFFD"},
                    Utf16Row{"an odd byte at the end is no character", std::string("A\0\n\0B", 5), "A\n"}),
    test_names::named_by(&Utf16Row::what));

// The byte order of a start without a byte-order mark: UTF-16 where read so
// it is text, its NULs all at odd offsets (little-endian) or all at even ones
// (big-endian) and its line ends units of UTF-16. Fed in two pieces cut
// anywhere, the judgement is the same.
struct Order_Row {
  const char* what;
  std::string start;
  core::Utf16_Order order;
};

void PrintTo(const Order_Row& row, std::ostream* os) {
  *os << row.what << ": " << test_names::quoted(row.start) << " is order " << static_cast<int>(row.order);
}

class UnmarkedUtf16Order : public testing::TestWithParam<Order_Row> {};

TEST_P(UnmarkedUtf16Order, IsTheOneItsNulsAndLineEndsGive) {
  const Order_Row& row = GetParam();
  EXPECT_EQ(core::Unmarked_Utf16_Order(row.start), row.order) << row.what;
  for (std::size_t cut = 0; cut <= row.start.size(); ++cut) {
    core::Unmarked_Utf16_Judge judge;
    judge.feed(std::string_view(row.start).substr(0, cut));
    judge.feed(std::string_view(row.start).substr(cut));
    EXPECT_EQ(judge.order(), row.order) << row.what << ", cut at " << cut;
  }
}

using O = core::Utf16_Order;
const std::string kOhmRowLE("O\0h\0m\0 \0\xA9\x03\t\0" "0\0.\0" "6\0\t\0\xB5\0m\0\r\0\n\0", 26);

INSTANTIATE_TEST_SUITE_P(
    Starts, UnmarkedUtf16Order,
    testing::Values(
        Order_Row{"Latin text little-endian", std::string("A\0b\0\r\0\n\0", 8), O::Little_Endian},
        Order_Row{"Latin text big-endian", std::string("\0A\0b\0\r\0\n", 8), O::Big_Endian},
        // A unit beyond Latin-1 has no NUL, so it changes nothing.
        Order_Row{"an Omega in the first line", kOhmRowLE, O::Little_Endian},
        Order_Row{"the same big-endian", Swapped_Units(kOhmRowLE), O::Big_Endian},
        Order_Row{"a first line beyond Latin-1 alone", std::string("\x2D\x4E\n\0" "5\0", 6), O::Little_Endian},
        Order_Row{"an odd byte left over", std::string("a\0\n\0b", 5), O::Little_Endian},
        // U+0D0A holds the bytes of CR and LF in one unit: no 8-bit line end.
        Order_Row{"U+0D0A big-endian", std::string("\0R\x0D\x0A\0\r\0\n", 8), O::Big_Endian},
        Order_Row{"a line beyond Latin-1 and its end alone", std::string("\x2D\x4E\n\0", 4), O::Little_Endian},
        Order_Row{"a NUL character is NULs at both", std::string("a\0\0\0\n\0", 6), O::None},
        // U+0100 puts its NUL in the other byte: the start reads byte for byte.
        Order_Row{"a unit whose low byte is zero", std::string("a\0\0\x01\n\0", 6), O::None},
        Order_Row{"plain text", "plain\r\n", O::None}, Order_Row{"empty", "", O::None},
        Order_Row{"UTF-8", "\xCE\xA9 \xC2\xB5m", O::None},
        Order_Row{"a run of NULs", std::string(6, '\0'), O::None},
        // Without a line end of UTF-16 a NUL alone makes no text of it.
        Order_Row{"a single NUL", std::string(1, '\0'), O::None},
        Order_Row{"one character and no line end", std::string("x\0", 2), O::None},
        // A stray NUL in 8-bit text leaves its line ends bytes of 8-bit text.
        Order_Row{"a stray NUL in lines ended by LF", std::string("O\0hm x\n5\n", 9), O::None},
        Order_Row{"a stray NUL in lines ended by CR LF", std::string("ab\0cd\r\nef\r\n", 11), O::None},
        Order_Row{"a stray NUL in one line without its end", std::string("ab\0cd", 5), O::None},
        // Beside an LF the NUL makes a unit LF of it, but it is the text's only
        // NUL and the other LFs stand in no unit of a line end.
        Order_Row{"a stray NUL before an LF", std::string("ab\0\ncd\n", 7), O::None},
        Order_Row{"a stray NUL after an LF", std::string("ab\n\0cd\nef\n", 10), O::None},
        Order_Row{"a stray NUL after an LF, the last LF alone", std::string("ab\n\0cd\n", 7), O::None},
        // The price of it: text of no Latin letter, digit or tab whose only NULs
        // are its line ends, with a character holding an LF byte (U+4E0A).
        Order_Row{"NULs only in line ends beside an LF byte of a character", std::string("\x0A\x4E\n\0", 4),
                  O::None},
        // Beside a CR LF the NUL makes a unit CR or LF, but the pair stands across two units.
        Order_Row{"a NUL line among CR LF lines", std::string("7\r\n\0\r\n", 6), O::None},
        Order_Row{"a NUL before a CR LF", std::string("ab\0\r\nc\r\n", 8), O::None}),
    test_names::named_by(&Order_Row::what));

TEST(NameFromDisk, ConvertsUtf8AndPassesOtherNamesByteForByte) {
  EXPECT_EQ(core::name_from_disk("caf\xC3\xA9.unc"), "caf\xE9.unc");
  EXPECT_EQ(core::name_from_disk("\xCE\xA9.unc"), "?.unc");
  EXPECT_EQ(core::name_from_disk("caf\xE9.unc"), "caf\xE9.unc");
  EXPECT_EQ(core::name_from_disk("plain.unc"), "plain.unc");
}

}  // namespace
