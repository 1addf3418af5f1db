#pragma once
#include "forms/rich_text_box.h"
#include "qtui/adapters/control_adapter.h"

class QPoint;

namespace qtui {

class ManyLineText;

/// A rich text box: a plain-text edit. Typed keys go to the model; edits Qt
/// makes by itself (Delete) reach the model as a paste; the right-click menu
/// offers the model's Copy, Paste and Delete; a middle click pastes through
/// the model; drops are refused.
class RichTextBoxAdapter : public ControlAdapter {
 public:
  RichTextBoxAdapter(forms::RichTextBox& box, FormWindow& window);

 protected:
  void sync(forms::Change what) override;
  void before_key() override;
  void after_key() override;
  std::optional<int> caret_at(const QWidget& part, QPoint at) override;

 private:
  void show_selection();
  void take_edit(const std::string& text, int caret);
  void show_menu(const QPoint& at);

  forms::RichTextBox& box_;
  ManyLineText* lines_ = nullptr;
};

}  // namespace qtui
