#include "core/remarks_text.h"

#include <algorithm>

namespace core {

std::string Trim_Blanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

namespace {
std::string crs_to_blanks(std::string_view text) {
  std::string out(text);
  std::replace(out.begin(), out.end(), '\r', ' ');
  return out;
}
}  // namespace

std::string Remarks_Trimmed(std::string_view remarks) {
  std::string text = crs_to_blanks(remarks);
  for (int i = 0; i < 60; ++i) {
    text = Trim_Blanks(text);
    if (!text.empty() && text.back() == '\n') text.pop_back();
  }
  return Trim_Blanks(text);
}

std::string Remarks_For_Saving(std::string_view box_text) {
  return Trim_Blanks(crs_to_blanks(Trim_Blanks(box_text))) + "\n";
}

int Remarks_Line_Count(std::string_view box_text) {
  return static_cast<int>(std::count(box_text.begin(), box_text.end(), '\n')) + 1;
}

}  // namespace core
