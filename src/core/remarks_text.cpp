/*
 * Turns every CR into a blank, so that the ends of CR LF line breaks become blanks that trimming
 * can remove.
 */
#include "core/remarks_text.h"

#include <algorithm>

#include "core/line_text.h"

namespace core {

namespace {
std::string crs_to_blanks(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '\r', ' ');
  return out;
}
}  // namespace

std::string Remarks_Trimmed(std::string_view remarks) {
  std::string text = crs_to_blanks(remarks);
  // Each round trims the blanks and then drops one final LF, so that up to 60 trailing empty lines
  // are removed.
  for (int i = 0; i < 60; ++i) {
    text = trim_blanks(text);
    if (!text.empty() && text.back() == '\n') text.pop_back();
  }
  return trim_blanks(text);
}

std::string Remarks_For_Saving(std::string_view box_text) {
  return trim_blanks(crs_to_blanks(trim_blanks(box_text))) + "\n";
}

int Remarks_Line_Count(std::string_view box_text) {
  // A text without an LF, the empty text included, counts as one line.
  return static_cast<int>(std::count(box_text.begin(), box_text.end(), '\n')) + 1;
}

}  // namespace core
