#include "files/form_files.h"

#include <algorithm>

#include "app/new_mainform.h"
#include "budget/resize_forms.h"
#include "budget/shared_helpers.h"
#include "core/line_text.h"
#include "core/uncert_file.h"
#include "files/budget_transfer.h"
#include "files/uncert_file_io.h"
#include "help/form_help.h"

namespace quandor {

namespace {
constexpr forms::Color kNavy{0, 0, 128};

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// Whether a list shows the file itself (not merely its name: two files may
// show alike). Linux tells names apart by case and blanks, so a save writes
// over a file only of exactly its name.
bool Lists(const forms::FileListBox& list, const disk::FilePath& file) {
  for (int i = 0; i < list.list_count(); ++i)
    if (list.file(i).disk == file.disk) return true;
  return false;
}

void Place(forms::Control& c, forms::Control& container, int left, int top, int width, int height) {
  c.place_in(container);
  c.move(left, top, width, height);
}

void Navy_Frame(forms::Frame& frame, const std::string& caption) {
  frame.set_caption(caption);
  frame.font_bold = true;
  frame.set_fore_color(kNavy);
  frame.set_back_color(forms::kLightGrey);
}
}  // namespace

Form_files::Form_files(forms::Application& app)
    : forms::Form(app, "Form_files"),
      Frame_File_Operations(*this, "Frame_File_Operations"),
      Option_file_uncert(*this, "Option_file_uncert"),
      Option_Directory(*this, "Option_Directory"),
      Option_Open_Summary(*this, "Option_Open_Summary"),
      Image_Help2(*this, "Image_Help2"),
      Command_Open(*this, "Command_Open"),
      Command_Save(*this, "Command_Save"),
      Command_Delete(*this, "Command_Delete"),
      Frame_Current_File(*this, "Frame_Current_File"),
      Text_Filename(*this, "Text_Filename"),
      Frame_Drive_Directory(*this, "Frame_Drive_Directory"),
      Drive1(*this, "Drive1"),
      Dir1(*this, "Dir1"),
      Frame_Summary_Listing(*this, "Frame_Summary_Listing"),
      File2(*this, "File2"),
      Frame_File_List(*this, "Frame_File_List"),
      File1(*this, "File1"),
      Menu_Files(*this, "Menu_Files", "Files"),
      Menu_Files_Open(*this, "Menu_Files_Open", "Open", &Menu_Files),
      Menu_Files_Save(*this, "Menu_Files_Save", "Save", &Menu_Files),
      Menu_Files_Delete(*this, "Menu_Files_Delete", "Delete", &Menu_Files),
      Menu_File_Exit(*this, "Menu_File_Exit", "Exit", &Menu_Files),
      Menu_Separator1(*this, "Menu_Separator", "-", &Menu_Files, 0),
      Menu_Separator2(*this, "Menu_Separator", "-", &Menu_Files, 1),
      Menu_Separator3(*this, "Menu_Separator", "-", &Menu_Files, 2) {
  set_caption("QD 3.0");
  back_color = forms::kLightGrey;
  movable = false;
  Menu_Files.set_children({&Menu_Files_Open, &Menu_Separator1, &Menu_Files_Save, &Menu_Separator2,
                           &Menu_Files_Delete, &Menu_Separator3, &Menu_File_Exit});
  move(0, 0, 10935 + frame_width(), 6270 + frame_height());

  Frame_File_Operations.move(120, 120, 6255, 2415);
  Navy_Frame(Frame_File_Operations, "File Operations");
  const std::pair<forms::OptionButton*, const char*> options[] = {
      {&Option_file_uncert, "Open / Save / Delete Quandor Files "},
      {&Option_Directory, "Create a Summary File from all Listed Files"},
      {&Option_Open_Summary, "Open a Summary File"}};
  int top = 240;
  for (const auto& [option, caption] : options) {
    Place(*option, Frame_File_Operations, 720, top, 5295, 375);
    option->set_caption(caption);
    option->set_fore_color(kNavy);
    option->set_back_color(forms::kLightGrey);
    top += 480;
  }
  Place(Image_Help2, Frame_File_Operations, 120, 840, 345, 360);
  Image_Help2.set_picture("help");
  const std::pair<forms::CommandButton*, const char*> buttons[] = {
      {&Command_Open, "Open"}, {&Command_Save, "Save"}, {&Command_Delete, "Delete"}};
  top = 360;
  for (const auto& [button, caption] : buttons) {
    Place(*button, Frame_File_Operations, 4920, top, 1095, 345);
    button->set_caption(caption);
    top += 480;
  }
  Place(Frame_Current_File, Frame_File_Operations, 120, 1680, 6015, 615);
  Navy_Frame(Frame_Current_File, "Current File");
  Place(Text_Filename, Frame_Current_File, 120, 240, 5775, 285);

  Frame_Drive_Directory.move(120, 2640, 3855, 3375);
  Navy_Frame(Frame_Drive_Directory, "Drive / Directory");
  Place(Drive1, Frame_Drive_Directory, 120, 240, 3615, 315);
  Place(Dir1, Frame_Drive_Directory, 120, 720, 3615, 2340);
  Frame_Summary_Listing.move(3960, 2640, 2415, 3375);
  Navy_Frame(Frame_Summary_Listing, "Summary File Listing");
  Frame_Summary_Listing.set_visible(false);
  Place(File2, Frame_Summary_Listing, 120, 240, 2175, 2820);
  Frame_File_List.move(6360, 120, 4455, 5895);
  Navy_Frame(Frame_File_List, "Files - Double Click a file makes it the current file");
  Place(File1, Frame_File_List, 120, 360, 4215, 5355);

  // The lists start on the folder that is current when the screen is created.
  Dir1.set_path(app.files.current_folder());
  File1.set_pattern("*.unc");
  File1.set_path(Dir1.folder());
  File2.set_pattern("*.sum");
  File2.set_path(Dir1.folder());

  // A name edited in the box is a typed name, whatever list it came from.
  Text_Filename.on_change = [this] { Listed_File = {}; };
  Option_file_uncert.on_click = [this] { Option_file_uncert_Click(); };
  Option_Directory.on_click = [this] { Option_Directory_Click(); };
  Option_Open_Summary.on_click = [this] { Option_Open_Summary_Click(); };
  Drive1.on_change = [this] { Drive1_Change(); };
  Dir1.on_change = [this] { Dir1_Change(); };
  File1.on_dbl_click = [this] { File1_DblClick(); };
  File2.on_dbl_click = [this] { File2_DblClick(); };
  Image_Help2.on_click = [this] { Image_Help2_Click(); };
  Command_Open.on_click = [this] { Command_Open_Click(); };
  Menu_Files_Open.on_click = [this] { Command_Open_Click(); };
  Command_Save.on_click = [this] { Command_Save_Click(); };
  Menu_Files_Save.on_click = [this] { Command_Save_Click(); };
  Command_Delete.on_click = [this] { Command_Delete_Click(); };
  Menu_Files_Delete.on_click = [this] { Command_Delete_Click(); };
  Menu_File_Exit.on_click = [this] { Menu_File_Exit_Click(); };
}

New_MainForm& Form_files::main_window() const { return app().load<New_MainForm>(); }

void Form_files::Form_Load() {
  forms::Application& a = app();
  forms::AppState& s = a.state;
  Resize_Form(*this);
  Center_Form(*this);
  a.set_pointer(forms::Pointer::Hourglass);
  Option_file_uncert.set_value(true);
  if (s.System_File_Found == "YES") {
    Drive1.set_drive(a.files.full_path(s.System.Data_Drive));
    if (Dir1.set_path(a.files.full_path(s.System.Data_Path)) != disk::FileError::None) {
      a.beep();
      a.message("System File Not Found: Data File Path = " + s.System.Data_Path.shown);
      Drive1.set_drive(s.App_Dir);
      Dir1.set_path(s.App_Dir);
      a.set_pointer(forms::Pointer::Arrow);
      return;
    }
    a.set_pointer(forms::Pointer::Arrow);
  } else if (s.System_File_Found == "NO") {
    a.beep();
    a.message("System File Not Found: Data File Path = " + s.System.Data_Path.shown);
    a.set_pointer(forms::Pointer::Arrow);
    return;
  }
  const std::string& active_file = main_window().Label_Header(17).caption();
  if (!active_file.empty()) {
    Text_Filename.set_text(core::trim_blanks(active_file));
    Listed_File = main_window().Active_File;
  }
}

void Form_files::Form_Resize() { Resize_Form(*this); }

// ---- modes: each shows its buttons and frames and sets the box ----

void Form_files::Option_file_uncert_Click() {
  Command_Open.set_visible(true);
  Command_Save.set_visible(true);
  Command_Delete.set_visible(true);
  Frame_Drive_Directory.set_visible(true);
  Frame_File_List.set_visible(true);
  Frame_Summary_Listing.set_visible(false);
  File1.set_pattern("*.unc");
  Text_Filename.set_text(".unc");
}

void Form_files::Option_Directory_Click() {
  Command_Open.set_visible(false);
  Command_Save.set_visible(true);
  Command_Delete.set_visible(false);
  Frame_Drive_Directory.set_visible(true);
  Frame_File_List.set_visible(true);
  Frame_Summary_Listing.set_visible(true);
  File1.set_pattern("*.unc");
  Text_Filename.set_text(".sum");
}

void Form_files::Option_Open_Summary_Click() {
  Command_Open.set_visible(true);
  Command_Save.set_visible(false);
  Command_Delete.set_visible(false);
  Frame_Drive_Directory.set_visible(false);
  Frame_File_List.set_visible(false);
  Frame_Summary_Listing.set_visible(false);
  Text_Filename.set_text("Click OPEN to bring up Summary file access screen");
}

// ---- the lists ----

void Form_files::Drive1_Change() {
  // A drive that cannot be read puts the drive list back on the folder's drive.
  if (Dir1.set_path(Drive1.drive()) != disk::FileError::None) Drive1.set_drive(Dir1.path());
}

void Form_files::Dir1_Change() {
  File1.set_path(Dir1.folder());
  File2.set_path(Dir1.folder());
}

void Form_files::File1_DblClick() {
  if (!Option_file_uncert.value() || File1.list_index() < 0) return;
  Text_Filename.set_text(File1.file_name());
  Listed_File = File1.chosen_file();
}

void Form_files::File2_DblClick() {
  if (!Option_Directory.value() || File2.list_index() < 0) return;
  Text_Filename.set_text(File2.file_name());
  Listed_File = File2.chosen_file();
}

void Form_files::Image_Help2_Click() { Show_Help_List(app()); }

void Form_files::Menu_File_Exit_Click() { app().unload(*this); }

// Every command needs a name with its extension: at least five characters,
// blanks counted.
bool Form_files::Refuse_Short_Name() {
  if (Text_Filename.text().size() >= 5) return false;
  app().beep();
  app().message("Filename must be displayed with extension.");
  return true;
}

disk::FileError Form_files::Change_To_Listed_Folder() {
  disk::LineFiles& files = app().files;
  const disk::FileError drive = files.change_drive(Drive1.drive());
  const disk::FileError folder = files.change_folder(Dir1.folder());
  return drive != disk::FileError::None ? drive : folder;
}

std::optional<disk::FilePath> Form_files::File_Named() {
  const std::string name = Text_Filename.text();
  if (Listed_File.known() && Listed_File.shown_name() == name &&
      core::folder_of(Listed_File.disk) == Dir1.folder().disk)
    return Listed_File;
  return Typed_File(app(), Dir1.folder(), name);
}

// ---- Save ----

void Form_files::Command_Save_Click() {
  forms::Application& a = app();
  const std::string name = Text_Filename.text();
  if (Refuse_Short_Name()) return;
  // The name's own rules come before any question: no file is asked about
  // that the screen would then refuse to write.
  if (Option_file_uncert.value() && core::trim_blanks(Upper(name.substr(name.size() - 4))) != ".UNC") {
    a.beep();
    a.message("File extension must = .unc");
    Text_Filename.set_text(".unc");
    a.files.close_all();
    return;
  }
  if (Option_Directory.value() && core::trim_blanks(name).find(' ') != std::string::npos) {
    a.beep();
    a.message("Summary File name can not contain any blank spaces (use _ instead of blank spaces).");
    Text_Filename.set_text(".sum");
    return;
  }
  const std::optional<disk::FilePath> file = File_Named();
  if (!file) return;
  // The question comes once for a name: here for a budget file, and in
  // summary-table mode for any other file when the table is about to be written.
  const bool asked = !Option_Directory.value() || Lists(File1, *file);
  if (asked && !Overwrite_Confirmed(a, *file)) return;
  Busy_Pause(a);
  const disk::FileError folder_changed = Change_To_Listed_Folder();
  a.files.close_all();
  if (Option_Open_Summary.value()) {
    a.beep();
    return;
  }
  if (Option_Directory.value()) {
    Save_Summary_File(*file, folder_changed, asked);
    return;
  }
  // A budget that did not reach the disk whole is reported, and the screen
  // stays open so that another name or folder can be tried.
  disk::FileError saved = folder_changed;
  if (saved == disk::FileError::None) {
    const disk::OpenResult opened = a.files.open(*file, disk::FileMode::Output);
    saved = opened.ok() ? Save_Uncert_File(opened.file_number, *file) : opened.error;
  }
  if (!disk::saved(saved)) {
    Report_Not_Saved(a, name);
    return;
  }
  a.beep();
  a.files.close_all();
  a.set_pointer(forms::Pointer::Arrow);
  Save_Done(a, saved, name);
  a.unload(*this);
}

disk::FileError Form_files::Save_Uncert_File(int file_number, const disk::FilePath& file) {
  disk::LineFiles& files = app().files;
  // Closing abandons the save begun: the old file stays as it was.
  if (const disk::FileError moved = Change_To_Listed_Folder(); moved != disk::FileError::None) {
    files.close_all();
    return moved;
  }
  New_MainForm& main = main_window();
  const disk::FileError written = Write_Lines(files, file_number, core::Uncert_File_Lines(Budget_From_Main(main)));
  if (disk::saved(written)) {
    main.Label_Header(17).set_caption(" " + Text_Filename.text());
    main.Active_File = file;
  }
  return written;
}

// Summary-table mode: the listed budget files are summed up by the summary
// writer. A folder without budget files has nothing to sum up and says so: a
// new name becomes an empty table, and a file of the name stays as it was,
// for nothing could take the place of what it holds.
void Form_files::Save_Summary_File(const disk::FilePath& file, disk::FileError folder_changed, bool asked) {
  forms::Application& a = app();
  if (!asked && !Overwrite_Confirmed(a, file)) {
    a.files.close_all();
    return;
  }
  if (File1.list_count() > 0) {
    Write_Summary_Table(file, folder_changed);
    return;
  }
  // Only a name that is surely free becomes an empty table.
  const disk::FileError made = folder_changed != disk::FileError::None ? folder_changed
                               : a.files.existence(file) == disk::LineFiles::Existence::No_File
                                   ? Write_Line_File(a.files, file, {})
                                   : disk::FileError::None;
  if (!disk::saved(made)) {
    a.beep();
    a.files.close_all();
    return;
  }
  Save_Done(a, made, file.shown_name());
  a.beep();
  a.message("No files displayed in Listed Files.");
  a.files.close_all();
}

// ---- Delete ----

void Form_files::Command_Delete_Click() {
  forms::Application& a = app();
  const std::string name = Text_Filename.text();
  if (Refuse_Short_Name()) return;
  const std::optional<disk::FilePath> file = File_Named();
  if (!file) return;
  a.beep();
  if (!a.ask("Delete File: " + name + " ?")) return;
  const disk::FileError removed = a.files.remove(*file);
  if (removed == disk::FileError::FileNotFound) {
    a.beep();
  } else if (removed != disk::FileError::None) {
    return;
  } else {
    File1.refresh();
  }
  Text_Filename.set_text(" ");
  a.do_events();
}

}  // namespace quandor
