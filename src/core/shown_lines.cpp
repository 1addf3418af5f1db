/*
 * Maps between positions in a text and positions in a box that shows each CR LF, LF CR, lone CR or
 * lone LF as one character. break_length and shown_length do the counting walk, and
 * shown_difference narrows an edit to a part whose ends split no line break. Shown_Positions keeps
 * one mark, a line-safe text position with its shown count, and reach walks to a new one from
 * whichever of the start, the end or the mark is nearest. shown_of and text_of both go through
 * reach, so the mark follows the last lookup, and text_changed_from must be called after an edit
 * before the next lookup.
 */
#include "core/shown_lines.h"

#include <algorithm>
#include <cstring>

namespace core {

std::size_t break_length(std::string_view text, std::size_t i) {
  if (i >= text.size() || !is_break_char(text[i])) return 0;
  if (i + 1 < text.size()) {
    const char c = text[i], next = text[i + 1];
    // Two different break characters side by side form one break; e.g. "\r\n\r" gives 2 at 0 and 1
    // at 2, while "\r\r" gives 1 at each.
    if ((c == '\r' && next == '\n') || (c == '\n' && next == '\r')) return 2;
  }
  return 1;
}

std::size_t line_safe_start(std::string_view text, std::size_t position) {
  // A position after one break character could be the second half of a pair, so the whole run is
  // stepped over; e.g. in "ab\r\nc" positions 3 and 4 both give 2.
  std::size_t p = std::min(position, text.size());
  while (p > 0 && is_break_char(text[p - 1])) --p;
  return p;
}

std::size_t shown_length(std::string_view text, std::size_t from, std::size_t to) {
  std::size_t count = 0;
  const std::size_t end = std::min(to, text.size());
  // Each step is one whole break or one byte, so a break that starts before `to` and ends past it
  // still counts; e.g. "a\r\nb" from 0 to 2 gives 2.
  for (std::size_t i = from; i < end; ++count) {
    const std::size_t n = break_length(text, i);
    i += n ? n : 1;
  }
  return count;
}

namespace {
std::size_t distance(std::size_t a, std::size_t b) { return a > b ? a - b : b - a; }

// Long texts are compared a block at a time, as the C library compares memory.
constexpr std::size_t kBlock = 4096;

std::size_t common_prefix(std::string_view a, std::string_view b) {
  const std::size_t most = std::min(a.size(), b.size());
  std::size_t i = 0;
  while (i + kBlock <= most && std::memcmp(a.data() + i, b.data() + i, kBlock) == 0) i += kBlock;
  while (i < most && a[i] == b[i]) ++i;
  return i;
}

// The common end of two texts, no longer than `most`.
std::size_t common_suffix(std::string_view a, std::string_view b, std::size_t most) {
  std::size_t n = 0;
  while (n + kBlock <= most &&
         std::memcmp(a.data() + a.size() - n - kBlock, b.data() + b.size() - n - kBlock, kBlock) == 0)
    n += kBlock;
  while (n < most && a[a.size() - 1 - n] == b[b.size() - 1 - n]) ++n;
  return n;
}

bool break_at(std::string_view text, std::size_t i) { return i < text.size() && is_break_char(text[i]); }
}  // namespace

Text_Difference shown_difference(std::string_view old_text, std::string_view new_text) {
  const std::size_t prefix = common_prefix(old_text, new_text);
  // Limiting the suffix to what the prefix left of the shorter text keeps start at or below both
  // ends; e.g. "aa" to "aaa" gives prefix 2, suffix 0, so [2,2) becomes [2,3).
  const std::size_t suffix =
      common_suffix(old_text, new_text, std::min(old_text.size(), new_text.size()) - prefix);
  Text_Difference d{prefix, old_text.size() - suffix, new_text.size() - suffix};
  // A line break before the part could pair with a break character the part
  // begins with: the part then takes the whole run of breaks before it.
  if (d.start > 0 && is_break_char(old_text[d.start - 1]) && (break_at(old_text, d.start) || break_at(new_text, d.start)))
    d.start = line_safe_start(old_text, d.start);
  // The same at its end, with the run of breaks after it.
  const auto break_before = [](std::string_view text, std::size_t end) { return end > 0 && is_break_char(text[end - 1]); };
  // E.g. "a\nb" to "a\r\nb" first gives [1,1) becoming [1,2), an inserted CR that pairs with the
  // kept LF; the loop widens it to [1,2) becoming [1,3).
  if (break_at(old_text, d.old_end) && (break_before(old_text, d.old_end) || break_before(new_text, d.new_end))) {
    while (break_at(old_text, d.old_end)) ++d.old_end, ++d.new_end;
  }
  return d;
}

Shown_Mark Shown_Positions::reach(std::string_view text, std::size_t safe, std::optional<std::size_t> shown_size) {
  // A mark lying past the end of a text that has shrunk is dropped.
  if (mark_.text > text.size()) mark_ = {};
  // When the end is nearer than both the start and the mark, the shown position is counted back
  // from the end and the mark stays where it was.
  if (shown_size && text.size() - safe < std::min(safe, distance(safe, mark_.text)))
    return {safe, *shown_size - shown_length(text, safe, text.size())};
  if (safe < distance(safe, mark_.text)) mark_ = {};
  // Both ends of the walk are line-safe, so counting forward or back from the mark gives the same
  // shown count as counting from the start.
  if (safe >= mark_.text) mark_.shown += shown_length(text, mark_.text, safe);
  else mark_.shown -= shown_length(text, safe, mark_.text);
  mark_.text = safe;
  return mark_;
}

std::size_t Shown_Positions::shown_of(std::string_view text, std::size_t position,
                                      std::optional<std::size_t> shown_size) {
  const std::size_t to = std::min(position, text.size());
  // Walking from the line-safe start keeps a position inside CR LF counted after the break; e.g.
  // in "a\r\nb" position 2 reaches 1 (shown 1) and adds the break, giving 2.
  const Shown_Mark from = reach(text, line_safe_start(text, to), shown_size);
  return from.shown + shown_length(text, from.text, to);
}

std::size_t Shown_Positions::text_of(std::string_view text, std::size_t shown,
                                     std::optional<std::size_t> shown_size) {
  if (mark_.text > text.size()) mark_ = {};
  // No shown character is longer than two: walking back twice the shown
  // distance, then forward, passes the target from before it.
  Shown_Mark from = mark_;
  if (shown_size && shown >= *shown_size) return text.size();
  // When the target is nearer the end, the walk backs up twice the shown distance from the end;
  // e.g. shown size 10 and target 8 start 4 bytes before the end, made line-safe.
  if (shown_size && *shown_size - shown < std::min(shown, distance(shown, mark_.shown))) {
    const std::size_t back = 2 * (*shown_size - shown);
    from = reach(text, line_safe_start(text, text.size() > back ? text.size() - back : 0), shown_size);
  } else if (shown < mark_.shown) {
    const std::size_t back = 2 * (mark_.shown - shown);
    from = reach(text, line_safe_start(text, mark_.text > back ? mark_.text - back : 0), shown_size);
  }
  std::size_t i = from.text;
  for (std::size_t at = from.shown; at < shown && i < text.size(); ++at) {
    const std::size_t n = break_length(text, i);
    i += n ? n : 1;
  }
  // Moves the mark to the line-safe start of the result, so a following lookup nearby walks only a
  // short way.
  reach(text, line_safe_start(text, i), shown_size);
  return i;
}

}  // namespace core
