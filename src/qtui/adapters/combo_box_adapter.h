#pragma once
#include "forms/list_controls.h"
#include "qtui/adapters/control_adapter.h"

class QComboBox;

namespace qtui {

/// A combo box: a drop-down list is a plain QComboBox, an editable combo an
/// editable one. Picking an item is UserInput::choose; typed keys go to the
/// model, which types over the selection of the box as a text box does; the
/// box's right-click menu and a middle click on it act through the model.
class ComboBoxAdapter : public ControlAdapter {
 public:
  ComboBoxAdapter(forms::ComboBox& combo, FormWindow& window);

 protected:
  void sync(forms::Change what) override;
  void before_key() override;
  void after_key() override;
  std::optional<int> caret_at(const QWidget& part, QPoint at) override;

 private:
  void show_items();
  void show_choice();

  forms::ComboBox& combo_;
  QComboBox* view_;
};

}  // namespace qtui
