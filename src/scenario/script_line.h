#pragma once
// One line of a scenario script, cut into words: bare words and quoted
// strings (with \t \r \n \" \\ \0 and \xHH escapes); "#" outside a string starts a comment.
#include <optional>
#include <string>
#include <vector>

namespace scenario {

struct Word {
  std::string text;
  bool quoted = false;
  /// Which bytes of the text came from a \xHH escape: one raw byte each,
  /// never converted as the script's UTF-8 is.
  std::vector<bool> raw;
};

struct Script_Line {
  int number = 0;
  std::vector<Word> words;
};

/// A word's text in the program's code page: the script's UTF-8 converted,
/// the bytes of \xHH escapes as they are.
std::string code_page_text(const Word& word);

/// A word's text as the bytes of a file: a character the code page has as
/// its byte (as the program writes it), a character it lacks as its UTF-8
/// bytes (the only way a file can hold it), the bytes of \xHH escapes as they
/// are. So "本" never stands for the "?" that the code page makes of it.
std::string file_bytes(const Word& word);

/// Cuts a line into words; an unterminated string or a bad escape gives an error text.
struct Parsed_Line {
  std::vector<Word> words;
  std::string error;
};
Parsed_Line parse_script_line(const std::string& line);

/// Every non-empty line of a script, numbered from 1, its tables expanded.
std::vector<Script_Line> parse_script(const std::string& text, std::vector<std::string>& errors);

/// A table of cases that differ only in data: "each $a $b" names the
/// placeholders, the lines up to "rows" run once for every row that follows
/// up to "end" (a row is one word per placeholder), each placeholder word
/// standing for the row's word. The lines a row makes carry the row's number.
std::vector<Script_Line> expand_tables(const std::vector<Script_Line>& lines, std::vector<std::string>& errors);

/// Why a script does not run through the Qt widgets, when it says so on a
/// line "# qt: skip because REASON"; nullopt when it runs both ways.
std::optional<std::string> qt_skip_reason(const std::string& text);

/// "Form.Control" or "Form.Control(3)".
struct Control_Ref {
  std::string form;
  std::string control;
  int index = -1;
};
std::optional<Control_Ref> parse_control_ref(const std::string& word);

}  // namespace scenario
