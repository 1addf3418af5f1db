// Names between the program's code page and the file system: a typed name is
// found on disk only when exactly one name shows as it, and a file the program
// got from the file system keeps its own name.
#include "disk/disk_names.h"
#include "../test_case_names.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "disk/line_files.h"

namespace {

namespace fs = std::filesystem;

class DiskNamesTest : public testing::Test {
 protected:
  DiskNamesTest() {
    dir = (fs::temp_directory_path() / ("disk-names-" + std::to_string(::getpid()))).string();
    fs::create_directories(dir);
  }
  ~DiskNamesTest() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  void put(const std::string& name) { std::ofstream(dir + "/" + name) << "x"; }
  std::string dir;
  disk::DiskNames names;
};

struct Typed_Case {
  const char* typed;       // in the code page
  const char* expected;    // the name on disk it means
  int matches;
};

void PrintTo(const Typed_Case& c, std::ostream* os) {
  *os << test_names::quoted(c.typed) << " means " << test_names::quoted(c.expected) << ", shown by " << c.matches
      << " names on disk";
}

// The folder holds "café.unc", "Ω.unc", "Ж.unc" and "Ψ.unc" (the last three
// shown as "?.unc"), "old\xE9.unc" (not UTF-8), "?.txt" (a real "?"), "ü.sum" and
// its Latin-1 twin "\xFC.sum" (both shown as "ü.sum").
class TypedNameTest : public DiskNamesTest, public testing::WithParamInterface<Typed_Case> {
 protected:
  TypedNameTest() {
    for (const char* name : {"caf\xC3\xA9.unc", "\xCE\xA9.unc", "\xD0\x96.unc", "\xCE\xA8.unc", "old\xE9.unc", "?.txt",
                             "\xC3\xBC.sum", "\xFC.sum", "plain.unc", "\xCE\xA9.wss"})
      put(name);
  }
};

TEST_P(TypedNameTest, FindsTheOneNameShownAsTyped) {
  const disk::DiskNames::Typed found = disk::DiskNames::find_typed(dir, GetParam().typed);
  EXPECT_EQ(found.disk_name, GetParam().expected);
  EXPECT_EQ(found.matches, GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    testing::Values(Typed_Case{"plain.unc", "plain.unc", 1}, Typed_Case{"new.unc", "new.unc", 0},
                    Typed_Case{"caf\xE9.unc", "caf\xC3\xA9.unc", 1}, Typed_Case{"old\xE9.unc", "old\xE9.unc", 1},
                    Typed_Case{"?.wss", "\xCE\xA9.wss", 1}, Typed_Case{"?.txt", "?.txt", 1},
                    // Shown alike: none is meant, the typed name stays as typed, in UTF-8.
                    Typed_Case{"?.unc", "?.unc", 3}, Typed_Case{"\xFC.sum", "\xC3\xBC.sum", 2},
                    // A new name is written in UTF-8; case counts.
                    Typed_Case{"n\xE9w.unc", "n\xC3\xA9w.unc", 0}, Typed_Case{"PLAIN.unc", "PLAIN.unc", 0},
                    Typed_Case{"??.unc", "??.unc", 0}),
    test_names::named_by(&Typed_Case::typed));

TEST_F(DiskNamesTest, ATypedPathIsLookedUpPartByPart) {
  fs::create_directories(dir + "/\xD0\x96/\xCE\xA9");
  put("\xD0\x96/\xCE\xA9/a.unc");
  fs::create_directories(dir + "/\xD0\xA9");
  fs::create_directories(dir + "/b");
  // "Ж" and "Щ" show alike, so "?/..." names neither.
  EXPECT_EQ(names.ambiguous_part(dir + "/?/?/a.unc"), "?");
  EXPECT_EQ(names.to_disk(dir + "/?/?/a.unc"), dir + "/?/?/a.unc");
  // From a folder known by its name on disk, the rest is looked up in it;
  // a full path starts from the root whatever the folder.
  EXPECT_EQ(names.in_folder(dir + "/\xD0\x96", "?/a.unc"), dir + "/\xD0\x96/\xCE\xA9/a.unc");
  EXPECT_EQ(names.in_folder(dir + "/\xD0\x96", dir + "/?/x"), dir + "/?/x");
  EXPECT_EQ(names.to_disk(dir + "/b/plain"), dir + "/b/plain");
}

TEST_F(DiskNamesTest, ANameTypedInAKnownFolder) {
  fs::create_directories(dir + "/\xD0\x96");
  fs::create_directories(dir + "/\xD0\xA9");
  put("\xD0\xA9/\xCE\xA9.unc");
  put("\xD0\xA9/\xCE\xA8.unc");
  put("\xD0\xA9/\xCE\xA8.sum");
  const disk::FilePath folder = disk::FilePath::on_disk(dir + "/\xD0\xA9");
  EXPECT_EQ(folder.shown, dir + "/?");

  const std::optional<disk::FilePath> sum = names.typed_in(folder, "?.sum");
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->shown, dir + "/?/?.sum");
  EXPECT_EQ(sum->disk, dir + "/\xD0\xA9/\xCE\xA8.sum");
  EXPECT_EQ(sum->shown_name(), "?.sum");
  EXPECT_EQ(sum->disk_name(), "\xCE\xA8.sum");
  // Two files show as "?.unc": the name is refused.
  EXPECT_EQ(names.typed_in(folder, "?.unc"), std::nullopt);
  // A new name goes into the folder as typed, in UTF-8.
  const std::optional<disk::FilePath> fresh = names.typed_in(folder, "\xE9t\xE9.unc");
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->disk, dir + "/\xD0\xA9/\xC3\xA9t\xC3\xA9.unc");
  // A folder known only by its shown path, "?" here, is looked up as typed.
  EXPECT_EQ(names.typed_in(disk::FilePath(dir + "/?"), "x.unc")->disk, dir + "/?/x.unc");
  // A full path typed in the box is taken as a full path.
  EXPECT_EQ(names.typed_in(folder, "/tmp/x.unc")->disk, "/tmp/x.unc");
}

// Two folders shown alike, "dir/?": the program's own folder "日" and the data
// folder "本". Each folder the program got from the file system goes by its
// own name; a folder typed as it shows is looked up, and means neither.
TEST_F(DiskNamesTest, FoldersShownAlikeGoByTheirNamesOnDisk) {
  const std::string own = dir + "/\xE6\x97\xA5", data = dir + "/\xE6\x9C\xAC";
  fs::create_directories(own);
  fs::create_directories(data);
  disk::LineFiles files(own);
  ASSERT_EQ(files.change_folder(disk::FilePath::on_disk(data)), disk::FileError::None);
  EXPECT_EQ(files.current_folder().shown, dir + "/?");
  EXPECT_EQ(files.disk_path("x.unc"), data + "/x.unc");
  // The folder current a moment ago is not what its shown name means.
  EXPECT_EQ(files.change_folder(dir + "/?"), disk::FileError::PathNotFound);
  EXPECT_EQ(files.names.ambiguous_part(dir + "/?/x.unc"), "?");
  EXPECT_EQ(names.typed_in(files.current_folder(), "../?/x.unc"), std::nullopt);
  ASSERT_EQ(files.change_folder(disk::FilePath::on_disk(own)), disk::FileError::None);
  EXPECT_EQ(files.disk_path("x.unc"), own + "/x.unc");
  // A name on disk that is relative lies in the current folder.
  EXPECT_EQ(files.disk_path(disk::FilePath::on_disk("../\xE6\x9C\xAC/x.unc")), own + "/../\xE6\x9C\xAC/x.unc");
  EXPECT_EQ(files.full_path(disk::FilePath::on_disk("../\xE6\x9C\xAC")).shown, dir + "/?/../?");
}

TEST(FilePathTest, ABoxKeepsItsFolderUntilItIsEdited) {
  const disk::FilePath kept = disk::FilePath::on_disk("/d/\xE6\x97\xA5/");
  EXPECT_EQ(disk::kept_unless_edited(kept, "/d/?/").disk, "/d/\xE6\x97\xA5/");
  const disk::FilePath typed = disk::kept_unless_edited(kept, "/d/?/x/");
  EXPECT_EQ(typed.shown, "/d/?/x/");
  EXPECT_FALSE(typed.known());
}

TEST(FilePathTest, KnownOnlyWithItsNameOnDisk) {
  const disk::FilePath typed = std::string("a.unc");
  EXPECT_FALSE(typed.known());
  EXPECT_FALSE(typed.empty());
  EXPECT_TRUE(disk::FilePath().empty());
  const disk::FilePath listed = disk::FilePath::on_disk("/d/\xE6\x97\xA5.unc");
  EXPECT_TRUE(listed.known());
  EXPECT_EQ(listed.shown, "/d/?.unc");
  EXPECT_EQ(listed.disk_name(), "\xE6\x97\xA5.unc");
}

}  // namespace
