#pragma once
#include "forms/simple_controls.h"
#include "qtui/adapters/control_adapter.h"

namespace qtui {

class CaptionButton;

/// A command button in the desktop's own button face (its colours are not the window's to set).
class CommandButtonAdapter : public ControlAdapter {
 public:
  CommandButtonAdapter(forms::CommandButton& button, FormWindow& window);

 protected:
  void sync(forms::Change what) override;

 private:
  forms::CommandButton& button_;
  CaptionButton* view_;
};

}  // namespace qtui
