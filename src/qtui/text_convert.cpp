/*
 * Converts between the program's Windows-1252 strings and Qt's Unicode strings. The line variants
 * also turn each of the program's line breaks into one "\n" and back into CR LF. The position
 * functions map a caret offset across that change of length.
 */
#include "qtui/text_convert.h"

#include <algorithm>

#include "core/codepage.h"
#include "core/shown_lines.h"

namespace qtui {

QString to_qt(const std::string& text) { return QString::fromStdString(core::cp1252_to_utf8(text)); }

std::string from_qt(const QString& text) { return core::utf8_to_cp1252(text.toStdString()); }

QString to_qt_lines(const std::string& text) {
  std::string flat;
  flat.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    // A nonzero n is the byte length of a break starting at i, so "a\r\nb" becomes "a\nb".
    if (const std::size_t n = core::break_length(text, i)) {
      flat += '\n';
      i += n;
    } else {
      flat += text[i++];
    }
  }
  return to_qt(flat);
}

std::string from_qt_lines(const QString& text) {
  std::string out;
  for (char c : from_qt(text)) {
    if (c == '\n') out += "\r\n";
    else out += c;
  }
  return out;
}

int display_position(const std::string& text, int position) {
  return static_cast<int>(core::shown_length(text, 0, static_cast<std::size_t>(std::max(position, 0))));
}

int text_position(const std::string& text, int display_position) {
  core::Shown_Positions positions;
  return static_cast<int>(positions.text_of(text, static_cast<std::size_t>(std::max(display_position, 0))));
}

int key_code_of(const QString& key_text) {
  if (key_text.isEmpty()) return -1;
  const std::string byte = from_qt(key_text.left(1));
  // Gives -1 unless the first character converts to exactly one byte.
  if (byte.size() != 1) return -1;
  // Going through unsigned char keeps bytes 128 to 255 positive.
  return static_cast<unsigned char>(byte[0]);
}

}  // namespace qtui
