/*
 * Connects a model combo box to a QComboBox. Picking an item goes to UserInput::choose. In the
 * editable style, each user edit sends the whole line text to UserInput::paste, and keys caught by
 * ControlAdapter's filter run through before_key and after_key. Model changes come back through
 * sync. It rebuilds the items only when they differ, and restores the index, text and caret with
 * the widgets' signals blocked.
 */
#include "qtui/adapters/combo_box_adapter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "qtui/adapters/edit_menu.h"
#include "qtui/adapters/handled_widget.h"
#include "qtui/adapters/text_widgets.h"
#include "qtui/text_convert.h"

namespace qtui {

ComboBoxAdapter::ComboBoxAdapter(forms::ComboBox& combo, FormWindow& window)
    : ControlAdapter(combo, window), combo_(combo), view_(new Handled<QComboBox>(*this)) {
  // Only the DropDownCombo style gets an editable line.
  const bool editable = combo.style == forms::ComboBox::Style::DropDownCombo;
  view_->setEditable(editable);
  if (editable) view_->setLineEdit(new LineEdit(*this));
  view_->setInsertPolicy(QComboBox::NoInsert);
  view_->setMaxVisibleItems(12);
  init(view_);
  QObject::connect(view_, &QComboBox::activated, this, [this](int index) {
    if (detached()) return;
    input().choose(combo_, index);
    // choose may detach this adapter, so it is checked again before the widget is refreshed.
    if (!detached()) sync_all();
  });
  if (editable) {
    QLineEdit* line = view_->lineEdit();
    // The desktop's combo neither completes what is typed nor picks the item
    // that matches the text when the box loses the focus; Qt's would do both
    // by itself, unknown to the model.
    view_->setCompleter(nullptr);
    // Cuts QComboBox's own editingFinished handling, so the model alone decides what leaving the
    // box does.
    QObject::disconnect(line, &QLineEdit::editingFinished, view_, nullptr);
    // The line edit's keys and middle clicks then reach this adapter's event filter too.
    watch(line);
    QObject::connect(line, &QLineEdit::textEdited, this, [this](const QString& text) {
      if (detached()) return;
      input().paste(combo_, from_qt(text));
    });
    line->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(line, &QWidget::customContextMenuRequested, this, [this, line](const QPoint& at) {
      if (detached()) return;
      before_key();
      const Edit_Menu_Box box{combo_, combo_, false, !combo_.text().empty(), [line] { line->selectAll(); }};
      // The box is re-shown only when the menu reports that it acted and the adapter is still
      // attached.
      if (show_edit_menu(*line, line->mapToGlobal(at), box, input()) && !detached()) after_key();
    });
  }
}

// The key acts where the user sees the caret: the model takes the box's selection first.
void ComboBoxAdapter::before_key() {
  QLineEdit* line = view_->lineEdit();
  if (!line) return;
  // With a selection, the model gets its start and length; otherwise it gets the caret with length
  // 0.
  if (line->hasSelectedText()) combo_.set_selection(line->selectionStart(), static_cast<int>(line->selectedText().size()));
  else combo_.set_selection(line->cursorPosition(), 0);
}

void ComboBoxAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(view_, Paint::Field);
  if (changed(what, forms::Change::Items)) show_items();
  if (changed(what, forms::Change::Items) || changed(what, forms::Change::ListIndex) ||
      changed(what, forms::Change::Text) || changed(what, forms::Change::Selection))
    show_choice();
}

void ComboBoxAdapter::show_items() {
  QStringList items;
  for (const std::string& item : combo_.items()) items << to_qt(item);
  QStringList shown;
  for (int i = 0; i < view_->count(); ++i) shown << view_->itemText(i);
  // An unchanged list is left alone, which keeps the current index and any open popup.
  if (shown == items) return;
  view_->clear();
  view_->addItems(items);
}

void ComboBoxAdapter::show_choice() {
  // The widget's signals stay quiet while it is set from the model.
  const QSignalBlocker block(view_);
  if (view_->currentIndex() != combo_.list_index()) view_->setCurrentIndex(combo_.list_index());
  if (view_->isEditable()) {
    QLineEdit* line = view_->lineEdit();
    const QSignalBlocker block_line(line);
    const QString text = to_qt(combo_.text());
    if (view_->currentText() != text) view_->setEditText(text);
    // The caret and the selection where the model has them: a chosen item stands selected.
    if (combo_.sel_length() > 0) line->setSelection(combo_.sel_start(), combo_.sel_length());
    else line->setCursorPosition(combo_.sel_start());
  }
}

// After a key, the text, index and caret are shown where the model now has them.
void ComboBoxAdapter::after_key() { show_choice(); }

std::optional<int> ComboBoxAdapter::caret_at(const QWidget& part, QPoint at) {
  QLineEdit* line = view_->lineEdit();
  // Only the line edit maps a point to a caret, so a middle click elsewhere is not handled here.
  if (!line || &part != line) return std::nullopt;
  return line->cursorPositionAt(at);
}

}  // namespace qtui
