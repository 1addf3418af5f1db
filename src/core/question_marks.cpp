/*
 * Finds how far the "?" of the marked lines go: it turns them into DEL in a copy and compares each
 * reading of the copy with the same reading of the original. The saved reading is compared first,
 * so a difference there outranks one that is only shown.
 */
#include "core/question_marks.h"

#include <algorithm>

namespace core {

Question_Mark_Reach Question_Marks_Reach(const std::vector<std::string>& lines, const std::vector<int>& marked,
                                         const Lines_Reading& taken, const Lines_Reading& saved) {
  std::vector<std::string> changed = lines;
  bool any = false;
  for (const int number : marked) {
    // Numbers outside 1 to the line count are skipped.
    if (number < 1 || static_cast<std::size_t>(number) > lines.size()) continue;
    std::string& line = changed[static_cast<std::size_t>(number - 1)];
    any = any || line.find('?') != std::string::npos;
    std::replace(line.begin(), line.end(), '?', '\x7f');
  }
  if (!any) return Question_Mark_Reach::Nowhere;
  if (saved && saved(changed) != saved(lines)) return Question_Mark_Reach::Saved_Back;
  if (taken(changed) != taken(lines)) return Question_Mark_Reach::Shown;
  return Question_Mark_Reach::Nowhere;
}

}  // namespace core
