// A spreadsheet text read from its file in every encoding the line-file layer
// reads: a cell's line break stays in its row whichever way the file is
// written, and each line says how it ended.
#include "reports/excel_text_rows.h"
#include "core/spreadsheet_text_rows.h"
#include "../test_case_names.h"
#include "files_test_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The sheet: a quoted description with a lone LF inside, in a text
// of CR LF rows (or LF rows, as Linux programs save it).
std::string Sheet(const std::string& row_end) {
  return "Repeat\t0.6\tum" + row_end + "\"Probe\nsecond line\"\t0.2\tum" + row_end + "Third\t0.3\tum" + row_end +
         "B first\t0.4\tum" + row_end;
}

std::string Utf16(const std::string& ascii, bool big_endian, bool mark) {
  std::string out = mark ? (big_endian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (char c : ascii) {
    out += big_endian ? '\0' : c;
    out += big_endian ? c : '\0';
  }
  return out;
}

struct File_Case {
  const char* what;
  std::string bytes;
};

void PrintTo(const File_Case& c, std::ostream* os) { *os << c.what << ": " << test_names::quoted(c.bytes); }

class ExcelTextFile : public testing::Test {
 protected:
  ExcelTextFile() : dir(files_test::Make_Temp_Dir()), files(std::make_unique<disk::LineFiles>(dir)) {}
  ~ExcelTextFile() override {
    files.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  disk::FilePath Write(const std::string& bytes) {
    std::ofstream(dir + "/sheet.txt", std::ios::binary) << bytes;
    return disk::FilePath::on_disk(dir + "/sheet.txt");
  }
  // The rows of one range, read from the file opened, which stays open.
  std::optional<std::vector<std::string>> Read(int file_number, std::size_t skip, std::size_t count) {
    const auto rows = quandor::Read_Excel_Text_Rows(*files, file_number, {{skip, count}});
    if (!rows) return std::nullopt;
    std::vector<std::string> texts;
    for (const core::Spreadsheet_Row& row : rows->front()) texts.push_back(row.text);
    return texts;
  }
  std::optional<std::vector<std::string>> Read(const disk::FilePath& file, std::size_t skip, std::size_t count) {
    const disk::OpenResult opened = files->open(file, disk::FileMode::Input);
    if (!opened.ok()) return std::nullopt;
    auto rows = Read(opened.file_number, skip, count);
    files->close_all();
    return rows;
  }
  std::vector<std::string> Rows(const disk::FilePath& file, std::size_t skip, std::size_t count) {
    auto rows = Read(file, skip, count);
    EXPECT_TRUE(rows);
    return rows.value_or(std::vector<std::string>{});
  }

  std::string dir;
  std::unique_ptr<disk::LineFiles> files;
};

class ExcelTextRows : public ExcelTextFile, public testing::WithParamInterface<File_Case> {};

TEST_P(ExcelTextRows, KeepACellsBreakInItsRow) {
  const disk::FilePath file = Write(GetParam().bytes);
  EXPECT_EQ(Rows(file, 0, 3),
            (std::vector<std::string>{"Repeat\t0.6\tum", "Probe second line\t0.2\tum", "Third\t0.3\tum"}));
  // The rows are counted as the sheet has them: Type B's fourth row is its own.
  EXPECT_EQ(Rows(file, 3, 1), (std::vector<std::string>{"B first\t0.4\tum"}));
  EXPECT_EQ(Rows(file, 4, 10), (std::vector<std::string>{}));
  EXPECT_EQ(files->open_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, ExcelTextRows,
    testing::Values(File_Case{"UTF-8 with CR LF rows", Sheet("\r\n")}, File_Case{"UTF-8 with LF rows", Sheet("\n")},
                    File_Case{"UTF-16 little-endian with CR LF rows", Utf16(Sheet("\r\n"), false, true)},
                    File_Case{"UTF-16 big-endian with LF rows", Utf16(Sheet("\n"), true, true)},
                    File_Case{"UTF-16 without a mark with CR LF rows", Utf16(Sheet("\r\n"), false, false)}),
    test_names::named_by(&File_Case::what));

// A CR LF whose LF comes in the next piece of the file read is still one end,
// so the lone LF after it is a break inside its row.
TEST_F(ExcelTextFile, ACrLfAcrossPiecesOfTheFileIsOneEnd) {
  const std::string first(65535, 'a');
  const disk::FilePath file = Write(first + "\r\nb\nc\r\n");
  EXPECT_EQ(Rows(file, 0, 3), (std::vector<std::string>{first, "b c"}));
  const disk::OpenResult opened = files->open(file, disk::FileMode::Input);
  ASSERT_TRUE(opened.ok());
  EXPECT_EQ(files->read_line(opened.file_number).end, core::Line_End::Cr_Lf);
  EXPECT_EQ(files->read_line(opened.file_number).end, core::Line_End::Lf);
  EXPECT_EQ(files->read_line(opened.file_number).end, core::Line_End::Cr_Lf);
  files->close_all();
  const disk::FilePath last = Write("a\rb");
  const disk::OpenResult again = files->open(last, disk::FileMode::Input);
  EXPECT_EQ(files->read_line(again.file_number).end, core::Line_End::Cr);
  EXPECT_EQ(files->read_line(again.file_number).end, core::Line_End::End_Of_Text);
  files->close_all();
}

TEST_F(ExcelTextFile, AFileThatCannotBeReadGivesNoRows) {
  EXPECT_FALSE(quandor::Read_Excel_Text_Rows(*files, 7, {{0, 3}}));
  // A line too long for any sheet spoils the rows it would be among; rows
  // before it that are all the reader wants are read.
  const disk::FilePath file = Write("\"a\nb\"\r\nc\r\n" + std::string(disk::Max_Line_Length + 1, 'x') + "\r\n");
  EXPECT_FALSE(Read(file, 0, 3));
  EXPECT_EQ(Rows(file, 0, 2), (std::vector<std::string>{"a b", "c"}));
}

// Each range takes its rows from one reading of the file opened, overlapping
// or not, and the file is read no further than they and the judging of its
// line ends need.
TEST_F(ExcelTextFile, EveryRangeComesFromOneReadingOfTheFileOpened) {
  std::string sheet = "H\tStd\nUncert\r\n";
  for (int r = 2; r <= 9; ++r) sheet += "row " + std::to_string(r) + "\r\n";
  for (std::size_t r = 0; r < core::Spreadsheet_Judged_Lines + 2000; ++r) sheet += "x\r\n";
  const disk::FilePath file = Write(sheet);
  const disk::OpenResult opened = files->open(file, disk::FileMode::Input);
  ASSERT_TRUE(opened.ok());
  // A spreadsheet saves by putting a new file in place of the old one.
  std::ofstream(dir + "/new.txt", std::ios::binary) << "new 1\r\nnew 2\r\nnew 3\r\n";
  fs::rename(dir + "/new.txt", dir + "/sheet.txt");
  const auto rows = quandor::Read_Excel_Text_Rows(*files, opened.file_number, {{0, 3}, {1, 2}, {20, 2}});
  ASSERT_TRUE(rows);
  const auto texts = [](const std::vector<core::Spreadsheet_Row>& range) {
    std::vector<std::string> out;
    for (const core::Spreadsheet_Row& row : range) out.push_back(row.text);
    return out;
  };
  EXPECT_EQ(texts((*rows)[0]), (std::vector<std::string>{"H\tStd Uncert", "row 2", "row 3"}));
  EXPECT_EQ(texts((*rows)[1]), (std::vector<std::string>{"row 2", "row 3"}));
  EXPECT_EQ(texts((*rows)[2]), (std::vector<std::string>{"x", "x"}));
  EXPECT_FALSE(files->eof(opened.file_number));
  files->close_all();
}

}  // namespace
