#pragma once
// The program keeps its texts in Windows-1252; Qt wants Unicode. Every text
// crosses here, and so do caret positions of boxes whose line breaks are
// shown differently from how the program stores them.
#include <QString>
#include <string>

namespace qtui {

/// A program text as Qt shows it, unchanged otherwise (TAB, CR and LF kept).
QString to_qt(const std::string& text);
/// A Qt text in the program's code page; characters outside it become "?".
std::string from_qt(const QString& text);

/// A caption or a multi-line box text for display: each line break of the
/// program (CR LF, LF CR, a lone CR or LF) becomes one "\n".
QString to_qt_lines(const std::string& text);
/// The reverse for a multi-line box: each "\n" becomes CR LF.
std::string from_qt_lines(const QString& text);

/// Position in the displayed text (to_qt_lines) of a position in the program's text.
int display_position(const std::string& text, int position);
/// Position in the program's text of a position in the displayed text.
int text_position(const std::string& text, int display_position);

/// The code-page byte of the first character of a key's text, or -1.
int key_code_of(const QString& key_text);

}  // namespace qtui
