#pragma once
// The summary-file viewer: the user picks a summary table in any folder and
// it opens in the program Report_Writer names; the spreadsheet program then
// gets the keystrokes that lay out the table's columns.
#include "forms/forms.h"

namespace quandor {

class Form_Summary : public forms::Form {
 public:
  explicit Form_Summary(forms::Application& app);

  forms::Frame Frame_Drive_Directory;
  forms::DriveListBox Drive1;
  forms::DirListBox Dir1;
  forms::Frame Frame_Summary_Files;
  forms::FileListBox File1;
  forms::Frame Frame_Current_File;
  forms::Label Label_Filename;
  forms::CommandButton Command_OK;
  forms::CommandButton Command_Exit;
  forms::Frame Frame_Note;
  forms::Label Label1;
  forms::Label Label2;
  forms::Image Image_Help2;

  void Form_Load() override;
  void Form_Resize() override;
  void Drive1_Change();
  void Dir1_Change();
  void File1_DblClick();
  /// "Open": the chosen table in the program Report_Writer names.
  void Command_OK_Click();
  void Command_Exit_Click();

 private:
  /// The table a double click made current, by its name on disk.
  disk::FilePath Chosen_File;
};

/// Loads the viewer and shows it modally.
void Show_Summary_Viewer(forms::Application& app);

}  // namespace quandor
