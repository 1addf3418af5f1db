#pragma once
// One line of a scenario script, cut into words: bare words and quoted
// strings (with \t \r \n \" \\ escapes); "#" outside a string starts a comment.
#include <optional>
#include <string>
#include <vector>

namespace scenario {

struct Word {
  std::string text;
  bool quoted = false;
};

struct Script_Line {
  int number = 0;
  std::vector<Word> words;
};

/// Cuts a line into words; an unterminated string or a bad escape gives an error text.
struct Parsed_Line {
  std::vector<Word> words;
  std::string error;
};
Parsed_Line parse_script_line(const std::string& line);

/// Every non-empty line of a script, numbered from 1.
std::vector<Script_Line> parse_script(const std::string& text, std::vector<std::string>& errors);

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
