#pragma once
#include "forms/simple_controls.h"
#include "qtui/adapters/control_adapter.h"

namespace qtui {

class ChoiceWidget;

/// A check box: a click, or the space bar, goes to the model, which ticks it.
class CheckBoxAdapter : public ControlAdapter {
 public:
  CheckBoxAdapter(forms::CheckBox& box, FormWindow& window);

 protected:
  void sync(forms::Change what) override;

 private:
  forms::CheckBox& box_;
  ChoiceWidget* view_;
};

/// An option button: the model clears the others of its group.
class OptionButtonAdapter : public ControlAdapter {
 public:
  OptionButtonAdapter(forms::OptionButton& option, FormWindow& window);

 protected:
  void sync(forms::Change what) override;

 private:
  forms::OptionButton& option_;
  ChoiceWidget* view_;
};

}  // namespace qtui
