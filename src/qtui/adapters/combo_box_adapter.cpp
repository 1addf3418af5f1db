#include "qtui/adapters/combo_box_adapter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "qtui/adapters/handled_widget.h"
#include "qtui/text_convert.h"

namespace qtui {

ComboBoxAdapter::ComboBoxAdapter(forms::ComboBox& combo, FormWindow& window)
    : ControlAdapter(combo, window), combo_(combo), view_(new Handled<QComboBox>(*this)) {
  const bool editable = combo.style == forms::ComboBox::Style::DropDownCombo;
  view_->setEditable(editable);
  if (editable) view_->setLineEdit(new Handled<QLineEdit>(*this));
  view_->setInsertPolicy(QComboBox::NoInsert);
  view_->setMaxVisibleItems(12);
  init(view_);
  QObject::connect(view_, &QComboBox::activated, this, [this](int index) {
    if (detached()) return;
    input().choose(combo_, index);
    if (!detached()) sync_all();
  });
  if (editable) {
    watch(view_->lineEdit());
    QObject::connect(view_->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
      if (detached()) return;
      input().paste(combo_, from_qt(text));
    });
  }
}

void ComboBoxAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(view_, Paint::Field);
  if (changed(what, forms::Change::Items)) show_items();
  if (changed(what, forms::Change::Items) || changed(what, forms::Change::ListIndex) ||
      changed(what, forms::Change::Text))
    show_choice();
}

void ComboBoxAdapter::show_items() {
  QStringList items;
  for (const std::string& item : combo_.items()) items << to_qt(item);
  QStringList shown;
  for (int i = 0; i < view_->count(); ++i) shown << view_->itemText(i);
  if (shown == items) return;
  view_->clear();
  view_->addItems(items);
}

void ComboBoxAdapter::show_choice() {
  const QSignalBlocker block(view_);
  if (view_->currentIndex() != combo_.list_index()) view_->setCurrentIndex(combo_.list_index());
  if (view_->isEditable()) {
    const QSignalBlocker block_line(view_->lineEdit());
    const QString text = to_qt(combo_.text());
    if (view_->currentText() != text) view_->setEditText(text);
  }
}

void ComboBoxAdapter::after_key() { show_choice(); }

}  // namespace qtui
