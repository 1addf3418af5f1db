#pragma once
#include "forms/list_controls.h"
#include "qtui/adapters/control_adapter.h"

class QListWidget;

namespace qtui {

/// A list box: picking a row is UserInput::choose, the second press of a double-click UserInput::second_click.
class ListBoxAdapter : public ControlAdapter {
 public:
  ListBoxAdapter(forms::ListBox& list, FormWindow& window);

 protected:
  void sync(forms::Change what) override;

 private:
  forms::ListBox& list_;
  QListWidget* view_;
};

}  // namespace qtui
