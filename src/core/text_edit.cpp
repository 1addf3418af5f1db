/*
 * Computes a box's new text and caret for typing, pasting and backspace, as functions of a string
 * and a selection given as start and length. Each entry first clamps the selection through
 * clamp_span, so negative or out-of-range values never reach erase or insert; backspace_at hands a
 * non-empty selection to replace_selection with an empty insertion and no limit.
 */
#include "core/text_edit.h"

#include <algorithm>

namespace core {

namespace {
struct Span {
  std::size_t start, length;
};
// The start is clamped to 0..size and the length to what remains after it: in "abc", start 5 and
// length 2 become start 3, length 0.
Span clamp_span(const std::string& text, int start, int length) {
  const int size = static_cast<int>(text.size());
  const int s = std::clamp(start, 0, size);
  return {static_cast<std::size_t>(s), static_cast<std::size_t>(std::clamp(length, 0, size - s))};
}
}  // namespace

std::optional<Edited_Text> replace_selection(const std::string& text, int start, int length,
                                             const std::string& insertion, int max_length, Overflow overflow) {
  const Span span = clamp_span(text, start, length);
  std::string next = text;
  next.erase(span.start, span.length);
  std::string piece = insertion;
  if (max_length > 0) {
    // Room is measured after the selection is gone, so selected text frees space: limit 10,
    // "abcdefgh" with 2 selected leaves 6, room 4, and "123456" goes in as "1234" with the caret
    // at start + 4.
    const std::size_t room = next.size() >= static_cast<std::size_t>(max_length)
                                 ? 0
                                 : static_cast<std::size_t>(max_length) - next.size();
    // An empty insertion never trips this test, so deleting a selection in a full box still
    // succeeds.
    if (piece.size() > room && (room == 0 || overflow == Overflow::Refuse)) return std::nullopt;
    piece.resize(std::min(piece.size(), room));
  }
  next.insert(span.start, piece);
  return Edited_Text{std::move(next), static_cast<int>(span.start + piece.size())};
}

std::string trimmed_insertion(const std::string& text, int start, int length, std::string_view insertion,
                              std::string_view blanks) {
  const Span span = clamp_span(text, start, length);
  const std::size_t kept_before = text.find_first_not_of(blanks);
  // Counts as at the start when the text is all blanks or its first kept character lies at or
  // after the selection.
  const bool at_start = kept_before == std::string::npos || kept_before >= span.start;
  const bool at_end = text.find_first_not_of(blanks, span.start + span.length) == std::string::npos;
  std::size_t first = 0;
  std::size_t last = insertion.size();
  if (at_start) first = std::min(insertion.find_first_not_of(blanks), insertion.size());
  if (at_end) last = insertion.find_last_not_of(blanks) + 1;  // npos + 1 is 0
  return std::string(insertion.substr(first, last > first ? last - first : 0));
}

std::optional<Edited_Text> backspace_at(const std::string& text, int start, int length) {
  const Span span = clamp_span(text, start, length);
  if (span.length > 0) return replace_selection(text, start, length, "", 0);
  // With no selection, a caret at 0 has nothing before it.
  if (span.start == 0) return std::nullopt;
  std::string next = text;
  next.erase(span.start - 1, 1);
  return Edited_Text{std::move(next), static_cast<int>(span.start) - 1};
}

}  // namespace core
