#include "files/form_summary.h"

#include <string>

#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/line_text.h"
#include "core/summary_file.h"
#include "files/outside_programs.h"
#include "files/uncert_file_io.h"

namespace quandor {

namespace {
void Place(forms::Control& c, forms::Control& container, int left, int top, int width, int height) {
  c.place_in(container);
  c.move(left, top, width, height);
}

void Grey_Frame(forms::Frame& frame, const std::string& caption) {
  frame.set_caption(caption);
  frame.set_back_color(forms::kLightGrey);
}

void Centred_Note(forms::Label& label, const std::string& caption, bool bold) {
  label.set_caption(caption);
  label.alignment = forms::Alignment::Center;
  label.font_bold = bold;
  label.set_back_color(forms::kLightGrey);
}
}  // namespace

Form_Summary::Form_Summary(forms::Application& app)
    : forms::Form(app, "Form_Summary"),
      Frame_Drive_Directory(*this, "Frame_Drive_Directory"),
      Drive1(*this, "Drive1"),
      Dir1(*this, "Dir1"),
      Frame_Summary_Files(*this, "Frame_Summary_Files"),
      File1(*this, "File1"),
      Frame_Current_File(*this, "Frame_Current_File"),
      Label_Filename(*this, "Label_Filename"),
      Command_OK(*this, "Command_OK"),
      Command_Exit(*this, "Command_Exit"),
      Frame_Note(*this, "Frame_Note"),
      Label1(*this, "Label1"),
      Label2(*this, "Label2"),
      Image_Help2(*this, "Image_Help2") {
  set_caption("Open a Summary File  ");
  min_button = false;
  max_button = false;
  movable = false;
  back_color = forms::kLightGrey;
  move(0, 0, 8850 + frame_width(), 4695 + frame_height());

  Frame_Drive_Directory.move(120, 0, 4815, 2295);
  Grey_Frame(Frame_Drive_Directory, "Current Drive \\ Directory");
  Place(Drive1, Frame_Drive_Directory, 240, 360, 4335, 315);
  Place(Dir1, Frame_Drive_Directory, 240, 840, 4335, 1215);
  Frame_Summary_Files.move(4920, 0, 3855, 3735);
  Grey_Frame(Frame_Summary_Files, "Listed Summary Files");
  Place(File1, Frame_Summary_Files, 120, 360, 3615, 3210);
  Frame_Current_File.move(120, 2280, 4815, 1455);
  Grey_Frame(Frame_Current_File, "Current Summary File");
  Place(Label_Filename, Frame_Current_File, 240, 360, 4335, 375);
  Label_Filename.border = true;
  Label_Filename.set_back_color(forms::kWhite);
  Place(Command_OK, Frame_Current_File, 240, 960, 1095, 375);
  Command_OK.set_caption("Open");
  Place(Command_Exit, Frame_Current_File, 3480, 960, 1095, 375);
  Command_Exit.set_caption("Exit");
  Frame_Note.move(120, 3720, 8655, 855);
  Grey_Frame(Frame_Note, "");
  Place(Label1, Frame_Note, 240, 240, 8175, 375);
  Centred_Note(Label1, "Double Click a Listed File to make it the Currrent Summary File", true);
  Place(Label2, Frame_Note, 240, 480, 8175, 255);
  Centred_Note(Label2, "Summary Files are best viewed in Excel (see System File - Reports Application).", false);
  // The small picture stands at the top right of the file list's frame,
  // between its caption line and the list: on the window itself the frame
  // would hide it.
  Place(Image_Help2, Frame_Summary_Files, 3480, 120, 240, 240);
  Image_Help2.set_picture("help");

  // The lists start on the folder that is current when the viewer is created.
  Dir1.set_path(app.files.current_folder());
  File1.set_pattern("*.sum");
  File1.set_path(Dir1.folder());

  Drive1.on_change = [this] { Drive1_Change(); };
  Dir1.on_change = [this] { Dir1_Change(); };
  File1.on_dbl_click = [this] { File1_DblClick(); };
  Command_OK.on_click = [this] { Command_OK_Click(); };
  Command_Exit.on_click = [this] { Command_Exit_Click(); };
  // The picture beside the summary list only decorates: a click does nothing.
}

void Form_Summary::Form_Load() {
  forms::Application& a = app();
  const forms::AppState& s = a.state;
  Resize_Form(*this);
  Center_Form(*this);
  a.files.change_drive(s.App_Dir);
  a.files.change_folder(s.App_Dir);
  if (s.System_File_Found != "YES") return;
  // A data drive the list cannot take is passed over; the folder decides.
  Drive1.set_drive(a.files.full_path(s.System.Data_Drive));
  if (const disk::FileError moved = Dir1.set_path(a.files.full_path(s.System.Data_Path));
      moved != disk::FileError::None) {
    a.beep();
    a.message("Check System File (" + disk::file_error_text(moved) + ").");
    a.files.close_all();
  }
}

void Form_Summary::Form_Resize() { Resize_Form(*this); }

void Form_Summary::Drive1_Change() {
  // A drive that cannot be read puts the drive list back on the folder's drive.
  if (Dir1.set_path(Drive1.drive()) != disk::FileError::None) Drive1.set_drive(Dir1.path());
}

void Form_Summary::Dir1_Change() { File1.set_path(Dir1.folder()); }

void Form_Summary::File1_DblClick() {
  if (File1.list_index() < 0) return;
  Chosen_File = File1.chosen_file();
  Label_Filename.set_caption(File1.file_name());
}

void Form_Summary::Command_Exit_Click() { app().unload(*this); }

void Form_Summary::Command_OK_Click() {
  forms::Application& a = app();
  const forms::AppState& s = a.state;
  const std::string name = Label_Filename.caption();
  if (name.empty()) {
    a.beep();
    a.message("No Current Summary File selected.");
    return;
  }
  const std::string trimmed = core::trim_blanks(name);
  if (trimmed.find(' ') != std::string::npos) {
    a.beep();
    a.message("Summary File name can not contain any blank spaces (rename file using _ instead of blank spaces).");
    Label_Filename.set_caption("");
    return;
  }

  Launch_Settings open;
  open.change_folder = true;
  open.working_drive = Drive1.drive();
  open.working_folder = Dir1.folder();
  // The program gets the chosen table's own name, found in the folder now shown.
  open.file_on_disk = Chosen_File.disk_name();
  open.failure_message = "Check System File: Path \\ Application = ";
  open.message_shows_command_line = true;
  open.folder_failure_suffix = trimmed;
  open.beep_on_failure = true;
  const bool excel = s.Report_Writer == "Excel";
  if (s.Report_Writer == "Wordpad") {
    open.window_title = "WRITE";
    open.program_folder = s.System.Write_Path;
    open.command = "WRITE " + name;
  } else if (s.Report_Writer == "Word") {
    open.window_title = "WINWORD";
    open.program_folder = s.System.Word_Path;
    open.command = "WINWORD " + name;
  } else if (excel) {
    open.window_title = "Excel";
    open.program_folder = s.System.Excel_Path;
    open.command = "EXCEL " + name;
  } else {
    // No program to open it in: only the folder change of a launch happens.
    a.files.change_drive(open.working_drive);
    if (a.files.change_folder(open.working_folder) != disk::FileError::None) {
      a.beep();
      a.message(open.failure_message + trimmed);
      a.files.close_all();
      return;
    }
    a.unload(*this);
    return;
  }
  // A table torn by a save that did not finish is told of before it is shown.
  Report_Unfinished_Save(a, trimmed, Unfinished_Save_Of(a.files, Chosen_File));
  if (!Launched(Launch_Program(a, open))) return;
  if (excel) {
    // The desktop decides what becomes of keystrokes meant for another program.
    for (std::string_view keys : core::Summary_Format_Keys) {
      a.do_events();
      a.desktop().send_keys(std::string(keys), true);
    }
  }
  a.unload(*this);
}

void Show_Summary_Viewer(forms::Application& app) { app.show_modal(app.load<Form_Summary>()); }

}  // namespace quandor
