#pragma once
// The order in which the platform's sorted list and combo boxes keep their
// items (Windows-1252 texts): "-" and "'" are ignored, letters are compared
// without regard to case or accent, blanks and other symbols come before
// digits and digits before letters. Texts that differ only in case, accents
// or the ignored characters are still ordered (unaccented, lower case and
// without the ignored characters first), so the order is total.
#include <string_view>

namespace core {

bool sorted_list_less(std::string_view a, std::string_view b);

}  // namespace core
