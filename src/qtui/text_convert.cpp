#include "qtui/text_convert.h"

#include "core/codepage.h"

namespace qtui {

namespace {
// Length of the line break that starts at i (0 when none does).
std::size_t break_length(const std::string& text, std::size_t i) {
  const char c = text[i];
  if (c != '\r' && c != '\n') return 0;
  if (i + 1 < text.size()) {
    const char next = text[i + 1];
    if ((c == '\r' && next == '\n') || (c == '\n' && next == '\r')) return 2;
  }
  return 1;
}
}  // namespace

QString to_qt(const std::string& text) { return QString::fromStdString(core::cp1252_to_utf8(text)); }

std::string from_qt(const QString& text) { return core::utf8_to_cp1252(text.toStdString()); }

QString to_qt_lines(const std::string& text) {
  std::string flat;
  flat.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (const std::size_t n = break_length(text, i)) {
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
  int shown = 0;
  for (std::size_t i = 0; i < text.size() && static_cast<int>(i) < position;) {
    const std::size_t n = break_length(text, i);
    i += n ? n : 1;
    ++shown;
  }
  return shown;
}

int text_position(const std::string& text, int display_position) {
  std::size_t i = 0;
  for (int shown = 0; i < text.size() && shown < display_position; ++shown) {
    const std::size_t n = break_length(text, i);
    i += n ? n : 1;
  }
  return static_cast<int>(i);
}

int key_code_of(const QString& key_text) {
  if (key_text.isEmpty()) return -1;
  const std::string byte = from_qt(key_text.left(1));
  if (byte.size() != 1) return -1;
  return static_cast<unsigned char>(byte[0]);
}

}  // namespace qtui
