#pragma once
#include "forms/simple_controls.h"
#include "qtui/adapters/control_adapter.h"

namespace qtui {

class FrameView;

/// A frame: an etched border with its caption set into the top line, on the
/// same face as the controls that stand on it.
class FrameAdapter : public ControlAdapter {
 public:
  FrameAdapter(forms::Frame& frame, FormWindow& window);

 protected:
  void sync(forms::Change what) override;

 private:
  forms::Frame& frame_;
  FrameView* view_;
};

}  // namespace qtui
