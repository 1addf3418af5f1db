#include "qtui/adapters/rich_text_box_adapter.h"

#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextCursor>

#include "forms/application.h"
#include "qtui/adapters/handled_widget.h"
#include "qtui/text_convert.h"

namespace qtui {

RichTextBoxAdapter::RichTextBoxAdapter(forms::RichTextBox& box, FormWindow& window)
    : ControlAdapter(box, window), box_(box) {
  click_on_release = true;
  consume_mouse = false;  // the caret and the selection follow the mouse as usual
  edit_ = new Handled<QPlainTextEdit>(*this);
  edit_->setTabChangesFocus(true);
  edit_->setContextMenuPolicy(Qt::CustomContextMenu);
  init(edit_);
  watch(edit_->viewport());
  QObject::connect(edit_, &QPlainTextEdit::textChanged, this, [this] { take_edit(); });
  QObject::connect(edit_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { show_menu(at); });
}

void RichTextBoxAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(widget(), Paint::TextField);
  if (changed(what, forms::Change::Text)) show_text();
  if (changed(what, forms::Change::Text) || changed(what, forms::Change::Selection)) show_selection();
  if (edit_->isReadOnly() != box_.locked) edit_->setReadOnly(box_.locked);
  using Bars = forms::RichTextBox::ScrollBars;
  const bool horizontal = box_.scroll_bars == Bars::Horizontal || box_.scroll_bars == Bars::Both;
  const bool vertical = box_.scroll_bars == Bars::Vertical || box_.scroll_bars == Bars::Both;
  // With a horizontal scroll bar long lines stay whole, so column-aligned blocks keep their columns.
  edit_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  edit_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  edit_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void RichTextBoxAdapter::show_text() {
  const QString text = to_qt_lines(box_.text());
  if (edit_->toPlainText() != text) edit_->setPlainText(text);
}

void RichTextBoxAdapter::show_selection() {
  const std::string& text = box_.text();
  const QSignalBlocker block(edit_);
  QTextCursor cursor = edit_->textCursor();
  const int start = display_position(text, box_.sel_start());
  const int end = display_position(text, box_.sel_start() + box_.sel_length());
  cursor.setPosition(start);
  if (end > start) cursor.setPosition(end, QTextCursor::KeepAnchor);
  edit_->setTextCursor(cursor);
}

// The key acts where the user sees the caret: the model takes the widget's selection first.
void RichTextBoxAdapter::before_key() {
  const QTextCursor cursor = edit_->textCursor();
  const std::string& text = box_.text();
  const int start = text_position(text, cursor.selectionStart());
  const int end = text_position(text, cursor.selectionEnd());
  box_.set_selection(start, end - start);
}

void RichTextBoxAdapter::after_key() {
  const QSignalBlocker block(edit_);
  show_text();
  show_selection();
}

// Qt changed the text itself: the model takes it as a paste and the caret stays where Qt put it.
void RichTextBoxAdapter::take_edit() {
  if (detached()) return;
  const std::string text = from_qt_lines(edit_->toPlainText());
  if (text == box_.text()) return;
  const int caret = edit_->textCursor().position();
  input().paste(box_, text);
  show_after_event([this, caret] {
    const QSignalBlocker block(edit_);
    show_text();
    QTextCursor cursor = edit_->textCursor();
    cursor.setPosition(std::min(caret, static_cast<int>(edit_->toPlainText().size())));
    edit_->setTextCursor(cursor);
  });
}

void RichTextBoxAdapter::show_menu(const QPoint& at) {
  if (detached()) return;
  before_key();
  const bool selected = box_.sel_length() > 0;
  const bool can_paste = !box_.locked && !app().desktop().clipboard_text().empty();
  QMenu menu(edit_);
  QAction* copy = menu.addAction(QStringLiteral("Copy"));
  copy->setEnabled(selected);
  QAction* paste = menu.addAction(QStringLiteral("Paste"));
  paste->setEnabled(can_paste);
  QAction* erase = menu.addAction(QStringLiteral("Delete"));
  erase->setEnabled(selected && !box_.locked);
  QAction* chosen = menu.exec(edit_->viewport()->mapToGlobal(at));
  if (!chosen || detached()) return;
  using Edit = forms::UserInput::Edit;
  input().edit(box_, chosen == copy ? Edit::Copy : chosen == paste ? Edit::Paste : Edit::Delete);
  show_after_event([this] { after_key(); });
}

}  // namespace qtui
