/*
 * Reads and writes the two settings files line by line: the options file as twelve ticks taken
 * from each line's leading number, and the system file as up to 22 values. Read_System_Line keeps
 * a folder line's on-disk bytes apart from its shown text, and System_Line_Bytes writes those
 * bytes back in preference to the shown text.
 */
#include "core/settings_files.h"

#include "core/codepage.h"
#include "core/number_text.h"

namespace core {

Options_Read Read_Options_Lines(const std::vector<std::string>& lines) {
  Options_Read r;
  // Stops at the shorter of the file and twelve lines; e.g. a five-line file sets boxes 1 to 5
  // from their lines, leaves the other seven false and gives lines_read 5.
  for (int n = 0; n < Options_Count && n < static_cast<int>(lines.size()); ++n) {
    r.values[static_cast<std::size_t>(n)] = Leading_Number(lines[static_cast<std::size_t>(n)]) != 0.0;
    r.lines_read = n + 1;
  }
  return r;
}

Question_Mark_Reach Options_Question_Marks(const std::vector<std::string>& lines, const std::vector<int>& marked) {
  // The lambda rebuilds the lines a save would write from the ticks just read, cut to the number
  // of lines read, so what Question_Marks_Reach is given lines up with the lines read.
  return Question_Marks_Reach(lines, marked, [](const std::vector<std::string>& read) {
    const Options_Read options = Read_Options_Lines(read);
    std::vector<std::string> ticks = Options_File_Lines(options.values);
    ticks.resize(static_cast<std::size_t>(options.lines_read));
    return ticks;
  });
}

std::vector<std::string> Options_File_Lines(const std::array<bool, Options_Count>& values) {
  std::vector<std::string> lines;
  for (bool v : values) lines.push_back(v ? " 1 " : " 0 ");
  return lines;
}

System_Read Read_System_Lines(const std::vector<std::string>& lines) {
  System_Read r;
  for (std::size_t i = 0; i < lines.size() && i < static_cast<std::size_t>(System_Value_Count); ++i)
    r.values.push_back(lines[i]);
  return r;
}

System_Line Read_System_Line(int n, std::string_view bytes) {
  // shown starts as name_from_disk of the bytes, and bytes that are not valid UTF-8 return with
  // that alone and an empty disk.
  System_Line line{name_from_disk(bytes), "", false};
  if (!is_valid_utf8(bytes)) return line;
  // A folder keeps its name on disk, so nothing of it is lost; a text keeps
  // only what the code page can show.
  if (n <= System_Folder_Count) line.disk = std::string(bytes);
  else line.shown = utf8_to_cp1252(bytes, line.lost);
  return line;
}

// An empty disk marks a text or a folder known only by its shown name, so those are written from
// shown.
std::string System_Line_Bytes(const System_Line& line) { return line.disk.empty() ? line.shown : line.disk; }

std::string Default_Report_Header_1() { return std::string(44, ' ') + "Your Company"; }
std::string Default_Report_Header_2() { return std::string(42, ' ') + "Your Department"; }

}  // namespace core
