// A save is put in place only by its writer's word that every line is
// written (finish_save). Every other end of it, on every road a save takes
// (a new file renamed over the old, the old file written in place, a file
// not there before), leaves the old bytes as they were, or no file where
// there was none, and nothing beside them.
#include <memory>
#include <tuple>

#include "save_test_support.h"

namespace {

using namespace save_test;

enum class Road { Replacing, InPlace, New };
enum class End { Close, CloseAll, LayerEnds };

struct Road_Case {
  const char* tag;
  Road road;
  bool unnamed_files;
};
const Road_Case kRoads[] = {{"Replacing", Road::Replacing, true},
                            {"ReplacingWithNamedTemporaryFile", Road::Replacing, false},
                            {"InPlace", Road::InPlace, true},
                            {"New", Road::New, true},
                            {"NewWithNamedTemporaryFile", Road::New, false}};

const char* end_tag(End end) {
  switch (end) {
    case End::Close: return "Close";
    case End::CloseAll: return "CloseAll";
    case End::LayerEnds: return "LayerEnds";
  }
  return "?";
}

const std::string kOld = "old\r\nbudget\r\n";
const std::vector<std::string> kNew = numbered_lines("new", 200);

class AnUnfinishedSave : public SaveFolder, public testing::WithParamInterface<std::tuple<Road_Case, End>> {
 protected:
  const Road_Case& road() const { return std::get<0>(GetParam()); }
  fs::path file() const { return root / "sheet.unc"; }
  // The folder as the case has it before the save: the file (with a second
  // name for a save in place), or nothing.
  void set_up() {
    if (road().road == Road::New) return;
    put(file(), kOld);
    if (road().road == Road::InPlace) fs::create_hard_link(file(), root / "other.unc");
  }
  std::unique_ptr<disk::LineFiles> layer() const {
    auto files = std::make_unique<disk::LineFiles>(root.string());
    disk::SaveSeams seams;
    seams.without_unnamed_files = !road().unnamed_files;
    files->set_save_seams(seams);
    return files;
  }
  // Opens the file for output and writes every line; its number.
  static int written(disk::LineFiles& files) {
    const disk::OpenResult out = files.open("sheet.unc", disk::FileMode::Output);
    EXPECT_TRUE(out.ok()) << static_cast<int>(out.error);
    for (const std::string& line : kNew) EXPECT_EQ(files.write_line(out.file_number, line), disk::FileError::None);
    return out.file_number;
  }
};

TEST_P(AnUnfinishedSave, LeavesTheOldBytesAndNothingBesideThemOnEveryRoad) {
  set_up();
  const std::vector<std::string> before = entries(root);
  auto files = layer();
  const int number = written(*files);
  switch (std::get<1>(GetParam())) {
    case End::Close:
      EXPECT_EQ(files->close(number), disk::FileError::SaveAbandoned);
      EXPECT_EQ(files->finish_save(number), disk::FileError::BadFileNumber) << "a closed save finished after all";
      break;
    case End::CloseAll:
      EXPECT_EQ(files->close_all(), disk::FileError::SaveAbandoned);
      break;
    case End::LayerEnds:
      files.reset();
      break;
  }
  EXPECT_EQ(entries(root), before);
  if (road().road != Road::New) {
    EXPECT_EQ(bytes_of(file()), kOld);
  }
  if (road().road == Road::InPlace) {
    EXPECT_EQ(bytes_of(root / "other.unc"), kOld);
  }
  // The next save that is finished puts its bytes in place.
  if (!files) files = layer();
  const int next = written(*files);
  EXPECT_EQ(files->finish_save(next), disk::FileError::None);
  EXPECT_EQ(bytes_of(file()), joined(kNew));
  if (road().road == Road::InPlace) {
    EXPECT_EQ(bytes_of(root / "other.unc"), joined(kNew));
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, AnUnfinishedSave,
                         testing::Combine(testing::ValuesIn(kRoads),
                                          testing::Values(End::Close, End::CloseAll, End::LayerEnds)),
                         [](const testing::TestParamInfo<std::tuple<Road_Case, End>>& info) {
                           return std::string(std::get<0>(info.param).tag) + "_" + end_tag(std::get<1>(info.param));
                         });

// The writer's word puts in place only what was written without a failure,
// and only for a file open for output, once.
TEST_F(SaveFolder, OnlyAWholeWrittenFileIsFinished) {
  const fs::path file = root / "sheet.unc";
  put(file, kOld);
  disk::LineFiles files(root.string());
  files.fail_writes_after(100);
  const disk::OpenResult out = files.open("sheet.unc", disk::FileMode::Output);
  ASSERT_TRUE(out.ok());
  disk::FileError first = disk::FileError::None;
  for (const std::string& line : kNew)
    if (const disk::FileError e = files.write_line(out.file_number, line); first == disk::FileError::None) first = e;
  EXPECT_EQ(first, disk::FileError::WriteFailed);
  EXPECT_EQ(files.finish_save(out.file_number), disk::FileError::WriteFailed);
  EXPECT_EQ(bytes_of(file), kOld);
  files.fail_writes_after(std::nullopt);

  const disk::OpenResult in = files.open("sheet.unc", disk::FileMode::Input);
  ASSERT_TRUE(in.ok());
  EXPECT_EQ(files.finish_save(in.file_number), disk::FileError::BadFileNumber);
  EXPECT_EQ(files.close(in.file_number), disk::FileError::None);

  const disk::OpenResult again = files.open("sheet.unc", disk::FileMode::Output);
  ASSERT_TRUE(again.ok());
  EXPECT_EQ(files.write_line(again.file_number, "whole"), disk::FileError::None);
  EXPECT_EQ(files.finish_save(again.file_number), disk::FileError::None);
  EXPECT_EQ(files.finish_save(again.file_number), disk::FileError::BadFileNumber);
  EXPECT_EQ(files.write_line(again.file_number, "more"), disk::FileError::BadFileNumber);
  EXPECT_EQ(bytes_of(file), "whole\r\n");
  EXPECT_EQ(entries(root), std::vector<std::string>{"sheet.unc"});
}

}  // namespace
