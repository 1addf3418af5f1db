#pragma once
// File names where the program meets the file system. The program holds
// names in its code page; the file system holds UTF-8. A name read from disk
// is converted (core::name_from_disk: a name that is not valid UTF-8 passes
// byte for byte, a character the code page lacks shows as "?"), so two names
// on disk may show alike ("日.unc" and "本.unc" both as "?.unc"). A name is
// therefore never guessed back from what it shows: whatever the program got
// from the file system (a list item, a file dialog's answer, the file it
// opened or saved, a folder of the system file, its own folder) keeps its
// name on disk beside its shown name (FilePath); only a name the user typed
// is looked up, and it means a file only when exactly one name on disk shows
// as it.
#include <optional>
#include <string>

namespace disk {

/// A file or folder as the program shows it and, when the program got it from
/// the file system, as the file system names it.
struct FilePath {
  FilePath() = default;
  /// A name the program holds (typed, or one of its own such as "UNCERT.TXT"):
  /// a full path or a name in the current folder, looked up when used.
  FilePath(std::string shown_name) : shown(std::move(shown_name)) {}
  FilePath(const char* shown_name) : shown(shown_name) {}
  /// A path as the file system names it, shown in the code page.
  static FilePath on_disk(std::string disk_path);

  std::string shown;
  /// The path on disk; empty when only the shown name is known. A relative
  /// one lies in the current folder, as a relative shown name does.
  std::string disk;

  bool empty() const { return shown.empty() && disk.empty(); }
  bool known() const { return !disk.empty(); }
  /// The name without its folder, as shown and as on disk.
  std::string shown_name() const;
  std::string disk_name() const;
};

/// What a box that the program filled with `kept` names once it shows
/// `text`: `kept` itself while the box still shows it, else the text as the
/// user typed it, to be looked up when used.
FilePath kept_unless_edited(const FilePath& kept, const std::string& text);

class DiskNames {
 public:
  /// The full path on disk of a full path typed in the code page, looked up
  /// part by part from the root (find_typed). A part that several names show
  /// as is taken as typed, in UTF-8, so that it means none of them;
  /// ambiguous_part tells it.
  std::string to_disk(const std::string& path) const;
  /// A path on disk as the program holds it.
  static std::string from_disk(const std::string& disk_path);

  /// The first part of a full path typed in the code page that more than
  /// one name on disk shows as; nullopt when none does.
  std::optional<std::string> ambiguous_part(const std::string& path) const;

  /// The names in a folder on disk that a name typed in the code page (one
  /// part, no "/") shows as.
  struct Typed {
    std::string disk_name;  // the one name that shows as it, else the typed name in UTF-8
    int matches = 0;        // how many names on disk show as it
  };
  static Typed find_typed(const std::string& disk_folder, const std::string& part);

  /// The path on disk of a name typed in a folder known on disk (the name may
  /// hold folders of its own, or be a full path), looked up part by part as
  /// to_disk does.
  std::string in_folder(const std::string& disk_folder, const std::string& name) const;

  /// The file a name typed in a folder means (the name may hold folders of
  /// its own): by find_typed, part by part; nullopt when a part is shown alike
  /// by more than one name on disk, so that it names none of them.
  std::optional<FilePath> typed_in(const FilePath& folder, const std::string& name) const;

 private:
  struct Walk {
    std::string disk;
    std::optional<std::string> ambiguous;
  };
  static Walk walk(const std::string& disk_folder, const std::string& name);
};

}  // namespace disk
