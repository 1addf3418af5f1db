#pragma once
// The widgets of the boxes whose text the user edits. Their text changes
// only through the program: a paste from any source (the clipboard keys, the
// keyboard's Paste key, a middle click on the X selection) goes the
// program's own road, which the adapter opens, and a drop is refused. Qt's
// own insertion of pasted data never runs: Qt 6.4 ends the program in it
// when the X selection or the clipboard is empty.
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <limits>

#include "qtui/adapters/handled_widget.h"

namespace qtui {

/// What every box widget refuses of Qt's own paste roads.
template <class Base>
class PasteGuarded : public Handled<Base> {
 public:
  template <class... Args>
  explicit PasteGuarded(ControlAdapter& adapter, Args&&... args)
      : Handled<Base>(adapter, std::forward<Args>(args)...) {
    this->setAcceptDrops(false);
  }

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override { event->ignore(); }
  void dragMoveEvent(QDragMoveEvent* event) override { event->ignore(); }
  void dropEvent(QDropEvent* event) override { event->ignore(); }
  // The adapter pastes a middle click through the program; should one still
  // come this far, it pastes nothing.
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::MiddleButton) {
      event->accept();
      return;
    }
    Base::mouseReleaseEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (event->matches(QKeySequence::Paste)) {
      event->accept();
      return;
    }
    Base::keyPressEvent(event);
  }
};

/// A one-line box. It has no length limit of its own: the program's limit
/// holds for what is typed and pasted, and a text set from code may be longer.
class LineEdit final : public PasteGuarded<QLineEdit> {
 public:
  explicit LineEdit(ControlAdapter& adapter) : PasteGuarded<QLineEdit>(adapter) {
    setMaxLength(std::numeric_limits<int>::max());
  }
};

/// A box of many lines (a many-line text box, a rich text box).
class PlainTextEdit final : public PasteGuarded<QPlainTextEdit> {
 public:
  explicit PlainTextEdit(ControlAdapter& adapter) : PasteGuarded<QPlainTextEdit>(adapter) {
    viewport()->setAcceptDrops(false);
    // The program's own undo (Ctrl+Z) is the one undo of the box.
    document()->setUndoRedoEnabled(false);
  }

 protected:
  bool canInsertFromMimeData(const QMimeData*) const override { return false; }
  void insertFromMimeData(const QMimeData*) override {}
};

}  // namespace qtui
