// The main window's file commands and the openers of the data-files and header screens.
#include "app/new_mainform.h"
#include "core/line_text.h"
#include "core/uncert_file.h"
#include "files/budget_transfer.h"
#include "files/form_files.h"
#include "files/form_header.h"
#include "files/uncert_file_io.h"

namespace quandor {

// Each picture and its menu item lead to one procedure; the menu handlers call the picture's.
void New_MainForm::wire_file_events() {
  Image_Files.on_click = [this] { Image_Files_Click(); };
  Menu_Data_Files.on_click = [this] { Menu_Data_Files_Click(); };
  Image_Header.on_click = [this] { Image_Header_Click(); };
  Menu_Screens_Header.on_click = [this] { Menu_Screens_Header_Click(); };
  Command_Save_File.on_click = [this] { Command_Save_File_Click(); };
}

// Beeps, then moves the current drive and folder to App_Dir before the data-files screen is
// loaded, so the screen starts in the program's folder; do_events lets pending events run before
// the modal show.
void New_MainForm::Image_Files_Click() {
  forms::Application& a = app();
  a.beep();
  a.files.change_drive(a.state.App_Dir);
  a.files.change_folder(a.state.App_Dir);
  Form_files& screen = a.load<Form_files>();
  a.do_events();
  a.show_modal(screen);
}

void New_MainForm::Menu_Data_Files_Click() { Image_Files_Click(); }

void New_MainForm::Image_Header_Click() {
  forms::Application& a = app();
  a.show_modal(a.load<Form_Header>());
}

void New_MainForm::Menu_Screens_Header_Click() { Image_Header_Click(); }

// Rewrites the file the Active File caption names, the very file the
// data-files screen last opened or saved; the caption itself stays.
void New_MainForm::Command_Save_File_Click() {
  forms::Application& a = app();
  const std::string& caption = Label_Header(17).caption();
  // A caption under five characters counts as no file name; the empty caption the window starts
  // with ends up here.
  if (caption.size() < 5) {
    a.beep();
    a.message(
        "Data File Name not found. File must be saved via menu 'File -> Data Files' for File Name to appear as the "
        "Active File.");
    a.set_focus(Text_Description);
    return;
  }
  // The hourglass set here is turned back to the arrow on both later exits.
  a.set_pointer(forms::Pointer::Hourglass);
  a.beep();
  const std::string name = core::trim_blanks(caption);
  // A known Active_File is used as it is; otherwise Typed_File resolves the trimmed caption in the
  // current folder, and an empty result ends the save without a message.
  const std::optional<disk::FilePath> file =
      Active_File.known() ? Active_File : Typed_File(a, a.files.current_folder(), name);
  if (!file) {
    a.set_pointer(forms::Pointer::Arrow);
    a.set_focus(Text_Description);
    return;
  }
  // The budget is gathered from the window, turned into file lines and written; Report_Not_Saved
  // runs only when Save_Done returns false for the write result.
  const disk::FileError written = Write_Line_File(a.files, *file, core::Uncert_File_Lines(Budget_From_Main(*this)));
  a.set_pointer(forms::Pointer::Arrow);
  if (!Save_Done(a, written, name)) Report_Not_Saved(a, name);
  a.set_focus(Text_Description);
}

}  // namespace quandor
