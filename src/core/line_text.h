#pragma once
// How the program's text files are cut into lines and written back: a line
// ends at CR LF, at a lone CR, at a lone LF (as Linux programs write it) or at
// the end of the file; a written line is ended by CR LF.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace core {

/// How a line ended: the break after it, or the end of the text for a last
/// line without one.
enum class Line_End { Cr_Lf, Cr, Lf, End_Of_Text };

/// The line that starts at pos, how it ended, and the position where the next
/// one starts (bytes.size() at the end). The caller stops when pos reaches the end.
struct Next_Line {
  std::string text;
  std::size_t next = 0;
  Line_End end = Line_End::End_Of_Text;
};
Next_Line read_line_at(std::string_view bytes, std::size_t pos);

/// Every line of a file's bytes; a last line without its ending still counts,
/// an ending at the very end adds no empty line.
std::vector<std::string> split_lines(std::string_view bytes);

/// A text as a one-line box takes it from a paste: each line break (CR LF,
/// CR or LF) becomes one blank, so the box never holds a line end that a file
/// would later read as a new line.
std::string one_line_text(std::string_view text);

/// A pasted text without the one line end a spreadsheet puts after the cell
/// it copies (CR LF, LF or CR), so that a copied cell pastes as its number.
std::string_view without_last_line_end(std::string_view text);

/// Whether a text holds a line break or a tab: what ends a cell of a
/// spreadsheet's copied block, so that the text is more than one cell.
bool has_cell_break(std::string_view text);

/// A text as the desktop's clipboard hands it to a box: it ends at its first
/// NUL, as text on the clipboard does, so no box and no file holds one.
std::string_view clipboard_text(std::string_view text);

/// The bytes of lines as written: each ended by CR LF.
std::string join_lines(const std::vector<std::string>& lines);

/// Path pieces: the folder of a path ("/a/b/c.txt" -> "/a/b"), its file name,
/// and a name joined to a folder.
std::string folder_of(std::string_view path);
std::string file_name_of(std::string_view path);
std::string join_path(std::string_view folder, std::string_view name);

/// The text without its leading and trailing blanks (other white space stays),
/// as the desktop's Trim gives it.
std::string trim_blanks(std::string_view text);

}  // namespace core
