#pragma once
// A window opened modally on the X server, checked from inside its own event
// loop once the window manager has made it the active window, then closed.
#include <gtest/gtest.h>

#include <functional>

#include "forms/application.h"
#include "forms/control.h"
#include "qt_modal_script.h"
#include "qtui/form_window.h"
#include "qtui/qt_desktop.h"
#include "x_desktop.h"

namespace x_desktop {

/// Opens a window by a click on `opener` (a button, a picture, a menu item)
/// and runs `check` on it while it is open.
template <class Window>
void in_window(XServer& x, qtui::QtDesktop& desktop, forms::Application& app, forms::Control& opener,
               const std::function<void(Window&)>& check) {
  qtui_test::ModalScript script(desktop, app);
  script.then([&](forms::Form& form) {
    auto& opened = dynamic_cast<Window&>(form);
    const auto shown = x.active(*desktop.window_of(opened));
    EXPECT_TRUE(shown);
    if (shown) check(opened);
    app.unload(opened);
  });
  opener.raise_click();
  EXPECT_TRUE(script.finished());
}

}  // namespace x_desktop
