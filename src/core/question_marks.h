#pragma once
// Where the "?" of a file read go: a character that the code page lacks, or a
// NUL, became "?" as its line was read, and the user is told of it only where
// that "?" reaches something, and told that a save writes it only where one
// does.
#include <functional>
#include <string>
#include <vector>

namespace core {

enum class Question_Mark_Reach {
  Nowhere,     // only into fields or lines that the reader drops or reads past
  Shown,       // into a window or the program's state, but no save writes it
  Saved_Back,  // into what a save of the file writes
};

/// What a reader makes of a file's lines, as texts that tell two readings
/// apart: what reaches the windows and the state, or what a save then writes.
using Lines_Reading = std::function<std::vector<std::string>(const std::vector<std::string>& lines)>;

/// How far the "?" of the lines numbered (from 1) in `marked` go: the lines
/// are read again with those "?" made another character that no reader
/// treats apart, and a reading that differs is one that they reach. `taken`
/// is what the reader puts into the windows and the state, `saved` what a
/// save writes of it (none where the file's save writes the program's own
/// settings, never what was read).
Question_Mark_Reach Question_Marks_Reach(const std::vector<std::string>& lines, const std::vector<int>& marked,
                                         const Lines_Reading& taken, const Lines_Reading& saved = nullptr);

}  // namespace core
