// The windows that open maximised are maximised once the window manager has
// placed them, at every opening: the main window at every start of the
// program, the effective-degrees-of-freedom, chart, remarks, system-file and
// worksheet windows each time they open. A window manager may frame a new
// window at its normal size and maximise it a moment later (metacity), and
// the program must not take that moment for the user's restoring: the window
// would stay restored, the grids with scroll bars. The race shows in some
// openings only, so each window opens many times; the file runs under
// openbox, icewm and metacity (tests/CMakeLists.txt).
#include <QScreen>
#include <algorithm>
#include <string>

#include "every_window.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

class OpensMaximisedTest : public qtui_test::ProgramFixture {
 protected:
  // The window is maximised by the window manager, in Qt and in the model,
  // once the window manager and the program have answered each other.
  void expect_maximised(const forms::Form& form, const std::string& where) {
    const QWidget& w = *window(form);
    ASSERT_TRUE(x.placed(w)) << where;
    ASSERT_TRUE(x.settled(w)) << where;
    EXPECT_TRUE(x.wm_maximized(w)) << where << ": the window manager shows it at " << x.frame_of(w).width() << " x "
                                   << x.frame_of(w).height();
    EXPECT_TRUE(w.isMaximized()) << where;
    EXPECT_EQ(form.window_state(), forms::WindowState::Maximized) << where;
    // It spans the screen's width (a window manager may put the sides of the frame beyond it).
    const QRect frame = x.frame_of(w), area = w.screen()->availableGeometry();
    EXPECT_TRUE(frame.left() <= area.left() && frame.right() >= area.right())
        << where << ": its frame spans " << frame.left() << " to " << frame.right();
  }

  x_desktop::XServer x;
};

TEST_F(OpensMaximisedTest, MainWindowAtEveryStart) {
  constexpr int kStarts = 20;
  for (int start_number = 1; start_number <= kStarts; ++start_number) {
    const std::string where = "start " + std::to_string(start_number);
    if (start_number > 1) {
      program_.reset();
      start(true);
    }
    auto* open = app().find<quandor::Form_Open>();
    ASSERT_NE(open, nullptr) << where;
    ASSERT_TRUE(x.placed(*window(*open))) << where;
    click(widget(open->Image1));
    auto* main = app().find<quandor::New_MainForm>();
    ASSERT_NE(main, nullptr) << where << ": the start window's picture opened no main window";
    expect_maximised(*main, where);
  }
}

TEST_F(OpensMaximisedTest, EveryOtherWindowThatOpensMaximised) {
  constexpr int kOpenings = 4;
  click(widget(app().find<quandor::Form_Open>()->Image1));
  auto* main = app().find<quandor::New_MainForm>();
  ASSERT_NE(main, nullptr);
  expect_maximised(*main, "New_MainForm");
  int windows = 0;
  for (const qtui_test::Window_Visit& visit : qtui_test::every_window_over_main()) {
    static const std::vector<std::string> maximised = {"Form_Degree", "Form_NewChart", "Form_Remarks", "Form_Sys",
                                                       "Form_Worksheet"};
    if (std::find(maximised.begin(), maximised.end(), visit.name) == maximised.end()) continue;
    ++windows;
    const qtui_test::Window_Visit first(visit.group, visit.name, visit.open);
    for (int opening = 1; opening <= kOpenings; ++opening) {
      qtui_test::visit_window(
          desktop(), app(), *main, first, [this](forms::Control& c) { click(widget(c)); },
          [&](forms::Form& form, const std::string& where, const qtui_test::Window_Visit&) {
            EXPECT_TRUE(form.start_maximized) << where;
            expect_maximised(form, where + ", opening " + std::to_string(opening));
          });
    }
  }
  EXPECT_EQ(windows, 5);
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
