#pragma once
// How the remarks window cleans, stores and counts the budget's remarks.
// Only the blank (not tab or LF) counts as a blank here.
#include <string>
#include <string_view>

namespace core {

/// The remarks as the window shows them when it opens: every CR becomes a
/// blank, then up to 60 times the outer blanks and one trailing LF are
/// dropped, then the outer blanks once more. LFs inside the text stay.
std::string Remarks_Trimmed(std::string_view remarks);

/// The remarks as the window stores them from its box: outer blanks dropped,
/// every CR a blank, outer blanks dropped again, one LF appended.
std::string Remarks_For_Saving(std::string_view box_text);

/// The line counter: the number of LFs plus one.
int Remarks_Line_Count(std::string_view box_text);

}  // namespace core
