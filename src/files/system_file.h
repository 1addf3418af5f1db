#pragma once
// The system file "QD3_System.txt": its start-up reader, and the reading and
// writing of its lines that the system-file screen shares with it.
#include <optional>
#include <string>
#include <vector>

#include "core/settings_files.h"
#include "disk/line_files.h"

namespace forms {
class Application;
struct System_File_Settings;
}  // namespace forms

namespace quandor {

inline constexpr const char* kSystemFile = "QD3_System.txt";

/// Reads "QD3_System.txt" from the application directory into the system
/// settings at start-up; a missing file is reported and the defaults set, and
/// a text that lost characters to the code page is said after the reading.
void Read_System_File(forms::Application& app);

/// The file's lines as far as it goes (at most 22), each judged alone
/// (core::Read_System_Line); `error` says why it could not be opened, or why
/// the reading stopped before its end. All files are closed afterwards.
struct System_File_Lines {
  disk::FileError error = disk::FileError::None;
  std::vector<core::System_Line> lines;
  /// What the open told of a save of the file that did not finish.
  std::optional<disk::UnfinishedSave> unfinished = std::nullopt;
  /// Whether a text of the lines read lost a character to the code page.
  bool lost() const;
};
System_File_Lines Read_System_File_Lines(disk::LineFiles& files, const disk::FilePath& name);

/// Puts the lines read into the settings, member 1 on. A folder line in the
/// code page means a folder of exactly its bytes where there is one (in the
/// current folder, for a relative one); else it is looked up as typed when
/// used.
void Take_System_Lines(const disk::LineFiles& files, forms::System_File_Settings& sys,
                       const std::vector<core::System_Line>& lines);

/// Whether a folder's name holds a line break, which its line of the system
/// file cannot keep: written, it would become a blank and the folder would
/// not be found again.
bool Holds_Line_Break(const disk::FilePath& folder);
/// The refusal of such a folder.
std::string Line_Break_Message(const disk::FilePath& folder);

/// The 22 lines as written: each drive and folder by its name on disk where
/// the program has it, the other values as shown.
std::vector<std::string> System_File_Text(const forms::System_File_Settings& sys);

}  // namespace quandor
