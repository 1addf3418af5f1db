/*
 * Connects a model rich text box to a plain-text edit wrapped by ManyLineText. Model changes reach
 * the widget through sync and show_selection. Before each key, before_key hands the widget's
 * selection to the model, and after_key redraws the text and caret. Edits Qt makes itself arrive
 * in take_edit as a paste, and the right-click menu runs the model's Copy, Paste or Delete.
 */
#include "qtui/adapters/rich_text_box_adapter.h"

#include <QMenu>
#include <QSignalBlocker>

#include "forms/application.h"
#include "qtui/adapters/many_line_text.h"
#include "qtui/adapters/text_widgets.h"

namespace qtui {

RichTextBoxAdapter::RichTextBoxAdapter(forms::RichTextBox& box, FormWindow& window)
    : ControlAdapter(box, window), box_(box), lines_(new ManyLineText(*this, box)) {
  click_on_release = true;
  consume_mouse = false;  // the caret and the selection follow the mouse as usual
  PlainTextEdit* edit = lines_->edit();
  edit->setTabChangesFocus(true);
  edit->setContextMenuPolicy(Qt::CustomContextMenu);
  init(edit);
  // Mouse presses on the text go to the viewport, not the edit itself, so the viewport is watched
  // as well.
  watch(edit->viewport());
  lines_->on_qt_edit = [this](const std::string& text, int caret) { take_edit(text, caret); };
  QObject::connect(edit, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { show_menu(at); });
}

void RichTextBoxAdapter::sync(forms::Change what) {
  PlainTextEdit* edit = lines_->edit();
  if (changed(what, forms::Change::Colors)) apply_colors(widget(), Paint::TextField);
  if (changed(what, forms::Change::Text)) lines_->show_text();
  if (changed(what, forms::Change::Text) || changed(what, forms::Change::Selection)) show_selection();
  lines_->show_locked(box_.locked);
  using Bars = forms::RichTextBox::ScrollBars;
  // For example, Vertical alone wraps at the widget width and shows a vertical bar as needed and
  // no horizontal bar.
  const bool horizontal = box_.scroll_bars == Bars::Horizontal || box_.scroll_bars == Bars::Both;
  const bool vertical = box_.scroll_bars == Bars::Vertical || box_.scroll_bars == Bars::Both;
  // With a horizontal scroll bar long lines stay whole, so column-aligned blocks keep their columns.
  edit->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
  edit->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  edit->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void RichTextBoxAdapter::show_selection() {
  // Signals are blocked so that placing the caret from the model sends nothing back to this
  // adapter.
  const QSignalBlocker block(widget());
  lines_->show_cursor(box_.sel_start(), box_.sel_start() + box_.sel_length());
}

// The key acts where the user sees the caret: the model takes the widget's selection first.
void RichTextBoxAdapter::before_key() {
  const auto [start, end] = lines_->selection();
  box_.set_selection(start, end - start);
}

void RichTextBoxAdapter::after_key() {
  const QSignalBlocker block(widget());
  lines_->show_text();
  show_selection();
}

std::optional<int> RichTextBoxAdapter::caret_at(const QWidget&, QPoint at) { return lines_->position_at(at); }

// Qt changed the text itself: the model takes it as a paste and the caret stays where Qt put it.
void RichTextBoxAdapter::take_edit(const std::string& text, int caret) {
  // A text equal to the model's is ignored, so no paste runs when nothing changed.
  if (detached() || text == box_.text()) return;
  input().paste(box_, text);
  // The redraw waits until the current event ends, and then the widget shows the model's text
  // rather than Qt's.
  show_after_event([this, caret] {
    const QSignalBlocker block(widget());
    lines_->show_text();
    lines_->show_cursor(caret, caret);
  });
}

void RichTextBoxAdapter::show_menu(const QPoint& at) {
  if (detached()) return;
  // The model takes the widget's selection first, so the menu's Copy and Delete act on what the
  // user sees.
  before_key();
  const bool selected = box_.sel_length() > 0;
  const bool can_paste = !box_.locked && !app().desktop().clipboard_text().empty();
  QMenu menu(widget());
  QAction* copy = menu.addAction(QStringLiteral("Copy"));
  copy->setEnabled(selected);
  QAction* paste = menu.addAction(QStringLiteral("Paste"));
  paste->setEnabled(can_paste);
  QAction* erase = menu.addAction(QStringLiteral("Delete"));
  erase->setEnabled(selected && !box_.locked);
  QAction* chosen = menu.exec(lines_->edit()->viewport()->mapToGlobal(at));
  // Closing the menu with no choice, or losing the control while the menu was open, does nothing.
  if (!chosen || detached()) return;
  using Edit = forms::UserInput::Edit;
  // Only three actions exist, so any chosen action that is neither Copy nor Paste is Delete.
  input().edit(box_, chosen == copy ? Edit::Copy : chosen == paste ? Edit::Paste : Edit::Delete);
  show_after_event([this] { after_key(); });
}

}  // namespace qtui
