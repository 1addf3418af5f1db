/*
 * Binds a model list box to a single-selection QListWidget. The widget's current-row signal goes
 * to input().choose. A double-click first chooses the row under the pointer if it differs, then
 * raises second_click, checking detached() between the two. sync rebuilds the items only when
 * their texts differ, then brings the widget's current row in line with list_index.
 */
#include "qtui/adapters/list_box_adapter.h"

#include <QListWidget>

#include "qtui/adapters/focus_frame.h"
#include "qtui/text_convert.h"

namespace qtui {

ListBoxAdapter::ListBoxAdapter(forms::ListBox& list, FormWindow& window)
    : ControlAdapter(list, window), list_(list), view_(new FocusList(*this)) {
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setUniformItemSizes(true);
  init(view_);
  watch(view_->viewport());
  QObject::connect(view_, &QListWidget::currentRowChanged, this, [this](int row) {
    // A row of -1, which the widget reports when it has no current item, is not passed on.
    if (!detached() && row >= 0) input().choose(list_, row);
  });
  QObject::connect(view_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (detached()) return;
    // The row under the pointer is the chosen one before DblClick runs.
    const int row = view_->row(item);
    // Choosing is skipped when the row is already the model's, so no second choose follows the one
    // the first press made.
    if (row != list_.list_index()) input().choose(list_, row);
    if (!detached()) input().second_click(list_);
  });
}

void ListBoxAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(view_, Paint::Field);
  if (changed(what, forms::Change::Items)) {
    QStringList items;
    for (const std::string& item : list_.items()) items << to_qt(item);
    // Item-by-item comparison keeps the widget's items, and with them its scroll and current row,
    // when an Items change left every text as it was.
    bool same = view_->count() == items.size();
    for (int i = 0; same && i < view_->count(); ++i) same = view_->item(i)->text() == items[i];
    if (!same) {
      view_->clear();
      view_->addItems(items);
    }
  }
  if (changed(what, forms::Change::Items) || changed(what, forms::Change::ListIndex)) {
    // Also runs after an Items change, because clear() drops the widget's current row; setting it
    // only when it differs avoids a needless currentRowChanged.
    if (view_->currentRow() != list_.list_index()) view_->setCurrentRow(list_.list_index());
  }
}

}  // namespace qtui
