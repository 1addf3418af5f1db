#pragma once
// A box of many lines shows each line break of its text (CR LF, LF CR, a
// lone CR or LF) as one character. Positions in the text and in what the box
// shows are found by walking from a pair of positions known to match
// nearby, so finding one costs the distance walked, not the length of the
// text: a key typed in a long text is as quick as in a short one.
#include <cstddef>
#include <optional>
#include <string_view>

namespace core {

/// Length of the line break that starts at i: 2, 1, or 0 when none does.
std::size_t break_length(std::string_view text, std::size_t i);

inline bool is_break_char(char c) { return c == '\r' || c == '\n'; }

/// The nearest position at or before `position` that follows no line-break
/// character: a character or a line break always begins there, whatever
/// the text after it holds.
std::size_t line_safe_start(std::string_view text, std::size_t position);

/// The shown characters that begin in [from, to), walking from `from`, where
/// one begins; a line break that `to` falls inside counts.
std::size_t shown_length(std::string_view text, std::size_t from, std::size_t to);

/// Where a new text differs from an old one: the part [start, old_end) of
/// the old text becomes [start, new_end) of the new one. Both ends lie where
/// a character or a line break begins in both texts, so what comes before
/// and after the part shows alike in both, and only the part is shown anew.
struct Text_Difference {
  std::size_t start = 0;
  std::size_t old_end = 0;
  std::size_t new_end = 0;
};
Text_Difference shown_difference(std::string_view old_text, std::string_view new_text);

/// A text position and its shown position; the text position follows no
/// line-break character (line_safe_start), so it holds for the text before it
/// whatever is done after it.
struct Shown_Mark {
  std::size_t text = 0;
  std::size_t shown = 0;
};

/// Finds positions in both directions, from the start, from the end (when
/// the shown length of the whole text is given) or from a mark kept near the
/// last position found, whichever lies nearest.
class Shown_Positions {
 public:
  /// The shown position of a text position; one inside a two-character line
  /// break shows after the break.
  std::size_t shown_of(std::string_view text, std::size_t position, std::optional<std::size_t> shown_size = {});
  /// The text position of a shown position (the end of the text past its end).
  std::size_t text_of(std::string_view text, std::size_t shown, std::optional<std::size_t> shown_size = {});

  Shown_Mark mark() const { return mark_; }
  /// Forgets the mark unless the text before it is unchanged: call after the
  /// text changed from `changed_from` on.
  void text_changed_from(std::size_t changed_from) {
    if (changed_from < mark_.text) mark_ = {};
  }

 private:
  // A safe start (line_safe_start) and its shown position, walked to from
  // the nearest known pair; the mark moves there unless the end was nearer.
  Shown_Mark reach(std::string_view text, std::size_t safe, std::optional<std::size_t> shown_size);

  Shown_Mark mark_;
};

}  // namespace core
