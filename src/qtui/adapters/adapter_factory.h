#pragma once
#include <memory>

namespace forms {
class Control;
}

namespace qtui {

class ControlAdapter;
class FormWindow;

/// The adapter of a control's kind, or null for a kind the front end does not show yet.
std::unique_ptr<ControlAdapter> make_adapter(forms::Control& control, FormWindow& window);

}  // namespace qtui
