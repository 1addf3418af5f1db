#pragma once
// A command line of an outside program as the system file builds it: the
// program's folder with the program name directly behind it, then blanks and
// the file to open. It is never handed to a shell: the program and its
// arguments are taken apart here and started from an argument list.
#include <string>
#include <string_view>
#include <vector>

namespace core {

struct Command_Parts {
  std::string program;            // the folder joined with the program name; empty when there is no name
  std::vector<std::string> args;  // the words after the name
};

/// Splits `command` ("WRITE QD_MANUAL.RTF") into words at blanks (leading
/// blanks and runs of blanks give no empty words): the first word is the
/// program name, the others are its arguments. The name goes behind `program_folder`,
/// which may be empty (a bare name) and may or may not end with "/"; a name
/// that is a full path stays as it is. The folder is never split, so a folder
/// with blanks in its name stays whole.
Command_Parts Split_Command_Line(std::string_view program_folder, std::string_view command);

}  // namespace core
