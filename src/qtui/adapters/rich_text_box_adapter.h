#pragma once
#include "forms/rich_text_box.h"
#include "qtui/adapters/control_adapter.h"

class QPlainTextEdit;
class QPoint;

namespace qtui {

/// A rich text box: a plain-text edit. Typed keys go to the model; edits Qt
/// makes by itself (Delete, its own shortcuts, undo) reach the model as a
/// paste; the right-click menu offers the model's Copy, Paste and Delete.
class RichTextBoxAdapter : public ControlAdapter {
 public:
  RichTextBoxAdapter(forms::RichTextBox& box, FormWindow& window);

 protected:
  void sync(forms::Change what) override;
  void before_key() override;
  void after_key() override;

 private:
  void show_text();
  void show_selection();
  void take_edit();
  void show_menu(const QPoint& at);

  forms::RichTextBox& box_;
  QPlainTextEdit* edit_ = nullptr;
};

}  // namespace qtui
