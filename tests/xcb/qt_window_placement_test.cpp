// Where the windows stand on a real X server under a window manager: every
// window of the program opens wholly on the screen's available area, its
// frame included; the maximised main window, restored from its title bar or
// by the program, lies wholly on it too; and a window that the program would
// put partly off the screen, or that is larger than the screen, is brought
// onto it. The test runs at 1024 x 768 and at 800 x 600 (tests/CMakeLists.txt).
#include <QScreen>
#include <sstream>

#include "every_window.h"
#include "forms/forms.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

std::string rect_text(const QRect& r) {
  std::ostringstream out;
  out << r.width() << "x" << r.height() << " at (" << r.x() << "," << r.y() << ")";
  return out.str();
}

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A sizable window whose place and size a test gives.
class PlacedWindow : public forms::Form {
 public:
  explicit PlacedWindow(forms::Application& app) : forms::Form(app, "PlacedWindow"), Text1(*this, "Text1") {
    set_caption("Placed");
    Text1.move(120, 120, 2000, 300);
  }
  void Form_Resize() override { ++resizes; }
  forms::TextBox Text1;
  int resizes = 0;
};

class PlacementTest : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    main_window_ = window(*main);
    ASSERT_TRUE(main_window_->isMaximized());
    ASSERT_TRUE(x.active(*main_window_));
  }

  // Where the model says the window stands, in pixels.
  static QRect model_place(const forms::Form& form) {
    return QRect(form.left() / 15, form.top() / 15, form.width() / 15, form.height() / 15);
  }

  // The window, once the window manager has framed it and the program has
  // seen its frame, lies wholly on the available area; the model reads the
  // place it has.
  void expect_on_screen(forms::Form& form, const std::string& where) {
    qtui::FormWindow* w = window(form);
    ASSERT_NE(w, nullptr) << where;
    ASSERT_TRUE(x.placed(*w)) << where;
    // The program moves a window onto the screen once it knows its frame; a
    // window that never gets there is described by the checks below.
    (void)x_desktop::eventually(
        [&] {
          const QRect frame = w->frameGeometry();
          return available().contains(frame) && (w->isMaximized() || model_place(form) == frame);
        },
        where + " stands on the screen where its model says");
    const QRect frame = w->frameGeometry();
    EXPECT_TRUE(available().contains(frame))
        << where << ": its frame " << rect_text(frame) << " leaves the screen's available area " << rect_text(available());
    if (!w->isMaximized()) {
      EXPECT_EQ(model_place(form), frame) << where;
    }
  }

  void expect_restored_on_screen(const std::string& how) {
    ASSERT_TRUE(x_desktop::eventually([&] { return !main_window_->isMaximized(); }, "the main window restored " + how));
    // The window manager places the restored window (expect_on_screen waits
    // for it); the program then brings it onto the screen.
    EXPECT_EQ(main->window_state(), forms::WindowState::Normal) << how;
    expect_on_screen(*main, "New_MainForm restored " + how);
    // What the restored window shows is laid out for its new size.
    const QRect client = window(*main)->canvas()->geometry();
    auto* grid = widget(main->Grid_Results);
    ASSERT_NE(grid, nullptr);
    EXPECT_LE(grid->mapTo(window(*main)->canvas(), QPoint(grid->width(), grid->height())).x(), client.width() + 1)
        << how;
  }

  qtui::FormWindow* main_window_ = nullptr;
  x_desktop::XServer x;
};

TEST_F(PlacementTest, MainWindowRestoredFromItsTitleBar) {
  // A double click on the title bar, as on its restore button, asks the window manager.
  const QRect frame = main_window_->frameGeometry();
  const QRect inner = main_window_->geometry();
  ASSERT_GT(inner.top(), frame.top()) << "no title bar";
  const QPoint title(frame.center().x(), (frame.top() + inner.top()) / 2);
  ASSERT_TRUE(x.input({"mousemove", QString::number(title.x()), QString::number(title.y())}));
  ASSERT_TRUE(x.input({"click", "--repeat", "2", "--delay", "80", "1"}));
  expect_restored_on_screen("from its title bar");
}

TEST_F(PlacementTest, MainWindowRestoredByTheProgram) {
  main_window_->showNormal();
  expect_restored_on_screen("by the program");
}

TEST_F(PlacementTest, StartAndMainWindow) {
  expect_on_screen(*main, "New_MainForm");
  program_.reset();
  start(true);
  expect_on_screen(*app().find<quandor::Form_Open>(), "Form_Open");
}

TEST_F(PlacementTest, EveryWindowOverTheMainWindow) {
  for (const qtui_test::Window_Visit& visit : qtui_test::every_window_over_main()) {
    qtui_test::Window_Visit first(visit.group, visit.name, visit.open);  // placement does not change with the mode
    qtui_test::visit_window(desktop(), app(), *main, first, [this](forms::Control& c) { click(widget(c)); },
                            [this](forms::Form& form, const std::string& where, const qtui_test::Window_Visit&) {
                              expect_on_screen(form, where);
                            });
  }
}

// The program puts a window where its model says; the window manager's frame
// and the screen decide where that can be.
TEST_F(PlacementTest, WindowPutPartlyOffTheScreenComesOnIt) {
  auto& placed = app().load<PlacedWindow>();
  const int screen_w = available().width() * 15, screen_h = available().height() * 15;
  placed.move(-1500, screen_h - 1500, 4500, 3000);
  app().show(placed);
  expect_on_screen(placed, "a window put left of and below the screen");
  EXPECT_EQ(placed.scale_width(), 4500 - placed.frame_width()) << "its size stays";
  placed.move(screen_w - 1000, -600, 4500, 3000);
  ASSERT_TRUE(x.events_handled());
  app().hide(placed);
  // Shown again only once the window manager has let go of it, so that its
  // frame is the new one.
  ASSERT_TRUE(x_desktop::eventually([&] { return !x.framed_by_wm(*window(placed)); },
                                    "the window manager let go of the hidden window"));
  app().show(placed);
  expect_on_screen(placed, "a window put right of and above the screen");
  app().unload(placed);
}

TEST_F(PlacementTest, WindowLargerThanTheScreenIsMadeToFit) {
  auto& placed = app().load<PlacedWindow>();
  placed.move(0, 0, (available().width() + 200) * 15, (available().height() + 200) * 15);
  app().show(placed);
  expect_on_screen(placed, "a window larger than the screen");
  // The model reads the size it got, and its Resize lays the controls out for it (after the first show's).
  EXPECT_EQ(placed.scale_width(), window(placed)->width() * 15);
  EXPECT_GE(placed.resizes, 2);
  app().unload(placed);
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
