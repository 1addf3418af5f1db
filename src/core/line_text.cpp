/*
 * Cuts file bytes into lines and reshapes pasted text and path text. read_line_at is the single
 * step: split_lines calls it from position 0, each time resuming at the next position it returns,
 * and join_lines writes lines back with CR LF. The other functions are independent string helpers
 * with no shared state.
 */
#include "core/line_text.h"

namespace core {

Next_Line read_line_at(std::string_view bytes, std::size_t pos) {
  Next_Line out;
  std::size_t end = pos;
  while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n') ++end;
  // The line's text never holds a break byte. A pos beyond bytes.size() makes substr throw
  // std::out_of_range.
  out.text.assign(bytes.substr(pos, end - pos));
  if (end < bytes.size()) {
    const bool cr = bytes[end] == '\r';
    ++end;
    out.end = cr ? Line_End::Cr : Line_End::Lf;
    // A CR directly followed by LF counts as one break. For "a\r\nb" read from 0, the text is "a",
    // the end is Cr_Lf and next is 3, whereas "a\n\rb" holds two breaks, Lf and then Cr.
    if (cr && end < bytes.size() && bytes[end] == '\n') {
      ++end;
      out.end = Line_End::Cr_Lf;
    }
  }
  out.next = end;
  return out;
}

std::vector<std::string> split_lines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  // A break at the very end moves pos to bytes.size() and stops the loop, so "a\r\n" yields only
  // {"a"}. Empty bytes yield no lines.
  while (pos < bytes.size()) {
    Next_Line l = read_line_at(bytes, pos);
    lines.push_back(std::move(l.text));
    pos = l.next;
  }
  return lines;
}

std::string_view without_last_line_end(std::string_view text) {
  // CR LF is tested first so that both of its bytes go; "5\r\n\r\n" loses only its last pair.
  if (text.ends_with("\r\n")) return text.substr(0, text.size() - 2);
  if (text.ends_with('\n') || text.ends_with('\r')) return text.substr(0, text.size() - 1);
  return text;
}

bool has_cell_break(std::string_view text) { return text.find_first_of("\r\n\t") != std::string_view::npos; }

std::string_view clipboard_text(std::string_view text) { return text.substr(0, text.find('\0')); }

std::string one_line_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      out += ' ';
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string join_lines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

std::string folder_of(std::string_view path) {
  auto slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return std::string();
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

std::string file_name_of(std::string_view path) {
  auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string join_path(std::string_view folder, std::string_view name) {
  if (!name.empty() && name.front() == '/') return std::string(name);
  std::string out(folder);
  if (out.empty() || out.back() != '/') out += '/';
  out += name;
  return out;
}

std::string trim_blanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::string();
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

}  // namespace core
