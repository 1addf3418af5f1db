#pragma once
// The new files a save makes before they take a file's place or name: the
// new bytes of a file replaced whole, a brand-new file, the copy of a
// file's old bytes. Each has no name while it is written where the file
// system allows (O_TMPFILE). Where it must have one, or for the moment
// between two renames, the name is the program's and says whose it is:
// ".qd", a sum of the real path of the file saved and six random
// characters. Each is locked while its save runs, so that a save or open in
// its folder clears what a killed save left there, whatever file it was
// saving, and never a running save's file. A named one is the program's only
// once it is locked: it is made and locked while the folder is held, and a
// cleaning holds the folder alone.
#include <sys/types.h>

#include <string>

#include "disk/line_files.h"

namespace disk {

/// A new file in `folder` for a save of `real_path`, open for reading and
/// writing, made with `mode` as any new file is (the umask and the folder's
/// default access-control list apply), and locked. It has no name where the
/// file system allows, else a temporary one, set in `name`; -1 with the
/// reason when none could be made.
int make_temporary(const std::string& folder, const std::string& real_path, mode_t mode, const SaveSeams& seams,
                   std::string& name, FileError& error);

/// Gives the unnamed file `fd` a temporary name in `folder`, set in `name`
/// (so that it can be renamed over another file).
FileError name_temporary(int fd, const std::string& folder, const std::string& real_path, std::string& name);

/// Gives the new file `fd`, unnamed or named `name`, the name `target`,
/// never over a file that has it: renamed without replacing, else linked
/// and its temporary name removed, else, on a file system that has neither,
/// renamed once the name is seen free while the folder is held against the
/// program's other saves. Stopped at any point, it leaves the name as it
/// was or with the whole new file. `name` is emptied once the file has its
/// name.
FileError give_new_name(int fd, std::string& name, const std::string& target, const SaveSeams& seams);

/// Removes the temporary file `name`, if there is one, and forgets its name.
void remove_temporary(std::string& name);

/// Removes the temporary files that saves killed part way left in `folder`
/// (a full path), of whatever file: those no running save holds. In a folder
/// where only a file's owner may remove it (sticky), only the user's own.
void clear_temporaries(const std::string& folder);

}  // namespace disk
