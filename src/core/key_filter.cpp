#include "core/key_filter.h"

namespace core {

Key_Verdict numeric_key_verdict(int key, Key_Filter filter) {
  if (key == 8) return Key_Verdict::Accept;
  if (key >= '0' && key <= '9') return Key_Verdict::Accept;
  if (filter == Key_Filter::Digits) return Key_Verdict::Refuse;
  if (key == 13) return Key_Verdict::Enter;
  if (key == '*' || key == '-' || key == '.') return Key_Verdict::Accept;
  if ((key == 'E' || key == 'e') && filter == Key_Filter::Plain) return Key_Verdict::Accept;
  return Key_Verdict::Refuse;
}

bool typed_text_passes(std::string_view text, Key_Filter filter) {
  for (const char c : text) {
    const int key = static_cast<unsigned char>(c);
    if (key < 32 || numeric_key_verdict(key, filter) != Key_Verdict::Accept) return false;
  }
  return true;
}

std::string refused_key_message(int key_ascii) {
  return std::string("Valid # required:    ") + static_cast<char>(key_ascii) + "    key was pressed.";
}

bool in_percent_range(double value) { return value >= 0.0 && value <= 100.0; }

}  // namespace core
