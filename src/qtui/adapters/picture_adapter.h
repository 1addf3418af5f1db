#pragma once
#include "forms/simple_controls.h"
#include "qtui/adapters/control_adapter.h"

namespace qtui {

class PictureView;

/// A picture box or image: the named picture stretched over the control; a
/// picture box is also a container.
class PictureAdapter : public ControlAdapter {
 public:
  PictureAdapter(forms::PictureBox& picture, FormWindow& window);

 protected:
  void sync(forms::Change what) override;
  bool windowless() const override { return picture_.kind() == forms::ControlKind::Image; }

 private:
  forms::PictureBox& picture_;
  PictureView* view_;
};

}  // namespace qtui
