#include "qtui/adapters/text_box_adapter.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "qtui/adapters/alignment.h"
#include "qtui/adapters/edit_menu.h"
#include "qtui/adapters/handled_widget.h"
#include "qtui/text_convert.h"

namespace qtui {

TextBoxAdapter::TextBoxAdapter(forms::TextBox& box, FormWindow& window) : ControlAdapter(box, window), box_(box) {
  click_on_release = true;
  consume_mouse = false;  // the caret and the selection follow the mouse as usual
  if (box.multi_line) {
    lines_ = new Handled<QPlainTextEdit>(*this);
    lines_->setTabChangesFocus(true);
    init(lines_);
    watch(lines_->viewport());
    QObject::connect(lines_, &QPlainTextEdit::textChanged, this, [this] { take_edit(); });
  } else {
    line_ = new Handled<QLineEdit>(*this);
    init(line_);
    QObject::connect(line_, &QLineEdit::textEdited, this, [this] { take_edit(); });
  }
  widget()->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QWidget* area = lines_ ? lines_->viewport() : widget();
    show_menu(area->mapToGlobal(at));
  });
}

void TextBoxAdapter::show_menu(const QPoint& global) {
  if (detached()) return;
  before_key();
  const Edit_Menu_Box menu_box{box_, box_, box_.locked, !box_.text().empty(), [this] {
                                 if (line_) line_->selectAll();
                                 else lines_->selectAll();
                               }};
  if (show_edit_menu(*widget(), global, menu_box, input()) && !detached()) after_key();
}

void TextBoxAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(widget(), Paint::TextField);
  if (changed(what, forms::Change::Text)) show_text();
  if (changed(what, forms::Change::Text) || changed(what, forms::Change::Selection)) show_selection();
  if (line_) {
    if (line_->isReadOnly() != box_.locked) line_->setReadOnly(box_.locked);
    const Qt::Alignment align = qt_alignment(box_.alignment) | Qt::AlignVCenter;
    if (line_->alignment() != align) line_->setAlignment(align);
  } else {
    if (lines_->isReadOnly() != box_.locked) lines_->setReadOnly(box_.locked);
  }
}

void TextBoxAdapter::show_text() {
  if (line_) {
    const QString text = to_qt(box_.text());
    if (line_->text() != text) line_->setText(text);
  } else {
    const QString text = to_qt_lines(box_.text());
    if (lines_->toPlainText() != text) lines_->setPlainText(text);
  }
}

// A box without the focus draws no selection, as the desktop's boxes hide
// theirs; the model keeps it, and it shows again when the box takes the focus.
void TextBoxAdapter::show_selection() {
  const std::string& text = box_.text();
  const QSignalBlocker block(widget());
  const bool drawn = widget()->hasFocus() && box_.sel_length() > 0;
  if (line_) {
    if (drawn) line_->setSelection(box_.sel_start(), box_.sel_length());
    else line_->setCursorPosition(box_.sel_start());
    return;
  }
  QTextCursor cursor = lines_->textCursor();
  const int start = display_position(text, box_.sel_start());
  const int end = display_position(text, box_.sel_start() + box_.sel_length());
  cursor.setPosition(start);
  if (drawn && end > start) cursor.setPosition(end, QTextCursor::KeepAnchor);
  lines_->setTextCursor(cursor);
}

bool TextBoxAdapter::eventFilter(QObject* watched, QEvent* event) {
  const bool handled = ControlAdapter::eventFilter(watched, event);
  if (detached()) return handled;
  if (event->type() == QEvent::FocusOut && watched == widget()) {
    show_selection();
  } else if (event->type() == QEvent::FocusIn && watched == widget()) {
    // A click places the caret itself; any other way in shows the model's selection.
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason && box_.sel_length() > 0) show_selection();
  }
  return handled;
}

// The key acts where the user sees the caret: the model takes the widget's selection first.
void TextBoxAdapter::before_key() {
  if (line_) {
    if (line_->hasSelectedText()) {
      box_.set_selection(line_->selectionStart(), static_cast<int>(line_->selectedText().size()));
    } else {
      box_.set_selection(line_->cursorPosition(), 0);
    }
    return;
  }
  const QTextCursor cursor = lines_->textCursor();
  const std::string& text = box_.text();
  const int start = text_position(text, cursor.selectionStart());
  const int end = text_position(text, cursor.selectionEnd());
  box_.set_selection(start, end - start);
}

void TextBoxAdapter::after_key() {
  const QSignalBlocker block(widget());
  show_text();
  show_selection();
}

// Qt changed the text itself: the model takes it as a paste and the caret stays where Qt put it.
void TextBoxAdapter::take_edit() {
  if (detached()) return;
  const std::string text = line_ ? from_qt(line_->text()) : from_qt_lines(lines_->toPlainText());
  if (text == box_.text()) return;
  const int caret = line_ ? line_->cursorPosition() : lines_->textCursor().position();
  input().paste(box_, text);
  show_after_event([this, caret] {
    const QSignalBlocker block(widget());
    show_text();
    if (line_) {
      line_->setCursorPosition(caret);
    } else {
      QTextCursor cursor = lines_->textCursor();
      cursor.setPosition(std::min(caret, static_cast<int>(lines_->toPlainText().size())));
      lines_->setTextCursor(cursor);
    }
  });
}

}  // namespace qtui
