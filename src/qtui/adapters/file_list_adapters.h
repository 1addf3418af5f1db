#pragma once
// The drive, folder and file lists. The drive list is a drop-down of the one
// drive; the folder list shows the open folder's parents as opened folders,
// each one step further in, then its subfolders as closed ones; the file list
// is a plain list of names. A click or an arrow key chooses an item
// (UserInput::choose), a double-click chooses it and raises DblClick, which
// in the folder list opens the folder.
#include <QIcon>

#include "forms/file_lists.h"
#include "qtui/adapters/control_adapter.h"

class QComboBox;
class QListWidget;

namespace qtui {

class DriveListAdapter : public ControlAdapter {
 public:
  DriveListAdapter(forms::DriveListBox& drives, FormWindow& window);

 protected:
  void sync(forms::Change what) override;

 private:
  forms::DriveListBox& drives_;
  QComboBox* view_;
};

/// The folder and file lists share their list widget and the user's actions on it.
class FileSystemListAdapter : public ControlAdapter {
 public:
  FileSystemListAdapter(forms::FileSystemList& list, FormWindow& window);

 protected:
  void sync(forms::Change what) override;
  /// Dresses item `row` after its text is set (the folder list adds its mark and indent).
  virtual void dress(int) {}
  QListWidget* view() const { return view_; }

 private:
  void show_items();
  forms::FileSystemList& list_;
  QListWidget* view_;
};

class DirListAdapter : public FileSystemListAdapter {
 public:
  DirListAdapter(forms::DirListBox& dirs, FormWindow& window);

 protected:
  void dress(int row) override;

 private:
  forms::DirListBox& dirs_;
  QIcon open_icon_;
  QIcon closed_icon_;
};

class FileListAdapter : public FileSystemListAdapter {
 public:
  FileListAdapter(forms::FileListBox& files, FormWindow& window) : FileSystemListAdapter(files, window) {}
};

}  // namespace qtui
