// The drive, folder and file lists over a real folder tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/line_text.h"
#include "files_test_fixture.h"
#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"
#include "../test_case_names.h"

namespace files_test {
namespace {

class Lists : public forms::Form {
 public:
  explicit Lists(forms::Application& app)
      : forms::Form(app, "Lists"), Drive1(*this, "Drive1"), Dir1(*this, "Dir1"), File1(*this, "File1") {}
  forms::DriveListBox Drive1;
  forms::DirListBox Dir1;
  forms::FileListBox File1;
};

class File_Lists_Test : public testing::Test {
 protected:
  File_Lists_Test() : root(Make_Temp_Dir()), app(desktop, root), lists(app.load<Lists>()) {
    desktop.set_driver(&driver);
    for (const char* folder : {"b-folder", "A folder", "c", ".hidden", "c/deeper"}) fs::create_directory(root + "/" + folder);
    for (const char* file : {"b.unc", "A.UNC", "a-c.unc", "notes.txt", ".secret.unc", "c/in.unc"})
      std::ofstream(root + "/" + file) << "x";
    fs::create_directory(root + "/folder.unc");
  }
  ~File_Lists_Test() override {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string root;
  Recording_Driver driver;
  forms::HeadlessDesktop desktop;
  forms::Application app;
  Lists& lists;
};

TEST_F(File_Lists_Test, TheDriveListHasTheOneDrive) {
  forms::DriveListBox& d = lists.Drive1;
  int changes = 0;
  d.on_change = [&] { ++changes; };
  EXPECT_EQ(d.items(), std::vector<std::string>{"/"});
  EXPECT_EQ(d.list_index(), 0);
  EXPECT_EQ(d.set_drive(root), disk::FileError::None);
  EXPECT_EQ(d.set_drive("Not Entered"), disk::FileError::PathNotFound);
  EXPECT_EQ(d.set_drive(root + "/notes.txt"), disk::FileError::PathNotFound);
  EXPECT_EQ(d.drive(), "/");
  EXPECT_EQ(changes, 0);
}

TEST_F(File_Lists_Test, TheFolderListShowsParentsThenSortedSubfolders) {
  forms::DirListBox& dir = lists.Dir1;
  int changes = 0;
  dir.on_change = [&] { ++changes; };
  ASSERT_EQ(dir.set_path(root + "/"), disk::FileError::None);
  EXPECT_EQ(dir.path(), root);
  const int at = dir.path_index();
  EXPECT_EQ(dir.list(0), "/");
  EXPECT_EQ(dir.entry_path(at), root);
  EXPECT_EQ(dir.list_index(), at);
  EXPECT_TRUE(dir.entry_is_open(at));
  // "-" is passed over and case does not count, as in the desktop's sorted lists.
  EXPECT_EQ(std::vector<std::string>(dir.items().begin() + at + 1, dir.items().end()),
            (std::vector<std::string>{"A folder", "b-folder", "c", "folder.unc"}));
  EXPECT_EQ(dir.entry_path(at + 3), root + "/c");
  EXPECT_EQ(dir.entry_depth(at + 3), at + 1);
  EXPECT_FALSE(dir.entry_is_open(at + 3));
  EXPECT_EQ(changes, 1);

  dir.set_list_index(at + 3);
  EXPECT_EQ(dir.path(), root);  // a click only chooses
  ASSERT_EQ(dir.open_selected(), disk::FileError::None);
  EXPECT_EQ(dir.path(), root + "/c");
  EXPECT_EQ(dir.items().back(), "deeper");
  EXPECT_EQ(changes, 2);

  EXPECT_EQ(dir.set_path(root + "/missing"), disk::FileError::PathNotFound);
  EXPECT_EQ(dir.set_path("c"), disk::FileError::PathNotFound);
  EXPECT_EQ(dir.set_path(root + "/c/../c"), disk::FileError::None);
  EXPECT_EQ(dir.path(), root + "/c");
  EXPECT_EQ(changes, 2);
}

TEST_F(File_Lists_Test, TheFileListShowsTheFilesOfItsPattern) {
  forms::FileListBox& f = lists.File1;
  f.set_pattern("*.unc");
  ASSERT_EQ(f.set_path(root), disk::FileError::None);
  EXPECT_EQ(f.items(), (std::vector<std::string>{"A.UNC", "a-c.unc", "b.unc"}));
  EXPECT_EQ(f.list_index(), -1);
  EXPECT_EQ(f.file_name(), "");
  f.set_list_index(2);
  EXPECT_EQ(f.file_name(), "b.unc");
  // Read again: the chosen name stays chosen while it is there.
  std::ofstream(root + "/0.unc") << "x";
  f.refresh();
  EXPECT_EQ(f.file_name(), "b.unc");
  fs::remove(root + "/b.unc");
  f.refresh();
  EXPECT_EQ(f.list_index(), -1);
  f.set_pattern("*.txt;*.UNC");
  EXPECT_EQ(f.items(), (std::vector<std::string>{"0.unc", "A.UNC", "a-c.unc", "notes.txt"}));
  // A backup copy ("~" added, as a save in place keeps the old bytes) is
  // left out as the desktop's lists leave it out, even where all match.
  std::ofstream(root + "/a-c.unc~") << "x";
  f.set_pattern("*.*");
  EXPECT_EQ(f.items(), (std::vector<std::string>{"0.unc", "A.UNC", "a-c.unc", "notes.txt"}));
  EXPECT_EQ(f.set_path(root + "/nowhere"), disk::FileError::PathNotFound);
  EXPECT_EQ(f.path(), root);
}

// Names on disk are UTF-8; the lists show them in the program's code page.
// A name the code page cannot show is listed with "?", and each item opens
// its own file, also when two names show alike; a name that is not UTF-8 is
// shown byte for byte.
TEST_F(File_Lists_Test, NamesOutsideAsciiAreListedAndOpenTheirFiles) {
  const std::pair<const char*, const char*> files[] = {
      {"caf\xC3\xA9.unc", "cafe"}, {"\xCE\xA9.unc", "omega"}, {"\xCE\xA8.unc", "psi"}, {"old\xE9.unc", "old"}};
  for (const auto& [name, content] : files) std::ofstream(root + "/c/" + name) << content;
  fs::create_directory(root + "/c/M\xC3\xBCller");
  std::ofstream(root + "/c/M\xC3\xBCller/in.unc") << "in";
  forms::FileListBox& f = lists.File1;
  f.set_pattern("*.unc");
  ASSERT_EQ(f.set_path(root + "/c"), disk::FileError::None);
  EXPECT_EQ(f.items(), (std::vector<std::string>{"?.unc", "?.unc", "caf\xE9.unc", "in.unc", "old\xE9.unc"}));
  auto first_line = [&](const disk::FilePath& file) {
    const auto lines = app.files.read_lines(file, 0, 1);
    return lines && !lines->empty() ? lines->front() : std::string("<not read>");
  };
  // Typed names are found on disk when one name shows as each.
  EXPECT_EQ(first_line(core::join_path(f.path(), "caf\xE9.unc")), "cafe");
  EXPECT_EQ(first_line(core::join_path(f.path(), "old\xE9.unc")), "old");
  // Names shown alike keep the order of their names on disk, each its own file;
  // typed, the shown name means neither.
  EXPECT_EQ(first_line(f.file(0)), "psi");
  EXPECT_EQ(first_line(f.file(1)), "omega");
  EXPECT_EQ(first_line(core::join_path(f.path(), "?.unc")), "<not read>");
  // The chosen file stays chosen, by its file, when the folder is read again.
  f.set_list_index(1);
  fs::remove(root + "/c/\xCE\xA8.unc");
  f.refresh();
  EXPECT_EQ(f.list_index(), 0);
  EXPECT_EQ(first_line(f.chosen_file()), "omega");

  forms::DirListBox& dir = lists.Dir1;
  ASSERT_EQ(dir.set_path(root + "/c"), disk::FileError::None);
  EXPECT_EQ(dir.list(dir.list_count() - 1), "M\xFCller");
  dir.set_list_index(dir.list_count() - 1);
  ASSERT_EQ(dir.open_selected(), disk::FileError::None);
  EXPECT_EQ(dir.path(), root + "/c/M\xFCller");
  ASSERT_EQ(f.set_path(dir.folder()), disk::FileError::None);
  EXPECT_EQ(f.items(), std::vector<std::string>{"in.unc"});
}

// Two folders shown alike are two entries of the folder list, each opening
// its own folder, whose files the file list then shows.
TEST_F(File_Lists_Test, FoldersShownAlikeOpenTheirOwnFolders) {
  for (const char* folder : {"\xD0\x96", "\xD0\xA9"}) {
    fs::create_directory(root + "/c/" + folder);
    std::ofstream(root + "/c/" + folder + "/" + folder + ".unc") << "x";
  }
  forms::DirListBox& dir = lists.Dir1;
  forms::FileListBox& f = lists.File1;
  for (const char* folder : {"\xD0\x96", "\xD0\xA9"}) {
    ASSERT_EQ(dir.set_path(root + "/c"), disk::FileError::None);
    const int at = dir.find("?") + (folder[1] == '\xA9' ? 1 : 0);
    EXPECT_EQ(dir.list(at), "?");
    dir.set_list_index(at);
    ASSERT_EQ(dir.open_selected(), disk::FileError::None);
    EXPECT_EQ(dir.path(), root + "/c/?");
    EXPECT_EQ(dir.folder().disk, root + "/c/" + folder);
    // The parents pair the shown path with the path on disk.
    EXPECT_EQ(dir.entry(dir.path_index() - 1).disk, root + "/c");
    ASSERT_EQ(f.set_path(dir.folder()), disk::FileError::None);
    EXPECT_EQ(f.file(0).disk, root + "/c/" + folder + "/" + folder + ".unc");
  }
  // Typed, the shown path names neither folder.
  EXPECT_EQ(dir.set_path(root + "/c/?"), disk::FileError::PathNotFound);
}

// Delete takes files only: a folder of the name stays, and the command ends
// without a word, as for any file that cannot be deleted.
TEST_F(Files_Window_Test, DeleteTakesFilesOnly) {
  fs::create_directory(data + "/folder.unc");
  quandor::Form_files& screen = Screen();
  screen.Text_Filename.set_text("folder.unc");
  screen.Command_Delete_Click();
  EXPECT_EQ(Messages(), std::vector<std::string>{"Delete File: folder.unc ?"});
  EXPECT_TRUE(fs::is_directory(data + "/folder.unc"));
  EXPECT_EQ(screen.Text_Filename.text(), "folder.unc");
}

struct Pattern_Case {
  const char* pattern;
  const char* name;
  bool matches;
};

void PrintTo(const Pattern_Case& c, std::ostream* os) {
  *os << test_names::quoted(c.pattern) << (c.matches ? " matches " : " does not match ") << test_names::quoted(c.name);
}

class File_Pattern_Test : public testing::TestWithParam<Pattern_Case> {};

TEST_P(File_Pattern_Test, MatchesAsTheDesktopMatchesNames) {
  EXPECT_EQ(forms::file_pattern_match(GetParam().pattern, GetParam().name), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, File_Pattern_Test,
    testing::Values(Pattern_Case{"*.unc", "a.unc", true}, Pattern_Case{"*.unc", "A.UNC", true},
                    Pattern_Case{"*.unc", "a.unc.bak", false}, Pattern_Case{"*.unc", "a.unc~", false}, Pattern_Case{"*.unc", ".unc", true},
                    Pattern_Case{"*.unc", "aunc", false}, Pattern_Case{"*.*", "README", true},
                    Pattern_Case{"a?.sum", "ab.sum", true}, Pattern_Case{"a?.sum", "a.sum", false},
                    Pattern_Case{"*x*y*", "axxbyc", true}, Pattern_Case{"*.sum; *.unc", "t.unc", true},
                    Pattern_Case{"", "a", false}, Pattern_Case{"*a*a*a*a*a*b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", false}),
    test_names::named_by([](const Pattern_Case& c) { return std::string(c.pattern) + " " + c.name; }));

}  // namespace
}  // namespace files_test
