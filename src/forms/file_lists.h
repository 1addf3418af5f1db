#pragma once
// The drive, folder and file lists of a window. Linux has one drive, "/"; a
// folder list shows the open folder with its parents and its subfolders; a
// file list shows the files of one folder that match a pattern. Each is a
// list of shown items with a chosen one: a front end draws the items and
// passes the user's choices back through the same calls a test makes.
#include <functional>
#include <string>
#include <vector>

#include "disk/line_files.h"
#include "forms/control.h"

namespace forms {

/// What the three lists share: the shown items and the chosen one.
class FileSystemList : public Control {
 public:
  using Control::Control;

  int list_count() const { return static_cast<int>(items_.size()); }
  /// The item as the list shows it; empty outside the list.
  std::string list(int index) const;
  const std::vector<std::string>& items() const { return items_; }
  /// The first item shown exactly as text, or -1.
  int find(const std::string& text) const;

  /// The chosen item, -1 for none.
  int list_index() const { return list_index_; }
  /// The user's choice (also a choice made from code): raises Click.
  virtual void set_list_index(int index);
  /// The chosen item's text, empty when none is chosen.
  std::string text() const { return list(list_index_); }

 protected:
  /// Replaces the items and the choice without raising Click.
  void set_items(std::vector<std::string> items, int list_index);

 private:
  std::vector<std::string> items_;
  int list_index_ = -1;
};

/// The drive list: the one drive "/", always chosen.
class DriveListBox : public FileSystemList {
 public:
  DriveListBox(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::DriveListBox; }

  /// The drive shown.
  const std::string& drive() const { return drive_; }
  /// Takes the drive of a full path. A text that names no existing folder
  /// (as "Not Entered" does) fails as a missing folder does and changes
  /// nothing. Change is raised only when the drive changes, which with one
  /// drive it never does.
  disk::FileError set_drive(const disk::FilePath& drive);
  /// Choosing an item takes its drive, then raises Click.
  void set_list_index(int index) override;

  std::function<void()> on_change;

 private:
  std::string drive_ = "/";
};

/// The folder list: the open folder (`path`) with its parents from "/" down,
/// then its subfolders, sorted as the desktop's lists sort; hidden folders
/// (names beginning with ".") are left out. The open folder is chosen at first;
/// a click chooses another entry, a double click opens it. The list is empty
/// until its window gives it a folder. Each entry keeps its name on disk, so
/// that of two folders shown alike the one chosen is the one opened.
class DirListBox : public FileSystemList {
 public:
  DirListBox(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::DirListBox; }

  /// The open folder as a full path ("/" or without a trailing "/"); empty before one is set.
  const std::string& path() const { return path_.shown; }
  /// The open folder with its name on disk.
  const disk::FilePath& folder() const { return path_; }
  /// Opens a folder given by its full path. A folder that does not exist (or a
  /// relative path) gives PathNotFound and changes nothing. Raises Change when
  /// the open folder changes; the entries are read again in any case.
  disk::FileError set_path(const disk::FilePath& path);
  /// Opens the chosen entry, as a double click does.
  disk::FileError open_selected();
  /// Reads the subfolders again.
  void refresh();

  /// The full path of an entry, its indent (0 for "/"), and whether it is
  /// the open folder or one of its parents (shown as an opened folder).
  std::string entry_path(int index) const { return entry(index).shown; }
  disk::FilePath entry(int index) const;
  int entry_depth(int index) const;
  bool entry_is_open(int index) const;
  /// Where the open folder stands in the list.
  int path_index() const { return static_cast<int>(parents_.size()) - 1; }

  std::function<void()> on_change;

 private:
  void read_entries(int list_index);
  disk::FilePath path_;
  std::vector<disk::FilePath> parents_;     // from "/" to path_ itself
  std::vector<disk::FilePath> subfolders_;  // in list order
};

/// Names are shown in the program's code page (a character it lacks as "?"),
/// and the real name on disk stays behind each item (disk_names.h): two files
/// shown alike are two items, each opening its own file.
///
/// The file list: the plain files of `path` whose names match `pattern`
/// ("*.unc"; several patterns separated by ";"; "*" and "?" match without
/// regard to case, as the desktop matches names), sorted as the desktop's
/// lists sort. Hidden files (names beginning with ".") and backup copies
/// (names ending in "~") are left out, as the desktop's lists leave them. Nothing
/// is chosen at first; the list is empty until its window gives it a folder.
class FileListBox : public FileSystemList {
 public:
  FileListBox(Form& form, std::string name, int index = -1);
  ControlKind kind() const override { return ControlKind::FileListBox; }

  const std::string& path() const { return path_.shown; }
  /// Shows the files of a folder given by its full path; a missing folder
  /// gives PathNotFound and changes nothing.
  disk::FileError set_path(const disk::FilePath& path);
  const std::string& pattern() const { return pattern_; }
  void set_pattern(std::string pattern);
  /// Reads the folder again; the chosen file stays chosen while it is listed.
  void refresh();
  /// The chosen file's name (no folder), empty when none is chosen.
  std::string file_name() const { return text(); }
  /// An item's file, with its name on disk; empty outside the list.
  disk::FilePath file(int index) const;
  /// The chosen file; empty when none is chosen.
  disk::FilePath chosen_file() const { return file(list_index()); }

 private:
  disk::FilePath path_;
  std::vector<std::string> disk_names_;  // the name on disk behind each item
  std::string pattern_ = "*.*";
};

/// Whether a file name matches a pattern of the file list ("*.unc", "a?.*",
/// several separated by ";"), letters compared without regard to case. "*.*"
/// matches every name, also one without a dot.
bool file_pattern_match(const std::string& pattern, const std::string& name);

}  // namespace forms
