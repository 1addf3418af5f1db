#pragma once
// Editing a box's text as the desktop's edit boxes do: what is typed or
// pasted takes the place of the selection, and a length limit cuts the
// insertion, never the text already in the box.
#include <optional>
#include <string>
#include <string_view>

namespace core {

/// What a limit does to an insertion that does not fit: text is cut to the
/// room left; a number is refused whole, as its first characters would read
/// as another number ("2.5820E-04" cut to "2.5820E-0" is 10 000 times larger).
enum class Overflow { Cut, Refuse };

struct Edited_Text {
  std::string text;
  int caret = 0;  // just after what went in
};

/// `insertion` in place of the selection (start and length, clamped to the
/// text). With a limit (max_length > 0) only as much of the insertion goes in
/// as keeps the text within it; nothing changes (nullopt) when a non-empty
/// insertion finds no room at all, as a key typed into a full box does nothing,
/// or, under Overflow::Refuse, when it does not fit whole.
std::optional<Edited_Text> replace_selection(const std::string& text, int start, int length,
                                             const std::string& insertion, int max_length,
                                             Overflow overflow = Overflow::Cut);

/// What stays of an insertion in place of the selection once the new text
/// loses the characters of `blanks` at both its ends, as a box whose change
/// trims its text loses them: those at the insertion's start go when only
/// such characters stand before the selection, those at its end when only
/// such characters follow it; the ones that land inside the text stay.
std::string trimmed_insertion(const std::string& text, int start, int length, std::string_view insertion,
                              std::string_view blanks);

/// Backspace: the selection goes, or else the character before the caret;
/// nullopt when there is nothing to remove.
std::optional<Edited_Text> backspace_at(const std::string& text, int start, int length);

}  // namespace core
