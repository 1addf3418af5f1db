/*
 * Keeps a plain-text edit in step with a text box's model text by editing only the span that
 * differs. shown_ holds the model's text as shown, shown_chars_ its length in document characters,
 * and positions_ maps between the two; show_text, show_whole and document_changed keep all three
 * in agreement. The program's own edits set applying_ so the document's signals ignore them, while
 * Qt's edits are folded back into shown_ and reported through on_qt_edit. stale_ marks a span
 * whose shown form differs from the model's, redrawn from the model on the next show_text.
 */
#include "qtui/adapters/many_line_text.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "forms/text_box.h"
#include "qtui/adapters/text_widgets.h"
#include "qtui/text_convert.h"

namespace qtui {

namespace {

// The document's characters from one position to another, each block break as "\n".
QString document_part(QTextDocument& document, std::size_t from, std::size_t to) {
  QTextCursor cursor(&document);
  cursor.setPosition(static_cast<int>(from));
  cursor.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
  return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

std::size_t shown_size(const std::string& text) { return core::shown_length(text, 0, text.size()); }

// characterCount also counts the last block's closing separator, so one less is the text length;
// an empty document counts 1 and gives 0.
std::size_t document_size(const QTextDocument& document) {
  return static_cast<std::size_t>(std::max(document.characterCount() - 1, 0));
}

}  // namespace

ManyLineText::ManyLineText(ControlAdapter& adapter, forms::TextBox& box)
    : QObject(&adapter), adapter_(adapter), box_(box), edit_(new PlainTextEdit(adapter)) {
  QObject::connect(edit_->document(), &QTextDocument::contentsChange, this,
                   [this](int position, int removed, int added) { document_changed(position, removed, added); });
  QObject::connect(edit_, &QPlainTextEdit::textChanged, this, [this] { qt_edited(); });
}

void ManyLineText::show_text() {
  const std::string& text = box_.text();
  // A revision already shown returns without comparing strings; document_changed clears
  // revision_known_ so the next call compares again.
  if (revision_known_ && shown_revision_ == box_.text_revision()) return;
  shown_revision_ = box_.text_revision();
  revision_known_ = true;
  if (text == shown_ && !stale_) return;
  // A document length that disagrees with shown_chars_ means positions_ cannot be trusted, so the
  // whole text is set.
  if (shown_chars_ != document_size(*edit_->document())) return show_whole(text);
  core::Text_Difference d = core::shown_difference(shown_, text);
  if (stale_) {
    // The stale part is shown again too, widened to whole line breaks.
    const std::size_t stale_start = stale_->first, stale_end = std::min(stale_->second, shown_.size());
    stale_.reset();
    // E.g. stale 10..20 and a difference ending at 15: old_end becomes 20, new_end grows by 5,
    // then both run on over any following break characters.
    if (stale_end > d.old_end) {
      d.new_end += stale_end - d.old_end;
      d.old_end = stale_end;
      while (d.old_end < shown_.size() && core::is_break_char(shown_[d.old_end])) ++d.old_end, ++d.new_end;
    }
    d.start = core::line_safe_start(shown_, std::min(d.start, stale_start));
  }
  const std::size_t start = d.start, old_end = d.old_end, new_end = d.new_end;
  // Model offsets become document positions: the start through positions_, the removed span's
  // shown length through shown_length.
  const std::size_t shown_start = positions_.shown_of(shown_, start, shown_chars_);
  const std::size_t shown_removed = core::shown_length(shown_, start, old_end);
  const std::string part = text.substr(start, new_end - start);
  QTextCursor cursor(edit_->document());
  cursor.setPosition(static_cast<int>(shown_start));
  cursor.setPosition(static_cast<int>(shown_start + shown_removed), QTextCursor::KeepAnchor);
  // Set only around the edit, so document_changed and qt_edited ignore what this insertion or
  // removal makes Qt signal.
  applying_ = true;
  if (part.empty()) cursor.removeSelectedText();
  else cursor.insertText(to_qt_lines(part));
  applying_ = false;
  // E.g. 100 shown characters, 3 removed and a part of 5 shown inserted gives 102, with no need to
  // measure the document.
  shown_chars_ = shown_chars_ - shown_removed + shown_size(part);
  shown_.replace(start, old_end - start, part);
  positions_.text_changed_from(start);
}

// A full rewrite leaves no earlier position or stale span valid, so both are reset.
void ManyLineText::show_whole(const std::string& text) {
  applying_ = true;
  edit_->setPlainText(to_qt_lines(text));
  applying_ = false;
  shown_ = text;
  shown_chars_ = shown_size(text);
  positions_ = {};
  stale_.reset();
}

// Negative positions count as 0; start becomes the anchor and end the caret, and equal ends set
// only the caret.
void ManyLineText::show_cursor(int start, int end) {
  const auto shown = [this](int position) {
    return static_cast<int>(positions_.shown_of(shown_, static_cast<std::size_t>(std::max(position, 0)), shown_chars_));
  };
  const int from = shown(start), to = shown(end);
  QTextCursor cursor = edit_->textCursor();
  cursor.setPosition(from);
  if (to != from) cursor.setPosition(to, QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

std::pair<int, int> ManyLineText::selection() {
  const QTextCursor cursor = edit_->textCursor();
  const auto model = [this](int shown) {
    return static_cast<int>(positions_.text_of(shown_, static_cast<std::size_t>(std::max(shown, 0)), shown_chars_));
  };
  const int start = model(cursor.selectionStart());
  return {start, model(cursor.selectionEnd())};
}

int ManyLineText::position_at(QPoint viewport_point) {
  const int shown = edit_->cursorForPosition(viewport_point).position();
  return static_cast<int>(positions_.text_of(shown_, static_cast<std::size_t>(std::max(shown, 0)), shown_chars_));
}

void ManyLineText::show_locked(bool locked) {
  // setReadOnly(false) restores Qt's own editor interaction flags, so only locking sets them here.
  if (edit_->isReadOnly() == locked) return;
  // Read-only alone hides the caret, and with it the only sign of the focus.
  edit_->setReadOnly(locked);
  if (locked) edit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// Qt edited the document itself: the same part of the model's text, widened
// to whole line breaks, takes what the document now holds there.
void ManyLineText::document_changed(int position, int removed, int added) {
  if (applying_) return;
  // Qt's edit makes the model's revision no proof of what is shown, so the next show_text compares
  // text again.
  revision_known_ = false;
  QTextDocument& document = *edit_->document();
  const std::size_t now = document_size(document);
  // The document must have changed by exactly added minus removed, and the removed span must lie
  // within the old text; e.g. 50 characters, 2 removed and 5 added must leave 53. Otherwise shown_
  // is rebuilt from the whole document, all of it stale if its conversion does not reproduce the
  // document.
  if (position < 0 || removed < 0 || added < 0 || shown_chars_ + static_cast<std::size_t>(added) !=
                                                       now + static_cast<std::size_t>(removed) ||
      static_cast<std::size_t>(position + removed) > shown_chars_) {
    const QString whole = document_part(document, 0, now);
    shown_ = from_qt_lines(whole);
    shown_chars_ = now;
    positions_ = {};
    if (to_qt_lines(shown_) != whole) stale_ = {0, shown_.size()};
    return;
  }
  std::size_t start = positions_.text_of(shown_, static_cast<std::size_t>(position), shown_chars_);
  std::size_t end = positions_.text_of(shown_, static_cast<std::size_t>(position + removed), shown_chars_);
  start = core::line_safe_start(shown_, start);
  while (end < shown_.size() && core::is_break_char(shown_[end])) ++end;
  const std::size_t shown_start = positions_.shown_of(shown_, start, shown_chars_);
  const std::size_t shown_removed = core::shown_length(shown_, start, end);
  // Widening grows both sides of Qt's edit equally; e.g. Qt removed 1 and added 3, widened to 4
  // shown characters, gives 4 - 1 + 3 = 6 to read back.
  const std::size_t shown_added = shown_removed - static_cast<std::size_t>(removed) + static_cast<std::size_t>(added);
  const QString shown_part = document_part(document, shown_start, shown_start + shown_added);
  const std::string part = from_qt_lines(shown_part);
  // Where Qt's edit meets a part still to be shown again, the whole text is.
  if (stale_) stale_ = {0, shown_.size() - (end - start) + part.size()};
  else if (to_qt_lines(part) != shown_part) stale_ = {start, start + part.size()};
  shown_.replace(start, end - start, part);
  shown_chars_ = now;
  positions_.text_changed_from(start);
}

// A key typed just before the window went may reach the widget after its
// box has gone with the window: it is left to Qt alone.
void ManyLineText::qt_edited() {
  // A shown_ equal to the model's text leaves nothing for the model to learn.
  if (applying_ || !on_qt_edit || adapter_.detached() || shown_ == box_.text()) return;
  const int caret = static_cast<int>(
      positions_.text_of(shown_, static_cast<std::size_t>(std::max(edit_->textCursor().position(), 0)), shown_chars_));
  on_qt_edit(shown_, caret);
}

}  // namespace qtui
