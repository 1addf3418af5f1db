#pragma once
// What a message box may show. Messages name what the user typed or chose (a
// file name, a worksheet element), and such a text can hold a control
// character, which a message box shows as an empty box or nothing at all.
#include <string>
#include <string_view>

namespace core {

/// The message with every control character but the line breaks (CR, LF) and
/// TAB shown as "?", as the program shows any character it cannot show.
std::string Printable_Message(std::string_view text);

}  // namespace core
