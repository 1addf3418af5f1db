#pragma once
#include "forms/simple_controls.h"
#include "qtui/adapters/control_adapter.h"

class QGroupBox;

namespace qtui {

/// A frame: a group box with its caption; the controls inside stand on it.
class FrameAdapter : public ControlAdapter {
 public:
  FrameAdapter(forms::Frame& frame, FormWindow& window);

 protected:
  void sync(forms::Change what) override;

 private:
  forms::Frame& frame_;
  QGroupBox* view_;
};

}  // namespace qtui
