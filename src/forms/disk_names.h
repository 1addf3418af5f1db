#pragma once
// File names where the program meets the file system. The program holds
// names in its code page; the file system holds UTF-8. A name read from disk
// is converted (core::name_from_disk: a name that is not valid UTF-8 passes
// byte for byte, a character the code page lacks shows as "?"). A name going
// to disk is found again part by part: the name a list showed for a file
// first, then the UTF-8 form of the name, then its bytes as they are; a name
// that names nothing yet (a file about to be created) is written in UTF-8.
#include <map>
#include <string>

namespace forms {

class DiskNames {
 public:
  /// The full path of a file or folder on disk for a full path as the program
  /// holds it.
  std::string to_disk(const std::string& path) const;
  /// A full path on disk as the program holds it.
  static std::string from_disk(const std::string& disk_path);

  /// A list showed `shown` (a full path in the program's code page) for the
  /// entry `disk_path`: from now on the shown path means that entry. Only
  /// names that do not come back by conversion are kept; the latest wins, so
  /// of two names shown alike the one the user chose is the one opened.
  void remember(const std::string& shown, const std::string& disk_path);

 private:
  std::map<std::string, std::string> shown_to_disk_;
};

}  // namespace forms
