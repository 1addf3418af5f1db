/*
 * Keeps the drive drop-down and the folder and file lists in step with their model controls. Each
 * sync copies the model's items and current index into the widget. User signals go back through
 * input().choose and second_click, with detached() checked after each call, since the model may
 * unload the window. The folder and file lists share FileSystemListAdapter, which rewrites rows in
 * place and lets the folder list dress each one with an open or closed icon, its path as tool tip,
 * and a depth that FolderIndentDelegate turns into a left indent.
 */
#include "qtui/adapters/file_list_adapters.h"

#include <QComboBox>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>

#include "qtui/adapters/focus_frame.h"
#include "qtui/adapters/handled_widget.h"
#include "qtui/text_convert.h"

namespace qtui {

namespace {

constexpr int kDepthRole = Qt::UserRole + 1;
// Each depth level indents by this much: an entry at depth 3 starts 30 pixels in.
constexpr int kIndentPixels = 10;

// Draws a folder entry one indent step further in per level of its depth.
class FolderIndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem shifted(option);
    shifted.rect.setLeft(option.rect.left() + indent(index));
    QStyledItemDelegate::paint(painter, shifted, index);
  }
  // The hint widens by the same indent, so the view's item size makes room for the shifted text.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.rwidth() += indent(index);
    return size;
  }

 private:
  // An item with no depth data reads as 0 through toInt, and so is not indented.
  static int indent(const QModelIndex& index) { return index.data(kDepthRole).toInt() * kIndentPixels; }
};

}  // namespace

// ---- drive list ----

DriveListAdapter::DriveListAdapter(forms::DriveListBox& drives, FormWindow& window)
    : ControlAdapter(drives, window), drives_(drives), view_(new Handled<QComboBox>(*this)) {
  init(view_);
  QObject::connect(view_, &QComboBox::activated, this, [this](int index) {
    if (detached()) return;
    input().choose(drives_, index);
    // Choosing may change the model's items or index, so the whole widget is redrawn, unless the
    // choice unloaded the window.
    if (!detached()) sync_all();
  });
}

void DriveListAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(view_, Paint::Field);
  if (changed(what, forms::Change::Items)) {
    QStringList items;
    for (const std::string& item : drives_.items()) items << to_qt(item);
    QStringList shown;
    for (int i = 0; i < view_->count(); ++i) shown << view_->itemText(i);
    // Texts are compared first, so an unchanged list is not cleared and refilled.
    if (shown != items) {
      view_->clear();
      view_->addItems(items);
    }
  }
  // The current index is checked on every change, whatever its kind.
  if (view_->currentIndex() != drives_.list_index()) view_->setCurrentIndex(drives_.list_index());
}

// ---- folder and file lists ----

FileSystemListAdapter::FileSystemListAdapter(forms::FileSystemList& list, FormWindow& window)
    : ControlAdapter(list, window), list_(list), view_(new FocusList(*this)) {
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setUniformItemSizes(true);
  // As on the desktop, the list scrolls only down; a long name ends in an ellipsis.
  view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  init(view_);
  watch(view_->viewport());
  QObject::connect(view_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 (no current item) and the row the model already has are not passed on.
    if (!detached() && row >= 0 && row != list_.list_index()) input().choose(list_, row);
  });
  QObject::connect(view_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (detached()) return;
    // The item under the pointer is the chosen one before DblClick runs.
    const int row = view_->row(item);
    if (row != list_.list_index()) input().choose(list_, row);
    if (!detached()) input().second_click(list_);
  });
}

void FileSystemListAdapter::sync(forms::Change what) {
  if (changed(what, forms::Change::Colors)) apply_colors(view_, Paint::Field);
  // A change of text also refreshes the rows.
  if (changed(what, forms::Change::Items) || changed(what, forms::Change::Text)) show_items();
  if (view_->currentRow() != list_.list_index()) view_->setCurrentRow(list_.list_index());
}

// The items change in place: a double-click that opens a folder rebuilds the
// list while the view is still inside its own mouse event.
void FileSystemListAdapter::show_items() {
  const auto& items = list_.items();
  const int count = static_cast<int>(items.size());
  while (view_->count() > count) delete view_->takeItem(view_->count() - 1);
  while (view_->count() < count) view_->addItem(QString());
  for (int row = 0; row < count; ++row) {
    QListWidgetItem* item = view_->item(row);
    const QString text = to_qt(items[static_cast<std::size_t>(row)]);
    if (item->text() != text) item->setText(text);
    // Every row is dressed, even when its text is unchanged: a folder with the same name can
    // change its icon or depth.
    dress(row);
  }
}

DirListAdapter::DirListAdapter(forms::DirListBox& dirs, FormWindow& window)
    : FileSystemListAdapter(dirs, window),
      dirs_(dirs),
      open_icon_(view()->style()->standardIcon(QStyle::SP_DirOpenIcon)),
      closed_icon_(view()->style()->standardIcon(QStyle::SP_DirClosedIcon)) {
  // The delegate is parented to the view, and goes with it.
  view()->setItemDelegate(new FolderIndentDelegate(view()));
  view()->setUniformItemSizes(false);  // the indent widens deeper entries
}

// Sets an open-folder icon for the entries the model marks open, closed otherwise. It stores the
// entry's depth for the delegate and shows the full path as tool tip.
void DirListAdapter::dress(int row) {
  QListWidgetItem* item = view()->item(row);
  const bool open = dirs_.entry_is_open(row);
  item->setIcon(open ? open_icon_ : closed_icon_);
  item->setData(kDepthRole, dirs_.entry_depth(row));
  item->setToolTip(to_qt(dirs_.entry_path(row)));
}

}  // namespace qtui
