// The help viewer's text for a stored title, and the topic list's order.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/help_topics.h"
#include "forms/forms.h"
#include "forms/headless/headless_desktop.h"
#include "help/form_help.h"
#include "help/form_info.h"

namespace {

// Answers every message box with Ok whatever its kind, every file dialog with an empty result, and
// leaves each modal window open without driving it.
class No_Driver : public forms::HeadlessDriver {
 public:
  forms::Answer on_message_box(const std::string&, forms::MessageKind) override { return forms::Answer::Ok; }
  forms::FileDialogResult on_file_dialog(const forms::FileDialogRequest&) override { return {}; }
  void on_run_modal(forms::Form&) override {}
};

// The window the help windows open from; it keeps the program running while they come and go.
class Opener : public forms::Form {
 public:
  explicit Opener(forms::Application& app) : forms::Form(app, "Opener") {}
};

class HelpWindows : public testing::Test {
 protected:
  HelpWindows() : app(desktop, std::filesystem::temp_directory_path().string()) {
    desktop.set_driver(&driver);
    app.show(app.load<Opener>());
  }
  // Stores the title in the shared state before loading the viewer, so the viewer reads it while
  // loading; unloading afterwards makes each call load a fresh viewer.
  std::string viewer_text_for(const std::string& title) {
    app.state.Help_Topic = title;
    auto& viewer = app.load<quandor::Form_Info>();
    std::string text = viewer.Text_Info.text();
    app.unload(viewer);
    return text;
  }
  // Declared before the application so the driver and desktop exist when the application is built
  // from the desktop, and are destroyed after it.
  No_Driver driver;
  forms::HeadlessDesktop desktop;
  forms::Application app;
};

TEST_F(HelpWindows, AnUnknownTitleShowsNotFoundFollowedByIt) {
  // The title is appended unchanged, so "ABOUT " keeps its trailing space, and an empty title
  // leaves just "NOT Found".
  EXPECT_EQ(viewer_text_for("About"), "NOT FoundAbout");
  EXPECT_EQ(viewer_text_for("ABOUT "), "NOT FoundABOUT ");
  EXPECT_EQ(viewer_text_for(""), "NOT Found");
}

TEST_F(HelpWindows, EveryListedTitleOpensItsText) {
  auto& list = app.load<quandor::Form_Help>();
  ASSERT_EQ(list.List1.list_count(), 71);
  EXPECT_EQ(list.List1.list_index(), 0);
  const auto sorted = core::sorted_topic_titles();
  // rfind with position 0 tests only for a prefix, so a text that merely contains "NOT Found"
  // later still passes.
  for (int i = 0; i < list.List1.list_count(); ++i) {
    EXPECT_EQ(list.List1.list(i), sorted[static_cast<std::size_t>(i)]);
    const std::string text = viewer_text_for(list.List1.list(i));
    EXPECT_EQ(text.rfind("NOT Found", 0), std::string::npos) << list.List1.list(i);
  }
  // Two titles share one text, and that text opens with "FUNCTION KEYS:".
  EXPECT_EQ(viewer_text_for("FUNCTION KEYS"), viewer_text_for("SHORTCUTS"));
  EXPECT_EQ(viewer_text_for("FUNCTION KEYS").rfind("FUNCTION KEYS:", 0), 0u);
}

TEST_F(HelpWindows, TheViewerHasNoWayOutButItsOk) {
  auto& viewer = app.load<quandor::Form_Info>();
  EXPECT_FALSE(viewer.control_box);
  EXPECT_FALSE(viewer.movable);
  EXPECT_EQ(viewer.scale_width(), 10710);
  EXPECT_EQ(viewer.scale_height(), 5640);
}

}  // namespace
