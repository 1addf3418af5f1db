#pragma once
// The system-file screen: where the folders of the outside programs, of the
// data files, the manual and the tutorial, the names of the two user tools
// and the two report headings are set up, saved into the system file and
// loaded back from one.
#include <array>
#include <vector>

#include "forms/app_state.h"
#include "forms/forms.h"

namespace quandor {

class Form_Sys : public forms::Form {
 public:
  explicit Form_Sys(forms::Application& app);

  static constexpr int kDesignWidth = 11880;
  static constexpr int kDesignHeight = 8310;

  // ---- "Application Info" ----
  forms::Frame Frame_App_Info;
  forms::Label Label9, Label8;
  forms::ComboBox Combo_Screen;
  forms::Label Label11;
  forms::CommandButton Command_Copy_Path;
  forms::Label Label12;
  forms::CommandButton Command_Update_Sys;
  forms::Label Label14;
  forms::CommandButton Command_System;
  forms::CommandButton Command_Load;
  forms::Shape Shape1;  // the red panel with a blue border behind "Read Me"
  forms::CommandButton Command_Help;
  forms::Image Image_Help2;
  forms::Label Label13, Label19;
  forms::ComboBox Combo_Apps;
  forms::Label Label21;
  forms::Label Text_App_Drive;
  forms::Label Label22;
  forms::Label Text_App_Path;

  // ---- "System File" ----
  forms::Frame Frame_System_File;
  forms::Label Label7;
  forms::Grid Grid_Paths;

  // ---- "Current Drive / Directories" ----
  forms::Frame Frame_Directories;
  forms::Label Label10;
  forms::DriveListBox Drive1;
  forms::DirListBox Dir1;
  forms::Label Label18;
  forms::FileListBox File1;
  forms::Label Label1;

  // ---- "User Info" (the User page) ----
  forms::Frame Frame_User_Info;
  forms::Label Label16;
  forms::Frame Frame_User_Apps;
  forms::Label Label3;
  forms::TextBox Text_User_1;
  forms::Label Label4;
  forms::TextBox Text_User_2;
  forms::Label Label15;
  forms::Frame Frame_Headers;
  forms::Label Label5;
  forms::TextBox Text_Header_1;
  forms::Label Label6;
  forms::TextBox Text_Header_2;
  forms::Label Label17;
  forms::CommandButton Command_User;

  // ---- menus ----
  forms::Menu Menu_File, Menu_File_Save, Menu_File_Separator, Menu_File_Exit;
  forms::Menu Menu_Edit, Menu_Edit_Copy, Menu_Edit_Separator, Menu_Edit_Update;
  forms::Menu Menu_Remarks;

  void Form_Load() override;
  void Form_Resize() override;

  void Combo_Screen_Click();
  void Command_Copy_Path_Click();
  /// Export: the copied drive and path into the chosen application's grid line.
  void Command_Update_Sys_Click();
  /// UPDATE USER INFO: the two user tool names into the grid.
  void Command_User_Click();
  /// Takes a grid line up again into the boxes and the application list.
  void Grid_Paths_DblClick();
  void Drive1_Change();
  void Dir1_Change();
  /// Puts the file's name, without its folder, on the clipboard.
  void File1_DblClick();
  void Text_Header_KeyPress(int& key_ascii);
  void Command_Help_Click();
  void Image_Help2_Click();
  void Label12_Click();
  void Label6_Click();
  void Label17_Click();
  /// "Save System File": writes the system file from the screen and closes it.
  void Command_System_Click();
  /// "Load System File": reads a system file from the listed folder.
  void Command_Load_Click();
  void Menu_File_Exit_Click();
  void Menu_Remarks_Click();

  /// The grid row of each application: its list index in Combo_Apps + 1.
  static constexpr int kRows = 9;

 private:
  /// Shows the Applications page (true) or the User page.
  void Show_Page(bool applications);
  /// The 22 values as the screen shows them.
  forms::System_File_Settings Screen_Settings() const;
  /// Fills the grid's drive, path and tool-name cells and the four boxes from the settings.
  void Show_Settings();
  /// A drive or path cell (column 2 or 3 of rows 1 to 9), and the folder
  /// it shows: the one kept behind it while it shows that one.
  void Set_Folder_Cell(int row, int col, const disk::FilePath& folder);
  disk::FilePath Folder_Cell(int row, int col) const;
  /// Refuses, with a beep and the message, the first of the folders whose
  /// name holds a line break, which the system file cannot keep; true when
  /// one was refused.
  bool Refuse_Line_Break(const std::vector<disk::FilePath>& folders);

  // The folders behind the drive and path cells, in system-file order, and
  // behind the two copied labels: each by its name on disk where the screen
  // got it from the settings or the folder list, so that a folder whose name
  // the code page cannot show is saved as itself.
  std::array<disk::FilePath, forms::System_File_Settings::kFolderCount> Cell_Folders;
  disk::FilePath Copied_Drive, Copied_Path;
};

}  // namespace quandor
