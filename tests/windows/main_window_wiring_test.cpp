// Every command of the main window is wired: each leaf menu item, picture,
// button and option runs a procedure when clicked.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/new_mainform.h"
#include "forms/headless/headless_desktop.h"

namespace {

class Ok_Driver : public forms::HeadlessDriver {
 public:
  forms::Answer on_message_box(const std::string&, forms::MessageKind) override { return forms::Answer::Ok; }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override { return {}; }
  void on_run_modal(forms::Form&) override {}
};

// Every control the main window owns is checked. A menu counts only as a leaf item, meaning not a
// separator and with no children. Images, picture boxes, command buttons and option buttons always
// count. Any counted control whose on_click is empty fails with its display name.
TEST(MainWindowWiring, EveryCommandRunsAProcedure) {
  Ok_Driver driver;
  forms::HeadlessDesktop desktop;
  desktop.set_driver(&driver);
  forms::Application app(desktop, std::filesystem::temp_directory_path().string());
  auto& main = app.load<quandor::New_MainForm>();
  int checked = 0;
  for (forms::Control* c : main.controls()) {
    bool needs_click = false;
    switch (c->kind()) {
      case forms::ControlKind::Menu: {
        auto* m = static_cast<forms::Menu*>(c);
        needs_click = !m->is_separator() && m->children().empty();
        break;
      }
      case forms::ControlKind::Image:
      case forms::ControlKind::PictureBox:
      case forms::ControlKind::CommandButton:
      case forms::ControlKind::OptionButton:
        needs_click = true;
        break;
      default:
        break;
    }
    if (!needs_click) continue;
    ++checked;
    EXPECT_TRUE(static_cast<bool>(c->on_click)) << c->display_name() << " does nothing when clicked";
  }
  // The lower bound keeps the test from passing with nothing checked, which would happen if
  // controls() returned few or none.
  EXPECT_GT(checked, 80);
}

}  // namespace
