#pragma once
// The mark that makes a file the program's own copy of another file's old
// bytes, kept while a save writes into that file itself. It says which file
// the copy is of (its real path, and its device, inode and birth, so that
// every name of the file finds it), what the copy holds (its length and the
// sum of its bytes, so that a copy cut short is never taken for one) and
// what the file holds once that save is done (so that a copy whose save
// wrote everything is known to be needed no more).
// The file itself names its copy (Copy_Pointer) with the same lengths and
// sums, so that whoever opens the file knows whether it is torn, even where
// the copy is out of his reach.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// A 64-bit FNV-1a sum of bytes, fed a piece at a time: the same bytes give
/// the same sum in every build and run of the program.
class Byte_Sum {
 public:
  Byte_Sum& add(std::string_view bytes);
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

/// The sum of bytes as 16 lower-case hexadecimal digits.
std::string Sum_Text(std::uint64_t sum);

/// What a file is, whatever its name: a new file of the same inode number
/// (the system reuses them) is told apart by its birth, where the file
/// system keeps one (0 where it does not).
struct File_Identity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t born_seconds = 0;
  std::uint32_t born_nanoseconds = 0;
  bool operator==(const File_Identity&) const = default;
};

/// Bytes as a length and a sum.
struct Byte_Count_And_Sum {
  std::uint64_t length = 0;
  std::uint64_t sum = 0;
  bool operator==(const Byte_Count_And_Sum&) const = default;
};

struct Copy_Mark {
  File_Identity file;
  /// The bytes of the copy: the file as it was before the save.
  Byte_Count_And_Sum old_bytes;
  /// The bytes the save was writing into the file.
  Byte_Count_And_Sum new_bytes;
  /// The file's real path when the copy was made.
  std::string path;
  bool operator==(const Copy_Mark&) const = default;
};

/// What a file says of the copy of its old bytes while a save writes into
/// it, and until that save or a later one finishes.
struct Copy_Pointer {
  /// The copy's bytes: the file as it was before the save that made it.
  Byte_Count_And_Sum old_bytes;
  /// The bytes the save under way, or the last one begun, writes.
  Byte_Count_And_Sum new_bytes;
  /// The copy was kept by an earlier save that did not finish: the save
  /// begun since found the file torn and made no copy of it. Such a copy
  /// has been told of, so it outlives the file's story as a plain file.
  bool earlier = false;
  /// The copy's path, with no link in it.
  std::string copy;
  bool operator==(const Copy_Pointer&) const = default;
};

/// The mark as it is stored: a line naming it, then one line per field, the
/// path last (it may hold any byte but NUL).
std::string Copy_Mark_Text(const Copy_Mark& mark);

/// The mark a stored text holds; nullopt for any text that is not exactly
/// one (another program's, an older layout's, one cut short).
std::optional<Copy_Mark> Parse_Copy_Mark(std::string_view text);

/// The pointer as it is stored: as the mark, the path last.
std::string Copy_Pointer_Text(const Copy_Pointer& pointer);

/// The pointer a stored text holds; nullopt for any text that is not exactly
/// one.
std::optional<Copy_Pointer> Parse_Copy_Pointer(std::string_view text);

}  // namespace core
