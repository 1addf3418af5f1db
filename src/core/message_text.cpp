/*
 * Copies the text and turns every byte below 32 except CR, LF and TAB, and DEL (127), into "?";
 * bytes from 128 up stay as they are.
 */
#include "core/message_text.h"

namespace core {

std::string Printable_Message(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    const unsigned char code = static_cast<unsigned char>(c);
    if ((code < 32 && c != '\r' && c != '\n' && c != '\t') || code == 127) c = '?';
  }
  return shown;
}

}  // namespace core
