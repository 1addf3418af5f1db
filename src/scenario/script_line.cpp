/*
 * Turns script text into numbered lines of words. parse_script splits the text on newlines and
 * hands each line to parse_script_line, which cuts it into bare and quoted words; for quoted
 * words, Word::raw records which bytes came from \xHH escapes. expand_tables then replaces each
 * "each … rows … end" table with copies of its body lines, placeholders substituted.
 * code_page_text and file_bytes convert a word's text and leave raw bytes untouched.
 * qt_skip_reason and parse_control_ref read a skip marker and a "Form.Control(n)" reference.
 */
#include "scenario/script_line.h"

#include <algorithm>

#include "core/codepage.h"

namespace scenario {

namespace {
// The digit's value from 0 to 15, or -1 for any other character, which the caller reports as an
// error.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The word's text with each run of script text converted, the bytes of \xHH
// escapes as they are.
template <class Convert>
std::string converted(const Word& word, Convert convert) {
  // An empty raw means the word had no \x escape, so the whole text is converted in one call.
  if (word.raw.empty()) return convert(word.text);
  std::string out;
  for (std::size_t start = 0; start < word.text.size();) {
    std::size_t end = start;
    while (end < word.text.size() && word.raw[end] == word.raw[start]) ++end;
    const std::string_view run(word.text.data() + start, end - start);
    out += word.raw[start] ? std::string(run) : convert(run);
    start = end;
  }
  return out;
}

// Script text as a file holds it: a character of the code page as its byte,
// any other as its UTF-8 bytes.
std::string file_text(std::string_view utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The sequence length comes from the lead byte: below 0xC0 one byte, below 0xE0 two, below
    // 0xF0 three, else four; substr clamps a sequence cut short at the end.
    const std::string_view one = utf8.substr(i, lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4);
    const std::string byte = core::utf8_to_cp1252(one);
    // The conversion yields "?" for a character the code page lacks, so the UTF-8 bytes are kept
    // instead, while a real "?" stays "?".
    out += byte == "?" && one != "?" ? std::string(one) : byte;
    i += one.size();
  }
  return out;
}
}  // namespace

std::string code_page_text(const Word& word) {
  return converted(word, [](std::string_view run) { return core::utf8_to_cp1252(run); });
}

std::string file_bytes(const Word& word) { return converted(word, file_text); }

Parsed_Line parse_script_line(const std::string& line) {
  Parsed_Line out;
  std::size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    // Spaces and tabs separate words; \r is skipped so lines ending in CRLF parse like LF ones.
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      // raw stays empty until the first \x escape, so words without one are converted whole.
      Word w{"", true, {}};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\') {
          // A backslash at the line's end leaves closed false and is reported as an unterminated
          // string.
          if (i >= line.size()) break;
          char e = line[i++];
          switch (e) {
            case 't': w.text += '\t'; break;
            case 'r': w.text += '\r'; break;
            case 'n': w.text += '\n'; break;
            case '"': w.text += '"'; break;
            case '\\': w.text += '\\'; break;
            case '0': w.text += '\0'; break;
            case 'x': {
              const int high = i < line.size() ? hex_digit(line[i]) : -1;
              const int low = i + 1 < line.size() ? hex_digit(line[i + 1]) : -1;
              if (high < 0 || low < 0) {
                out.error = "\\x needs two hex digits";
                return out;
              }
              i += 2;
              w.text += static_cast<char>(high * 16 + low);
              // The first escape sizes raw to the text, marking earlier bytes false; continue
              // skips the resize below, already done here.
              w.raw.resize(w.text.size());
              w.raw.back() = true;
              continue;
            }
            default: out.error = std::string("unknown escape \\") + e; return out;
          }
        } else {
          w.text += d;
        }
        // Once raw exists it tracks the text's length, so each later plain byte is marked false.
        if (!w.raw.empty()) w.raw.resize(w.text.size());
      }
      if (!closed) {
        out.error = "unterminated string";
        return out;
      }
      out.words.push_back(std::move(w));
    } else {
      Word w;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') w.text += line[i++];
      out.words.push_back(std::move(w));
    }
  }
  return out;
}

namespace {
bool is_word(const Script_Line& line, const char* word) {
  return line.words.size() == 1 && !line.words[0].quoted && line.words[0].text == word;
}

// Whether a line is a command of that name (the first word, not quoted).
bool is_command(const Script_Line& line, const char* command) {
  // Reads words[0], so the line must have a word; parse_script keeps only non-empty lines.
  return !line.words[0].quoted && line.words[0].text == command;
}

// A lone "$" is not a placeholder.
bool is_placeholder(const Word& word) { return !word.quoted && word.text.size() > 1 && word.text[0] == '$'; }

// One table: the "each" line at `head`, its lines up to "rows", its rows up
// to "end". Appends the lines the rows make to `out` and returns the index
// of the "end" line (the last line when it is missing).
std::size_t expand_table(const std::vector<Script_Line>& lines, std::size_t head, std::vector<Script_Line>& out,
                         std::vector<std::string>& errors) {
  auto error = [&errors](const Script_Line& at, const std::string& what) {
    errors.push_back("line " + std::to_string(at.number) + ": " + what);
  };
  const Script_Line& each = lines[head];
  std::vector<std::string> names;
  for (std::size_t w = 1; w < each.words.size(); ++w) {
    const Word& word = each.words[w];
    // Errors are collected and the table still expands, so one run reports every problem.
    if (!is_placeholder(word)) error(each, "each names its placeholders as $name, not " + word.text);
    else if (std::find(names.begin(), names.end(), word.text) != names.end()) error(each, word.text + " twice");
    else names.push_back(word.text);
  }
  if (each.words.size() == 1) error(each, "each needs its $placeholders");
  std::size_t at = head + 1;
  const std::size_t first = at;
  for (; at < lines.size() && !is_word(lines[at], "rows"); ++at) {
    if (is_command(lines[at], "each")) error(lines[at], "a table inside a table");
    for (const Word& word : lines[at].words)
      if (is_placeholder(word) && std::find(names.begin(), names.end(), word.text) == names.end())
        error(lines[at], "unknown placeholder " + word.text);
  }
  if (at == lines.size()) {
    error(each, "each without rows");
    // Returning the last index ends the caller's loop; nothing from this table is appended.
    return at - 1;
  }
  if (at == first) error(each, "each without lines");
  const std::size_t body_end = at;
  std::size_t rows = 0;
  for (++at; at < lines.size() && !is_word(lines[at], "end"); ++at, ++rows) {
    const Script_Line& row = lines[at];
    if (row.words.size() != names.size()) {
      error(row, "a row has " + std::to_string(names.size()) + " word(s), one for each placeholder");
      // A row of the wrong width is skipped and later rows still expand.
      continue;
    }
    for (std::size_t b = first; b < body_end; ++b) {
      Script_Line line{row.number, lines[b].words};
      for (Word& word : line.words) {
        const auto name = std::find(names.begin(), names.end(), word.text);
        // The whole word is replaced, quoted flag and raw bytes included, so a quoted row word
        // stays quoted.
        if (is_placeholder(word) && name != names.end())
          word = row.words[static_cast<std::size_t>(name - names.begin())];
      }
      out.push_back(std::move(line));
    }
  }
  if (at == lines.size()) error(each, "each without end");
  else if (rows == 0) error(each, "each without a row");
  // min keeps the index in range when "end" is missing.
  return std::min(at, lines.size() - 1);
}
}  // namespace

std::vector<Script_Line> expand_tables(const std::vector<Script_Line>& lines, std::vector<std::string>& errors) {
  std::vector<Script_Line> out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // i becomes the table's "end" line; the loop's ++i moves past it.
    if (is_command(lines[i], "each")) i = expand_table(lines, i, out, errors);
    else out.push_back(lines[i]);
  }
  return out;
}

std::vector<Script_Line> parse_script(const std::string& text, std::vector<std::string>& errors) {
  std::vector<Script_Line> lines;
  int number = 0;
  std::size_t pos = 0;
  // Using <= parses a last line without a newline, and number counts blank and comment lines so
  // numbers match the file.
  while (pos <= text.size()) {
    std::size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    ++number;
    Parsed_Line p = parse_script_line(text.substr(pos, end - pos));
    // A line that fails to parse is reported and dropped; the other lines still parse.
    if (!p.error.empty()) errors.push_back("line " + std::to_string(number) + ": " + p.error);
    else if (!p.words.empty()) lines.push_back({number, std::move(p.words)});
    pos = end + 1;
  }
  return expand_tables(lines, errors);
}

std::optional<std::string> qt_skip_reason(const std::string& text) {
  const std::string marker = "# qt: skip because ";
  for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + 1)) {
    // The marker counts only at the start of a line; the first such line gives the reason.
    if (at != 0 && text[at - 1] != '\n') continue;
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string reason = text.substr(at + marker.size(), end - at - marker.size());
    while (!reason.empty() && (reason.back() == '\r' || reason.back() == ' ')) reason.pop_back();
    return reason;
  }
  return std::nullopt;
}

std::optional<Control_Ref> parse_control_ref(const std::string& word) {
  const auto dot = word.find('.');
  // The first dot splits, so "A.B.C" gives control "B.C"; form and control must both be non-empty.
  if (dot == std::string::npos || dot == 0 || dot + 1 >= word.size()) return std::nullopt;
  Control_Ref ref;
  ref.form = word.substr(0, dot);
  std::string rest = word.substr(dot + 1);
  const auto open = rest.find('(');
  if (open != std::string::npos) {
    // An index needs a name before "(" and ")" closing the word: "Main.Item(3)" gives form Main,
    // control Item, index 3.
    if (rest.back() != ')' || open == 0) return std::nullopt;
    const std::string digits = rest.substr(open + 1, rest.size() - open - 2);
    // At most four digits keep n at or below 9999, well inside int.
    if (digits.empty() || digits.size() > 4) return std::nullopt;
    int n = 0;
    for (char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    ref.index = n;
    rest = rest.substr(0, open);
  }
  ref.control = rest;
  return ref;
}

}  // namespace scenario
