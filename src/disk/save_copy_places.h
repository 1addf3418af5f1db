#pragma once
// The only places where the program keeps, and believes, a copy of a file's
// old bytes: beside the file, as the file's name with "~" added; or in a
// state folder of the program ("quandor"), under the file's name, cut short,
// "~" and a sum of its real path ("-2", "-3"... added where that is taken).
// A copy is reached only through folders with no link on the way, so that
// nothing is read, changed or removed through one, whoever runs the program.
#include <sys/stat.h>

#include <optional>
#include <string>

namespace disk {

/// The user's folder for the program's copies: $XDG_STATE_HOME/quandor, or
/// ~/.local/state/quandor; nullopt when the user has no home folder.
std::optional<std::string> Save_Copy_Folder();

/// The copy's name beside the file of real path `real_path`.
std::string beside_copy_path(const std::string& real_path);

/// The `n`th name (from 1) that a copy of the file of real path `real_path`
/// may take in a state folder.
std::string state_copy_name(const std::string& real_path, int n);

/// Whether `name` is the name of a copy of the file of real path `real_path`
/// in a state folder.
bool is_state_copy_name_of(const std::string& name, const std::string& real_path);

/// Whether `path` is one of the places of a copy of the file of status
/// `file`: beside one of the file's names, or, by its name, in a state
/// folder of the program (the file's other names give copies other names).
bool is_copy_place(const std::string& path, const struct stat& file);

/// A file at a copy's place, reached with no link on the way.
class CopyAtPlace {
 public:
  enum class Reach {
    Open,  // a plain file, open for reading
    Gone,  // its folder is there, and nothing of the name in it
    // Not to be reached now: the user may not, a folder on the way is
    // missing (a home not mounted), or the system failed to say what is there.
    Out_Of_Reach,
    Not_A_Copy,  // a link or no folder on the way, or no plain file
  };
  explicit CopyAtPlace(const std::string& path);
  ~CopyAtPlace();
  CopyAtPlace(const CopyAtPlace&) = delete;
  CopyAtPlace& operator=(const CopyAtPlace&) = delete;

  Reach reach() const { return reach_; }
  /// The open file, when reach() is Open.
  int fd() const { return fd_; }
  const struct stat& status() const { return status_; }
  /// Removes the file while its name is still this file, and syncs its
  /// folder; false when it is not removed.
  bool remove();
  /// Takes the program's mark off the file, so that it is a plain file of
  /// the user's; false when the user may not.
  bool unmark();

 private:
  int folder_ = -1;
  int fd_ = -1;
  std::string name_;
  struct stat status_ {};
  Reach reach_ = Reach::Not_A_Copy;
};

}  // namespace disk
