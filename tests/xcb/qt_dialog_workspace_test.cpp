// A dialog and the windows below it stay on one workspace. A window manager
// may move a dialog to another workspace without its owner (icewm does), and
// the owner would stay behind refusing every click and key, its dialog out of
// sight. So when the user moves one window of such a chain to another
// workspace (from its window menu, a pager or a task bar, which ask the
// window manager by _NET_WM_DESKTOP), the others follow it there; moved back,
// all come back, and the dialog takes the keyboard. Moved away and minimised,
// the chain comes back whole from whichever window is activated: no dialog
// stands alone above its minimised owner. This file runs under openbox,
// icewm and metacity, each with its own settings.
#include <QMessageBox>
#include <QTimer>

#include "app/form_open.h"
#include "entry/new_distform.h"
#include "help/form_info.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

QString id_of(const QWidget& w) { return QString::number(static_cast<std::uint32_t>(w.winId())); }

class DialogWorkspaceTest : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(x.active(*window(*main)));
  }

  // The user moves `moved` to `workspace`: every window of the chain ends there.
  void move(const QWidget& moved, std::uint32_t workspace, const std::vector<const QWidget*>& chain,
            const std::string& where) {
    ASSERT_TRUE(x.ask_wm({QStringLiteral("set_desktop_for_window"), id_of(moved), QString::number(workspace)}))
        << where;
    const auto all_there = [&] {
      return std::all_of(chain.begin(), chain.end(), [&](const QWidget* w) { return x.workspace_of(*w) == workspace; });
    };
    EXPECT_TRUE(x_desktop::eventually(all_there, where + ": every window of the chain on workspace " +
                                                     std::to_string(workspace)))
        << workspaces(chain);
    for (const QWidget* w : chain) EXPECT_FALSE(w->isMinimized()) << where << ": " << x_desktop::describe(w);
  }

  // To workspace 1 and back: the chain comes back with the keyboard in the dialog (the last of the chain).
  void move_away_and_back(const QWidget& moved, const std::vector<const QWidget*>& chain, const std::string& where) {
    move(moved, 1, chain, where + ", moved to workspace 1");
    move(moved, 0, chain, where + ", moved back");
    ASSERT_TRUE(x.active(*chain.back())) << where << ": the chain came back without the keyboard in its top window";
  }

  std::string workspaces(const std::vector<const QWidget*>& chain) {
    std::string out = "(workspaces:";
    for (const QWidget* w : chain) out += " " + x_desktop::describe(w) + " " + std::to_string(x.workspace_of(*w)) + ",";
    return out + ")";
  }

  x_desktop::XServer x;
};

// The Coverage Factor screen over the main window, either of them moved; the
// screen's box still takes what is typed, and once the screen is closed the
// main window takes input.
TEST_F(DialogWorkspaceTest, TheCoverageFactorScreenAndTheMainWindowMoveTogether) {
  for (bool move_the_dialog : {true, false}) {
    const std::string where =
        std::string("the Coverage Factor screen, ") + (move_the_dialog ? "itself" : "the main window") + " moved";
    qtui_test::ModalScript script(desktop(), app());
    script.then([&](forms::Form& form) {
      auto& screen = static_cast<quandor::New_DistForm&>(form);
      const QWidget& dialog = *window(screen);
      ASSERT_TRUE(x.active(dialog)) << where;
      {
        forms::Application::Dispatch guard(app());
        screen.Text_Result.set_text("");
        ASSERT_TRUE(app().set_focus(screen.Text_Result)) << where;
      }
      move_away_and_back(move_the_dialog ? dialog : *window(*main), {window(*main), &dialog}, where);
      ASSERT_TRUE(x.type(QStringLiteral("2"))) << where;
      EXPECT_EQ(screen.Text_Result.text(), "2") << where;
      app().unload(screen);
    });
    main->Menu_Screen_Coverage.raise_click();
    EXPECT_TRUE(script.finished()) << where << ": the screen did not open";
    ASSERT_TRUE(x.active(*window(*main))) << where;
    ASSERT_TRUE(x.point_at(*widget(main->Text_Description))) << where;
    ASSERT_TRUE(x.click(1)) << where;
    EXPECT_EQ(app().focused(), &main->Text_Description) << where;
  }
}

// The About window over the start window, moved: the start window follows it.
TEST_F(DialogWorkspaceTest, TheAboutWindowTakesTheStartWindowAlong) {
  program_.reset();
  start(true);
  auto* open = app().find<quandor::Form_Open>();
  ASSERT_NE(open, nullptr);
  const QWidget& start_window = *window(*open);
  ASSERT_TRUE(x.active(start_window));
  const std::string where = "the About window over the start window";
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& info) {
    const QWidget& dialog = *window(info);
    ASSERT_TRUE(x.active(dialog)) << where;
    move_away_and_back(dialog, {&start_window, &dialog}, where);
    app().unload(info);
  });
  open->Command_About.raise_click();
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(x.active(start_window));
}

// "Exit Quandor ?" asked by a task list's Close of the minimised main window
// (it brings the main window back), then moved to workspace 1 (the main
// window follows) and minimised there (the main window goes too; icewm
// minimises no dialog). The user activates either window, as a task bar or
// Alt+Tab does: both come back, the question above the main window with the
// keyboard. Escape answers No, and the main window stays.
TEST_F(DialogWorkspaceTest, TheQuestionMovedAwayAndMinimisedComesBackWithTheMainWindow) {
  desktop().test_hooks.message_box = nullptr;
  QWidget& shell = *window(*main);
  for (bool activate_the_question : {false, true}) {
    const std::string where =
        std::string("the question moved away and minimised, then ") + (activate_the_question ? "it" : "the main window") +
        " activated";
    ASSERT_TRUE(x.ask_wm({QStringLiteral("windowminimize"), id_of(shell)})) << where;
    ASSERT_TRUE(x_desktop::eventually([&] { return x.wm_minimized(shell); }, where + ": the main window went"));
    ASSERT_TRUE(x.settled(shell)) << where;
    bool asked = false;
    desktop().test_hooks.message_box_shown = [&](QMessageBox& box) {
      QTimer::singleShot(0, &box, [&] {
        [&] {
          asked = true;
          ASSERT_TRUE(x.active(box)) << where;
          move(box, 1, {&shell, &box}, where);
          ASSERT_TRUE(x.ask_wm({QStringLiteral("windowminimize"), id_of(box)})) << where;
          ASSERT_TRUE(x.settled(box)) << where;
          ASSERT_TRUE(x.settled(shell)) << where;
          EXPECT_FALSE(x.viewable(box) && x.wm_minimized(shell)) << where << ": the question stands alone";
          const QWidget& activated = activate_the_question ? static_cast<const QWidget&>(box) : shell;
          ASSERT_TRUE(x.ask_wm({QStringLiteral("windowactivate"), id_of(activated)})) << where;
          ASSERT_TRUE(x_desktop::eventually([&] { return x.viewable(box) && x.viewable(shell); },
                                            where + ": both windows came back"))
              << "the main window " << (x.wm_minimized(shell) ? "minimised" : "not minimised") << ", "
              << workspaces({&shell, &box});
          ASSERT_TRUE(x.active(box)) << where;
          EXPECT_TRUE(x.above(box, shell)) << where;
          EXPECT_TRUE(x.key(QStringLiteral("Escape"))) << where;
        }();
        if (box.isVisible()) box.reject();
      });
    };
    ASSERT_TRUE(x.ask_close(shell)) << where;
    desktop().test_hooks.message_box_shown = nullptr;
    EXPECT_TRUE(asked) << where << ": no question";
    ASSERT_NE(app().find<quandor::New_MainForm>(), nullptr) << where << ": the program ended";
    // Back to the first workspace for the next road.
    ASSERT_TRUE(x.ask_wm({QStringLiteral("set_desktop"), QStringLiteral("0")})) << where;
    move(shell, 0, {&shell}, where + ", moved home");
    ASSERT_TRUE(x.ask_wm({QStringLiteral("windowactivate"), id_of(shell)})) << where;
    ASSERT_TRUE(x.active(shell)) << where;
  }
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
