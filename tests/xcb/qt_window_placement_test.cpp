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

using x_desktop::settle;

std::string rect_text(const QRect& r) {
  std::ostringstream out;
  out << r.width() << "x" << r.height() << " at (" << r.x() << "," << r.y() << ")";
  return out.str();
}

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// Whether the window manager has framed a window (one without a title bar gets no frame).
bool framed(const QWidget& w) {
  return w.windowFlags().testFlag(Qt::FramelessWindowHint) || !w.windowFlags().testFlag(Qt::WindowTitleHint) ||
         w.frameGeometry() != w.geometry();
}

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
    ASSERT_TRUE(x_desktop::wait_until([&] { return main_window_->isMaximized() && framed(*main_window_); }));
    settle(300);
  }

  // The window, framed and settled, lies wholly on the available area; the
  // model reads the place it has.
  void expect_on_screen(forms::Form& form, const std::string& where) {
    qtui::FormWindow* w = window(form);
    ASSERT_NE(w, nullptr) << where;
    EXPECT_TRUE(x_desktop::wait_until([&] { return framed(*w); })) << where << " was not framed";
    settle(200);
    const QRect frame = w->frameGeometry();
    EXPECT_TRUE(available().contains(frame))
        << where << ": its frame " << rect_text(frame) << " leaves the screen's available area " << rect_text(available());
    if (!w->isMaximized()) {
      EXPECT_EQ(QRect(form.left() / 15, form.top() / 15, form.width() / 15, form.height() / 15), frame) << where;
    }
  }

  void expect_restored_on_screen(const std::string& how) {
    ASSERT_TRUE(x_desktop::wait_until([&] { return !main_window_->isMaximized(); })) << how << ": not restored";
    // The window manager places the restored window; the program then brings it onto the screen.
    settle(500);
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
};

TEST_F(PlacementTest, MainWindowRestoredFromItsTitleBar) {
  // A double click on the title bar, as on its restore button, asks the window manager.
  const QRect frame = main_window_->frameGeometry();
  const QRect inner = main_window_->geometry();
  ASSERT_GT(inner.top(), frame.top()) << "no title bar";
  const QPoint title(frame.center().x(), (frame.top() + inner.top()) / 2);
  ASSERT_TRUE(x_desktop::xdotool({"mousemove", "--sync", QString::number(title.x()), QString::number(title.y())}));
  ASSERT_TRUE(x_desktop::xdotool({"click", "--repeat", "2", "--delay", "80", "1"}));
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
  settle(100);
  app().hide(placed);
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
