#pragma once
#include "forms/text_box.h"
#include "qtui/adapters/control_adapter.h"

class QLineEdit;
class QPoint;

namespace qtui {

class ManyLineText;

/// A text box: a line edit, or a plain-text edit for a multi-line box. Every
/// typed key goes to the model (its KeyPress handler decides what is typed),
/// the clipboard keys too; the right-click menu and a middle click act
/// through the model; edits Qt makes by itself (Delete) reach the model as a
/// paste; drops are refused.
class TextBoxAdapter : public ControlAdapter {
 public:
  TextBoxAdapter(forms::TextBox& box, FormWindow& window);

 protected:
  void sync(forms::Change what) override;
  void before_key() override;
  void after_key() override;
  std::optional<int> caret_at(const QWidget& part, QPoint at) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_text();
  void show_selection();
  void take_edit(const std::string& text, int caret);
  void show_menu(const QPoint& global);

  forms::TextBox& box_;
  QLineEdit* line_ = nullptr;
  ManyLineText* lines_ = nullptr;
};

}  // namespace qtui
