#pragma once
#include "forms/simple_controls.h"
#include "qtui/adapters/control_adapter.h"

class QLabel;

namespace qtui {

/// A label: caption (word-wrapped within its width, as the desktop's labels
/// are), alignment, border, colours; a click or double-click goes to the model.
class LabelAdapter : public ControlAdapter {
 public:
  LabelAdapter(forms::Label& label, FormWindow& window);

 protected:
  void sync(forms::Change what) override;
  bool windowless() const override { return true; }

 private:
  forms::Label& label_;
  QLabel* view_;
};

}  // namespace qtui
