#pragma once
// The data-files screen: a drive, a folder and a file name, to save the open
// budget as a budget file, open one, or delete a file; its other two modes
// lead to the summary tables and their viewer.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/forms.h"

namespace quandor {

class New_MainForm;

class Form_files : public forms::Form {
 public:
  explicit Form_files(forms::Application& app);

  forms::Frame Frame_File_Operations;
  forms::OptionButton Option_file_uncert;
  forms::OptionButton Option_Directory;
  forms::OptionButton Option_Open_Summary;
  forms::Image Image_Help2;
  forms::CommandButton Command_Open;
  forms::CommandButton Command_Save;
  forms::CommandButton Command_Delete;
  forms::Frame Frame_Current_File;
  forms::TextBox Text_Filename;
  forms::Frame Frame_Drive_Directory;
  forms::DriveListBox Drive1;
  forms::DirListBox Dir1;
  forms::Frame Frame_Summary_Listing;
  forms::FileListBox File2;
  forms::Frame Frame_File_List;
  forms::FileListBox File1;
  forms::Menu Menu_Files;
  forms::Menu Menu_Files_Open;
  forms::Menu Menu_Files_Save;
  forms::Menu Menu_Files_Delete;
  forms::Menu Menu_File_Exit;
  forms::Menu Menu_Separator1, Menu_Separator2, Menu_Separator3;

  void Form_Load() override;
  void Form_Resize() override;
  void Option_file_uncert_Click();
  void Option_Directory_Click();
  void Option_Open_Summary_Click();
  void Drive1_Change();
  void Dir1_Change();
  void File1_DblClick();
  void File2_DblClick();
  void Image_Help2_Click();
  /// The Open command (also Files > Open): reads a budget file into the main window.
  void Command_Open_Click();
  /// The Save command (also Files > Save).
  void Command_Save_Click();
  /// The Delete command (also Files > Delete).
  void Command_Delete_Click();
  void Menu_File_Exit_Click();

  /// Writes the open budget as a budget file to a file open for output, in the
  /// folder of the lists, and closes all files. Only a file written completely
  /// becomes the Active File (" " and the name; `file` by its name on disk);
  /// the first failure, else None.
  disk::FileError Save_Uncert_File(int file_number, const disk::FilePath& file);

  /// How a summary table was written: the first failure, or how the table,
  /// whole or stopped, was put in place (None, or SavedDiskError); and the
  /// budget file that stopped it when one could not be read in full (empty
  /// otherwise).
  struct Summary_Written {
    disk::FileError error = disk::FileError::None;
    /// The budget file that stopped the table: unreadable, or (BeingSaved)
    /// being saved by another program.
    std::string unreadable_file;
    /// The budget files whose line in the table holds a "?" for a character
    /// that had no place in the code page.
    std::vector<std::string> lost_characters = {};
    /// The budget files read into the table that a save did not finish, with
    /// what their opens told of it.
    std::vector<std::pair<std::string, disk::UnfinishedSave>> torn = {};
  };
  /// Writes the summary table of every budget file File1 lists, in the folder
  /// of the lists, to a file open for output and puts it in place. It stops
  /// at the first failure: at a budget file that cannot be read the lines
  /// before it are the table; at any other the table is not saved.
  Summary_Written Save_Summary_Directory(int file_number);

 private:
  New_MainForm& main_window() const;
  /// Beeps and says so when the name is too short to hold an extension.
  bool Refuse_Short_Name();
  /// Makes the drive and folder of the lists current; the first failure.
  disk::FileError Change_To_Listed_Folder();
  /// The file that Text_Filename names in the folder of the lists: the file
  /// it took from a list (or the Active File it showed at load) while it shows
  /// that name in that folder, else the name as typed; nullopt, said with a
  /// beep and a message, when files of the folder show alike as the typed name.
  std::optional<disk::FilePath> File_Named();
  /// `asked`: the budget-file question of the Save already came for the file.
  void Save_Summary_File(const disk::FilePath& file, disk::FileError folder_changed, bool asked);
  /// Opens the table and has Save_Summary_Directory fill it; a table that is
  /// not whole is reported and the screen stays open.
  void Write_Summary_Table(const disk::FilePath& file, disk::FileError folder_changed);
  /// The file whose name a double click (or the Active File) put into
  /// Text_Filename; forgotten when the box is edited.
  disk::FilePath Listed_File;
  /// Puts a tagged or older-layout file into the main window; false when a
  /// tagged file ended before its budget did or had a line of too many fields.
  bool Load_Budget(const std::vector<std::string>& lines);
};

}  // namespace quandor
