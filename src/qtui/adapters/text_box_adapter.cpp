#include "qtui/adapters/text_box_adapter.h"

#include <QFocusEvent>
#include <QSignalBlocker>

#include "qtui/adapters/alignment.h"
#include "qtui/adapters/edit_menu.h"
#include "qtui/adapters/many_line_text.h"
#include "qtui/adapters/text_widgets.h"
#include "qtui/text_convert.h"

namespace qtui {

TextBoxAdapter::TextBoxAdapter(forms::TextBox& box, FormWindow& window) : ControlAdapter(box, window), box_(box) {
  click_on_release = true;
  consume_mouse = false;  // the caret and the selection follow the mouse as usual
  if (box.multi_line) {
    lines_ = new ManyLineText(*this, box);
    lines_->edit()->setTabChangesFocus(true);
    init(lines_->edit());
    watch(lines_->edit()->viewport());
    lines_->on_qt_edit = [this](const std::string& text, int caret) { take_edit(text, caret); };
  } else {
    line_ = new LineEdit(*this);
    init(line_);
    QObject::connect(line_, &QLineEdit::textEdited, this,
                     [this] { take_edit(from_qt(line_->text()), line_->cursorPosition()); });
  }
  widget()->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget(), &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    QWidget* area = lines_ ? lines_->edit()->viewport() : widget();
    show_menu(area->mapToGlobal(at));
  });
}

void TextBoxAdapter::show_menu(const QPoint& global) {
  if (detached()) return;
  before_key();
  const Edit_Menu_Box menu_box{box_, box_, box_.locked, !box_.text().empty(), [this] {
                                 if (line_) line_->selectAll();
                                 else lines_->edit()->selectAll();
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
    lines_->show_locked(box_.locked);
  }
}

void TextBoxAdapter::show_text() {
  if (lines_) return lines_->show_text();
  const QString text = to_qt(box_.text());
  if (line_->text() != text) line_->setText(text);
}

// A box without the focus draws no selection, as the desktop's boxes hide
// theirs; the model keeps it, and it shows again when the box takes the focus.
void TextBoxAdapter::show_selection() {
  const QSignalBlocker block(widget());
  const bool drawn = widget()->hasFocus() && box_.sel_length() > 0;
  if (line_) {
    if (drawn) line_->setSelection(box_.sel_start(), box_.sel_length());
    else line_->setCursorPosition(box_.sel_start());
    return;
  }
  lines_->show_cursor(box_.sel_start(), drawn ? box_.sel_start() + box_.sel_length() : box_.sel_start());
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
  const auto [start, end] = lines_->selection();
  box_.set_selection(start, end - start);
}

void TextBoxAdapter::after_key() {
  const QSignalBlocker block(widget());
  show_text();
  show_selection();
}

std::optional<int> TextBoxAdapter::caret_at(const QWidget&, QPoint at) {
  if (lines_) return lines_->position_at(at);
  return line_->cursorPositionAt(at);
}

// Qt changed the text itself: the model takes it as a paste and the caret stays where Qt put it.
void TextBoxAdapter::take_edit(const std::string& text, int caret) {
  if (detached() || text == box_.text()) return;
  input().paste(box_, text);
  show_after_event([this, caret] {
    const QSignalBlocker block(widget());
    show_text();
    if (line_) line_->setCursorPosition(caret);
    else lines_->show_cursor(caret, caret);
  });
}

}  // namespace qtui
