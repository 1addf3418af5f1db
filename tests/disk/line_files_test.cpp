// The line-file layer over real files: line ends, encodings, long lines and
// files read a piece at a time, writes that replace a file only when whole,
// and names outside ASCII.
#include "disk/line_files.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

namespace {

namespace fs = std::filesystem;

class LineFilesOnDisk : public testing::Test {
 protected:
  LineFilesOnDisk() {
    dir = fs::temp_directory_path() / ("line-files-disk-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    files = std::make_unique<disk::LineFiles>(dir.string());
  }
  ~LineFilesOnDisk() override {
    files.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void put(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string bytes_of(const std::string& name) {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> lines_of(const std::string& name) {
    return files->read_lines(name, 0, 1000000).value_or(std::vector<std::string>{"<not read>"});
  }
  std::vector<std::string> entries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  disk::FileError save(const std::string& name, const std::vector<std::string>& lines) {
    const disk::OpenResult out = files->open(name, disk::FileMode::Output);
    if (!out.ok()) return out.error;
    disk::FileError first = disk::FileError::None;
    for (const std::string& line : lines) {
      const disk::FileError e = files->write_line(out.file_number, line);
      if (first == disk::FileError::None) first = e;
    }
    const disk::FileError closed = files->finish_save(out.file_number);
    return first != disk::FileError::None ? first : closed;
  }
  fs::path dir;
  std::unique_ptr<disk::LineFiles> files;
};

struct Read_Case {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
  bool substituted = false;  // a character of the lines became "?"
};

void PrintTo(const Read_Case& c, std::ostream* os) {
  *os << c.what << ": " << test_names::quoted(c.bytes) << " reads " << test_names::quoted_list(c.lines)
      << (c.substituted ? ", characters lost" : "");
}

const std::string kPiece(65536, 'x');  // the size the layer reads at a time
const std::string kAhead(disk::Encoding_Look_Ahead, 'x');

class ReadsAsLines : public LineFilesOnDisk, public testing::WithParamInterface<Read_Case> {};

TEST_P(ReadsAsLines, ByTheLayersRules) {
  put("f.txt", GetParam().bytes);
  std::vector<int> substituted;
  EXPECT_EQ(files->read_lines("f.txt", 0, 1000000, nullptr, &substituted), GetParam().lines) << GetParam().what;
  EXPECT_EQ(!substituted.empty(), GetParam().substituted) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, ReadsAsLines,
    testing::Values(Read_Case{"CR LF", "a\r\nb\r\n", {"a", "b"}}, Read_Case{"LF alone", "a\nb\n", {"a", "b"}},
                    Read_Case{"CR alone", "a\rb\r", {"a", "b"}},
                    Read_Case{"mixed, and no end on the last line", "a\nb\rc\r\nd", {"a", "b", "c", "d"}},
                    Read_Case{"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
                    Read_Case{"empty lines", "\n\r\n\r", {"", "", ""}}, Read_Case{"empty file", "", {}},
                    Read_Case{"CR LF cut between two pieces", kPiece.substr(1) + "\r\nb", {kPiece.substr(1), "b"}},
                    Read_Case{"a line longer than a piece is read whole", kPiece + "yyy\nb", {kPiece + "yyy", "b"}}),
    test_names::named_by(&Read_Case::what));

INSTANTIATE_TEST_SUITE_P(
    Encodings, ReadsAsLines,
    testing::Values(
        Read_Case{"UTF-8 into the code page", "\xC2\xB5m\n\xC2\xB0""C\n", {"\xB5m", "\xB0""C"}},
        Read_Case{"a character the code page lacks", "\xCE\xA9 \xE2\x82\xAC\n", {"? \x80"}, true},
        Read_Case{"a question mark of the file is none", "\xC2\xB5m?\n", {"\xB5m?"}},
        Read_Case{"a byte-order mark is skipped", "\xEF\xBB\xBF" "a\xC3\xA9\r\n", {"a\xE9"}},
        Read_Case{"a byte-order mark alone", "\xEF\xBB\xBF", {}},
        Read_Case{"ASCII stays", "plain\n", {"plain"}},
        Read_Case{"not UTF-8: byte for byte", "\xB5m\n\xC2\xB5\n", {"\xB5m", "\xC2\xB5"}},
        Read_Case{"a mark on a file that is not UTF-8 stays", "\xEF\xBB\xBF\xE9\n", {"\xEF\xBB\xBF\xE9"}},
        Read_Case{"one bad byte far down decides for the whole file",
                  "\xC2\xB5\n" + kPiece + "\n\xFF\n", {"\xC2\xB5", kPiece, "\xFF"}},
        Read_Case{"a sequence cut between two pieces", "a\n" + kPiece.substr(3) + "\xC2\xB5\n",
                  {"a", kPiece.substr(3) + "\xB5"}},
        Read_Case{"a sequence cut off by the end", "a\xC2", {"a\xC2"}},
        // Judged where the first non-ASCII byte is read, however late it comes.
        Read_Case{"UTF-8 first met past the look-ahead", kAhead + "\n\xC2\xB5\n", {kAhead, "\xB5"}},
        Read_Case{"a code page byte first met past the look-ahead", kAhead + "\n\xB5m\n", {kAhead, "\xB5m"}},
        // The look-ahead judges: a sequence cut by its edge counts as whole,
        // a bad byte past it is a bad character of a UTF-8 file.
        Read_Case{"a sequence cut by the edge of the look-ahead", "\xC3\xA9" + kAhead.substr(3) + "\xC3\xA9",
                  {"\xE9" + kAhead.substr(3) + "\xE9"}},
        Read_Case{"a bad byte past the look-ahead", "\xC2\xB5\n" + kAhead + "\n\xFF\n", {"\xB5", kAhead, "?"}, true}),
    test_names::named_by(&Read_Case::what));

// UTF-16 as spreadsheet programs save "Unicode text": the byte-order mark,
// then 16-bit units in its order.
std::string Utf16_File(std::u16string_view text, bool big_endian = false) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// The same without the mark, as some programs save it.
std::string Unmarked_Utf16(std::u16string_view text, bool big_endian = false) {
  return Utf16_File(text, big_endian).substr(2);
}

const std::u16string kUnits(32766, u'x');  // fills a piece but for one unit after the mark

INSTANTIATE_TEST_SUITE_P(
    Utf16, ReadsAsLines,
    testing::Values(
        Read_Case{"a spreadsheet row, little-endian", Utf16_File(u"L\u00E4nge\t2.5\t\u00B5m\r\nB\r\n"),
                  {"L\xE4nge\t2.5\t\xB5m", "B"}},
        Read_Case{"the same, big-endian", Utf16_File(u"L\u00E4nge\t2.5\t\u00B5m\r\nB\r\n", true),
                  {"L\xE4nge\t2.5\t\xB5m", "B"}},
        Read_Case{"the mark alone", Utf16_File(u""), {}},
        Read_Case{"CR LF, CR and LF as units", Utf16_File(u"a\r\nb\rc\nd"), {"a", "b", "c", "d"}},
        Read_Case{"a unit holding the bytes of LF and CR", Utf16_File(u"a\u0D0A\u0A0Db\n", true), {"a??b"}, true},
        Read_Case{"the euro sign has its place", Utf16_File(u"\u20AC 5\n", true), {"\x80 5"}},
        Read_Case{"CJK", Utf16_File(u"\u6E2C\u5B9A 1\n"), {"?? 1"}, true},
        Read_Case{"a surrogate pair is one character", Utf16_File(u"\U0001F600!"), {"?!"}, true},
        Read_Case{"a lone surrogate", Utf16_File(u"a\xD800" u"b"), {"a?b"}, true},
        Read_Case{"an odd byte at the end is no character", Utf16_File(u"ab\r\n") + "c", {"ab"}},
        Read_Case{"a NUL character", Utf16_File(std::u16string_view(u"a\0b", 3)), {"a?b"}, true},
        Read_Case{"a surrogate pair cut by the edge of a piece", Utf16_File(kUnits + u"\U0001F600\n"),
                  {std::string(kUnits.size(), 'x') + "?"}, true},
        Read_Case{"CR LF cut by the edge of a piece", Utf16_File(kUnits + u"\r\nb", true),
                  {std::string(kUnits.size(), 'x'), "b"}},
        Read_Case{"a line longer than a piece", Utf16_File(kUnits + kUnits + u"\u00E9\nb"),
                  {std::string(2 * kUnits.size(), 'x') + "\xE9", "b"}},
        Read_Case{"the mark further on is no mark", "a\xFF\xFE\n", {"a\xFF\xFE"}},
        // Without the mark it is UTF-16 where read so it is text: its NULs
        // all in the second byte of a unit or all in the first, its line ends
        // units of UTF-16.
        Read_Case{"little-endian without a mark", Unmarked_Utf16(u"L\u00E4nge\t2.5\t\u00B5m\r\nB\r\n"),
                  {"L\xE4nge\t2.5\t\xB5m", "B"}},
        Read_Case{"big-endian without a mark", Unmarked_Utf16(u"L\u00E4nge\t2.5\t\u00B5m\r\nB\r\n", true),
                  {"L\xE4nge\t2.5\t\xB5m", "B"}},
        Read_Case{"a first line of one character; later lines beyond Latin-1", Unmarked_Utf16(u"x\n\u6E2C\u00B5\n"),
                  {"x", "?\xB5"}, true},
        Read_Case{"an empty first line, big-endian", Unmarked_Utf16(u"\r\nB", true), {"", "B"}},
        Read_Case{"one character and no line end reads byte for byte", Unmarked_Utf16(u"x"), {"x?"}, true},
        Read_Case{"an odd length", Unmarked_Utf16(u"ab\r\n") + "c", {"ab"}},
        Read_Case{"big-endian holding the bytes of CR and LF in a unit", Unmarked_Utf16(u"a\u0D0Ab\r\nc", true),
                  {"a?b", "c"}, true},
        Read_Case{"a first line longer than a piece", Unmarked_Utf16(kUnits + kUnits + u"\r\nb"),
                  {std::string(2 * kUnits.size(), 'x'), "b"}},
        Read_Case{"a single byte", "a", {"a"}},
        Read_Case{"plain ASCII of two bytes", "A\n", {"A"}},
        // A NUL of an 8-bit text reads as "?", as a character that cannot be shown.
        Read_Case{"NUL bytes alone", std::string(4, '\0'), {"????"}, true},
        Read_Case{"Latin-1", "L\xE4nge\r\n\xB5m", {"L\xE4nge", "\xB5m"}},
        Read_Case{"a NUL not in every second byte", std::string("a\0\0b\n", 5), {"a??b"}, true},
        Read_Case{"an Omega in the first line", Unmarked_Utf16(u"Ohm \u03A9\t0.6\t\u00B5m\r\nB"),
                  {"Ohm ?\t0.6\t\xB5m", "B"}, true},
        Read_Case{"a first line all beyond Latin-1", Unmarked_Utf16(u"\u6E2C\u5B9A\r\n5", true), {"??", "5"}, true},
        Read_Case{"a unit whose low byte is zero puts a NUL at both", Unmarked_Utf16(u"ab\u0100\nc"),
                  {"a?b??\x01", "?c?"}, true},
        Read_Case{"a stray NUL in lines ended by LF", std::string("O\0hm x\n5\n", 9), {"O?hm x", "5"}, true},
        Read_Case{"a stray NUL in lines ended by CR LF", std::string("x\tn\0l\r\nb\r\n", 10), {"x\tn?l", "b"},
                  true},
        Read_Case{"a NUL in UTF-8", std::string("\xC2\xB5\0m\n", 5), {"\xB5?m"}, true},
        Read_Case{"a NUL past the first piece decides nothing", kPiece + std::string("\n\0y", 3), {kPiece, "?y"},
                  true}),
    test_names::named_by(&Read_Case::what));

// A line of a UTF-16 file is as long as its converted bytes: CJK takes three
// bytes of UTF-8 for two of UTF-16.
TEST_F(LineFilesOnDisk, AUtf16LineIsMeasuredAsConverted) {
  const std::size_t fits = disk::Max_Line_Length / 3;
  put("fits.txt", Utf16_File(std::u16string(fits, u'\u6E2C') + u"\r\nb"));
  EXPECT_EQ(lines_of("fits.txt"), (std::vector<std::string>{std::string(fits, '?'), "b"}));
  put("over.txt", Utf16_File(u"a\r\n" + std::u16string(fits + 1, u'\u6E2C') + u"\r\nb"));
  disk::FileError error = disk::FileError::None;
  EXPECT_EQ(files->read_lines("over.txt", 0, 9, &error), std::nullopt);
  EXPECT_EQ(error, disk::FileError::LineTooLong);
  EXPECT_EQ(files->read_lines("over.txt", 0, 1), std::vector<std::string>{"a"});
}

// Only the lines kept tell of a character lost, by their numbers among the
// lines kept: one in a line read past is none.
TEST_F(LineFilesOnDisk, ALostCharacterIsToldForTheLinesKept) {
  put("f.txt", "\xCE\xA9\nplain\n\xCE\xA9\n");
  std::vector<int> substituted;
  EXPECT_EQ(files->read_lines("f.txt", 1, 1, nullptr, &substituted), std::vector<std::string>{"plain"});
  EXPECT_EQ(substituted, std::vector<int>{});
  EXPECT_EQ(files->read_lines("f.txt", 1, 2, nullptr, &substituted), (std::vector<std::string>{"plain", "?"}));
  EXPECT_EQ(substituted, std::vector<int>{2});
  const disk::OpenResult in = files->open("f.txt", disk::FileMode::Input);
  ASSERT_TRUE(in.ok());
  EXPECT_TRUE(files->read_line(in.file_number).substituted);
  EXPECT_FALSE(files->read_line(in.file_number).substituted);
  files->close(in.file_number);
}

TEST_F(LineFilesOnDisk, ReadLinesSkipsAndStops) {
  put("f.txt", "1\n2\n3\n4\n5\n");
  EXPECT_EQ(files->read_lines("f.txt", 1, 2), (std::vector<std::string>{"2", "3"}));
  EXPECT_EQ(files->read_lines("f.txt", 4, 9), (std::vector<std::string>{"5"}));
  EXPECT_EQ(files->read_lines("f.txt", 9, 9), std::vector<std::string>{});
  disk::FileError error = disk::FileError::None;
  EXPECT_EQ(files->read_lines("none.txt", 0, 9, &error), std::nullopt);
  EXPECT_EQ(error, disk::FileError::FileNotFound);
  fs::create_directory(dir / "sub");
  EXPECT_EQ(files->read_lines("sub", 0, 9, &error), std::nullopt);
  EXPECT_EQ(error, disk::FileError::IsFolder);
  EXPECT_EQ(files->open_count(), 0);
}

// A line longer than any file of the program holds is damage: the reader
// stops there, whatever follows, and never reads on to the line's end.
TEST_F(LineFilesOnDisk, ALineTooLongIsDamage) {
  const std::string longest(disk::Max_Line_Length, 'x');
  put("longest.txt", "a\n" + longest + "\nb\n");
  EXPECT_EQ(lines_of("longest.txt"), (std::vector<std::string>{"a", longest, "b"}));

  put("over.txt", "a\r\n" + longest + "x\r\nb\r\n");
  const disk::OpenResult in = files->open("over.txt", disk::FileMode::Input);
  ASSERT_TRUE(in.ok());
  EXPECT_EQ(files->read_line(in.file_number).line, "a");
  EXPECT_EQ(files->read_line(in.file_number).error, disk::FileError::LineTooLong);
  EXPECT_EQ(files->read_line(in.file_number).error, disk::FileError::LineTooLong);
  EXPECT_TRUE(files->eof(in.file_number));
  files->close(in.file_number);

  disk::FileError error = disk::FileError::None;
  EXPECT_EQ(files->read_lines("over.txt", 0, 9, &error), std::nullopt);
  EXPECT_EQ(error, disk::FileError::LineTooLong);
  EXPECT_EQ(disk::file_error_text(error), "Line too long");
  // Among the lines skipped too; past the lines wanted it is never met.
  error = disk::FileError::None;
  EXPECT_EQ(files->read_lines("over.txt", 2, 1, &error), std::nullopt);
  EXPECT_EQ(error, disk::FileError::LineTooLong);
  EXPECT_EQ(files->read_lines("over.txt", 0, 1), std::vector<std::string>{"a"});
  EXPECT_EQ(files->open_count(), 0);
}

// A file of any size, as a disk image or a file of NUL bytes opened by
// mistake: the first line, then damage.
TEST_F(LineFilesOnDisk, AHugeSparseFileIsDamageAfterItsFirstLine) {
  put("huge.unc", "QD_3.0\r\n");
  fs::resize_file(dir / "huge.unc", std::uintmax_t{5} << 30);
  disk::FileError error = disk::FileError::None;
  EXPECT_EQ(files->read_lines("huge.unc", 0, 86, &error), std::nullopt);
  EXPECT_EQ(error, disk::FileError::LineTooLong);
  EXPECT_EQ(files->read_lines("huge.unc", 0, 1), std::vector<std::string>{"QD_3.0"});
}

// The program never writes a line it would refuse to read: the save fails
// and the old file stays.
TEST_F(LineFilesOnDisk, ALineTooLongIsNeverWritten) {
  put("keep.unc", "old\r\n");
  EXPECT_EQ(save("keep.unc", {"a", std::string(disk::Max_Line_Length + 1, 'x'), "b"}), disk::FileError::LineTooLong);
  EXPECT_EQ(bytes_of("keep.unc"), "old\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"keep.unc"});
  EXPECT_EQ(save("keep.unc", {std::string(disk::Max_Line_Length, 'x')}), disk::FileError::None);
  EXPECT_EQ(bytes_of("keep.unc").size(), disk::Max_Line_Length + 2);
}

TEST_F(LineFilesOnDisk, WrittenLinesEndWithCrLfAndNeverHoldALineEnd) {
  ASSERT_EQ(save("out.txt", {"a\r\nb", "c\rd\ne", "\xB5m"}), disk::FileError::None);
  EXPECT_EQ(bytes_of("out.txt"), "a  b\r\nc d e\r\n\xB5m\r\n");
  // A document keeps the line breaks of its text.
  const disk::OpenResult out = files->open("doc.txt", disk::FileMode::Output);
  files->write_text(out.file_number, "one\n\ntwo");
  files->finish_save(out.file_number);
  EXPECT_EQ(bytes_of("doc.txt"), "one\n\ntwo\r\n");
}

// A disk that fills at any point of the save: the old file stays byte for
// byte and nothing is left beside it.
TEST_F(LineFilesOnDisk, AFailedSaveLeavesTheOldFileAndNothingElse) {
  put("keep.unc", "old\r\n");
  for (std::size_t room : {std::size_t{0}, std::size_t{3}, std::size_t{7}, std::size_t{11}}) {
    files->fail_writes_after(room);
    EXPECT_EQ(save("keep.unc", {"new line", "more"}), disk::FileError::WriteFailed) << room;
    EXPECT_EQ(bytes_of("keep.unc"), "old\r\n") << room;
    EXPECT_EQ(entries(), std::vector<std::string>{"keep.unc"}) << room;
  }
  files->fail_writes_after(std::nullopt);
  EXPECT_EQ(save("keep.unc", {"new line", "more"}), disk::FileError::None);
  EXPECT_EQ(bytes_of("keep.unc"), "new line\r\nmore\r\n");
  EXPECT_EQ(entries(), std::vector<std::string>{"keep.unc"});
}

TEST_F(LineFilesOnDisk, ASaveKeepsPermissionsAndLinks) {
  put("shared.unc", "old\r\n");
  fs::permissions(dir / "shared.unc", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(save("shared.unc", {"new"}), disk::FileError::None);
  EXPECT_EQ(fs::status(dir / "shared.unc").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  fs::create_directory(dir / "real");
  put("real/target.unc", "old\r\n");
  fs::create_symlink("real/target.unc", dir / "link.unc");
  ASSERT_EQ(save("link.unc", {"through the link"}), disk::FileError::None);
  EXPECT_TRUE(fs::is_symlink(dir / "link.unc"));
  EXPECT_EQ(bytes_of("real/target.unc"), "through the link\r\n");
  EXPECT_EQ(entries(), (std::vector<std::string>{"link.unc", "real", "shared.unc"}));

  // A new file gets what the umask leaves.
  const mode_t mask = ::umask(022);
  ASSERT_EQ(save("fresh.unc", {"x"}), disk::FileError::None);
  ::umask(mask);
  EXPECT_EQ(fs::status(dir / "fresh.unc").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

// A link to a file that is not there yet: the file is created where the link
// points (a relative name from the link's own folder, link after link) and
// the links stay links.
TEST_F(LineFilesOnDisk, ASaveFollowsLinksToAFileNotThereYet) {
  fs::create_directory(dir / "real");
  fs::create_directory(dir / "links");
  fs::create_symlink("links/mid.unc", dir / "chain.unc");
  fs::create_symlink("../real/end.unc", dir / "links" / "mid.unc");
  fs::create_symlink(dir / "real" / "abs.unc", dir / "abs.unc");
  ASSERT_EQ(save("chain.unc", {"through two links"}), disk::FileError::None);
  ASSERT_EQ(save("abs.unc", {"to a full name"}), disk::FileError::None);
  EXPECT_TRUE(fs::is_symlink(dir / "chain.unc"));
  EXPECT_TRUE(fs::is_symlink(dir / "links" / "mid.unc"));
  EXPECT_TRUE(fs::is_symlink(dir / "abs.unc"));
  EXPECT_EQ(bytes_of("real/end.unc"), "through two links\r\n");
  EXPECT_EQ(bytes_of("real/abs.unc"), "to a full name\r\n");
  EXPECT_EQ(lines_of("chain.unc"), std::vector<std::string>{"through two links"});
  EXPECT_EQ(entries(), (std::vector<std::string>{"abs.unc", "chain.unc", "links", "real"}));
}

// A link whose file cannot be made (its folder is missing, or the links go
// round in a loop) fails the save; nothing changes.
TEST_F(LineFilesOnDisk, ASaveThroughALinkThatLeadsNowhereFails) {
  fs::create_symlink("nowhere/x.unc", dir / "lost.unc");
  fs::create_symlink("loop2.unc", dir / "loop1.unc");
  fs::create_symlink("loop1.unc", dir / "loop2.unc");
  EXPECT_EQ(save("lost.unc", {"a"}), disk::FileError::PathNotFound);
  EXPECT_NE(save("loop1.unc", {"a"}), disk::FileError::None);
  EXPECT_EQ(fs::read_symlink(dir / "lost.unc"), "nowhere/x.unc");
  EXPECT_EQ(fs::read_symlink(dir / "loop1.unc"), "loop2.unc");
  EXPECT_EQ(fs::read_symlink(dir / "loop2.unc"), "loop1.unc");
  EXPECT_EQ(entries(), (std::vector<std::string>{"loop1.unc", "loop2.unc", "lost.unc"}));
}

struct Owner {
  uid_t uid;
  gid_t gid;
  bool operator==(const Owner&) const = default;
};

Owner owner_of(const fs::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return {st.st_uid, st.st_gid};
}

// Saved by root, another user's file stays that user's.
TEST_F(LineFilesOnDisk, ASaveKeepsTheOwnerAndGroup) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
  put("theirs.unc", "old\r\n");
  ASSERT_EQ(::chown((dir / "theirs.unc").c_str(), 4321, 5432), 0);
  ASSERT_EQ(save("theirs.unc", {"new"}), disk::FileError::None);
  EXPECT_EQ(owner_of(dir / "theirs.unc"), (Owner{4321, 5432}));
  EXPECT_EQ(bytes_of("theirs.unc"), "new\r\n");
}

TEST_F(LineFilesOnDisk, AFolderInTheWayIsSaidToBeAFolder) {
  fs::create_directory(dir / "x.unc");
  EXPECT_EQ(save("x.unc", {"a"}), disk::FileError::IsFolder);
  EXPECT_EQ(files->open("x.unc", disk::FileMode::Input).error, disk::FileError::IsFolder);
  EXPECT_EQ(disk::file_error_text(disk::FileError::IsFolder), "Is a folder");
  EXPECT_TRUE(fs::is_directory(dir / "x.unc"));
  // A device never ends: it is refused rather than read for ever.
  if (fs::exists("/dev/zero")) {
    EXPECT_EQ(files->open("/dev/zero", disk::FileMode::Input).error, disk::FileError::AccessDenied);
  }
}

TEST_F(LineFilesOnDisk, NamesCrossToTheDiskInUtf8) {
  // The program's "é" (one byte) is "é" in UTF-8 on disk.
  ASSERT_EQ(save("caf\xE9.unc", {"a"}), disk::FileError::None);
  EXPECT_EQ(entries(), std::vector<std::string>{"caf\xC3\xA9.unc"});
  EXPECT_TRUE(files->exists("caf\xE9.unc"));
  EXPECT_EQ(lines_of("caf\xE9.unc"), std::vector<std::string>{"a"});
  // A name on disk that is not UTF-8 is found by its bytes.
  put("old\xE9.unc", "b\r\n");
  EXPECT_EQ(lines_of("old\xE9.unc"), std::vector<std::string>{"b"});
  // A folder of such a name becomes the current folder under its own name.
  fs::create_directory(dir / "M\xC3\xBCller");
  ASSERT_EQ(files->change_folder("M\xFCller"), disk::FileError::None);
  EXPECT_EQ(files->current_folder().shown, dir.string() + "/M\xFCller");
  ASSERT_EQ(save("in.unc", {"c"}), disk::FileError::None);
  EXPECT_TRUE(fs::exists(dir / "M\xC3\xBCller" / "in.unc"));
  EXPECT_EQ(files->remove("in.unc"), disk::FileError::None);
  EXPECT_FALSE(fs::exists(dir / "M\xC3\xBCller" / "in.unc"));
}

TEST_F(LineFilesOnDisk, ATypedNameOpensTheOneFileShownAsIt) {
  put("\xCE\xA9.unc", "omega\r\n");
  // Typed as it shows, with one file of the folder shown so.
  EXPECT_EQ(lines_of("?.unc"), std::vector<std::string>{"omega"});
  // With two shown alike the typed name means neither of them...
  put("\xCE\xA8.unc", "psi\r\n");
  EXPECT_EQ(lines_of("?.unc"), std::vector<std::string>{"<not read>"});
  EXPECT_EQ(files->names.ambiguous_part(files->resolve("?.unc")), "?.unc");
  ASSERT_EQ(save("?.unc", {"new"}), disk::FileError::None);
  EXPECT_EQ(bytes_of("\xCE\xA9.unc"), "omega\r\n");
  EXPECT_EQ(bytes_of("\xCE\xA8.unc"), "psi\r\n");
  EXPECT_EQ(bytes_of("?.unc"), "new\r\n");
  // ... while a file known by its name on disk is that file.
  const disk::FilePath psi = disk::FilePath::on_disk((dir / "\xCE\xA8.unc").string());
  EXPECT_EQ(psi.shown, dir.string() + "/?.unc");
  EXPECT_EQ(files->read_lines(psi, 0, 10), std::vector<std::string>{"psi"});
  EXPECT_TRUE(files->exists(psi));
  EXPECT_EQ(files->remove(psi), disk::FileError::None);
  EXPECT_TRUE(fs::exists(dir / "\xCE\xA9.unc"));
  EXPECT_FALSE(fs::exists(dir / "\xCE\xA8.unc"));
}

}  // namespace
