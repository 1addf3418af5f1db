#pragma once
// The widget side of a box of many lines (a many-line text box, a rich text
// box): a plain-text edit that shows the model's text. A change of the text
// reaches the widget as an edit of its document where the text changed, and
// positions are found near the last one, so a key costs what it changed,
// however long the text: a whole new text would be laid out afresh on every
// key. Edits Qt makes by itself (Delete, an input method) are handed back to
// the model the same way.
#include <QObject>
#include <QPoint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/shown_lines.h"

namespace forms {
class TextBox;
}

namespace qtui {

class ControlAdapter;
class PlainTextEdit;

class ManyLineText : public QObject {
 public:
  ManyLineText(ControlAdapter& adapter, forms::TextBox& box);

  PlainTextEdit* edit() const { return edit_; }

  /// Shows the model's text, editing the document only where it differs.
  void show_text();
  /// Puts the widget's cursor on a range of the model's text (its end is the caret).
  void show_cursor(int start, int end);
  /// The widget's selection (or caret) as positions of the model's text.
  std::pair<int, int> selection();
  /// The position of the model's text under a point of the viewport.
  int position_at(QPoint viewport_point);
  /// Follows the box's Locked: a locked box takes no edit, yet shows its
  /// caret and lets the keys move it and select, as the desktop's boxes do.
  void show_locked(bool locked);

  /// Qt changed the text itself: the model's text as the widget now shows it,
  /// and where the widget's caret stands in it.
  std::function<void(const std::string& text, int caret)> on_qt_edit;

 private:
  void show_whole(const std::string& text);
  void document_changed(int position, int removed, int added);
  void qt_edited();

  ControlAdapter& adapter_;
  forms::TextBox& box_;
  PlainTextEdit* edit_;
  std::string shown_;             // the model's text as the widget shows it
  std::size_t shown_chars_ = 0;   // its length as shown, one character to a line break
  unsigned shown_revision_ = 0;   // the model's text revision last shown
  bool revision_known_ = false;
  bool applying_ = false;         // the document changes by the program's hand
  // A part of shown_ that the widget shows otherwise (Qt put in characters
  // outside the code page there), to be shown again from the model.
  std::optional<std::pair<std::size_t, std::size_t>> stale_;
  core::Shown_Positions positions_;
};

}  // namespace qtui
