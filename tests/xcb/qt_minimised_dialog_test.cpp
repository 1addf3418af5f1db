// A dialog is never minimised alone. Whatever the window manager does by
// itself (openbox takes a dialog's owner along, icewm and metacity do not),
// a window shown modally, a message box or the file dialog that the window
// manager minimises takes the windows below it along, down to the main
// window (or the start window); when one of them comes back, by a task bar,
// Alt+Tab or a pager, the dialog comes back above it and takes the keyboard.
// Otherwise the main window would stay on the screen refusing every click
// and key, behind a dialog that the window manager may list nowhere.
//
// The window manager is asked as its frame's button, a task bar or a pager
// asks it: the ICCCM's WM_CHANGE_STATE to minimise, _NET_ACTIVE_WINDOW or a
// map to bring back. This file runs under openbox and again under icewm.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "app/form_open.h"
#include "entry/form_units.h"
#include "entry/new_distform.h"
#include "file_dialog_step.h"
#include "help/form_info.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

QString id_of(const QWidget& w) { return QString::number(static_cast<std::uint32_t>(w.winId())); }

// How the user brings the program back after its dialog was minimised.
enum class Return { ActivateOwner, MapOwner, ActivateDialog };

std::string said(Return way) {
  switch (way) {
    case Return::ActivateOwner: return "the window below activated";
    case Return::MapOwner: return "the window below mapped";
    case Return::ActivateDialog: return "the dialog activated";
  }
  return "?";
}

class MinimisedDialogTest : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(x.active(*window(*main)));
  }

  // The window manager minimises `dialog` as its frame's button asks: every
  // window below it goes too. Whether each was maximised is kept for its return.
  void minimise(const QWidget& dialog, const std::vector<const QWidget*>& below, const std::string& where) {
    maximised_.clear();
    maximised_.push_back(x.wm_maximized(dialog));
    for (const QWidget* w : below) maximised_.push_back(x.wm_maximized(*w));
    ASSERT_TRUE(x.ask_wm({QStringLiteral("windowminimize"), id_of(dialog)})) << where;
    ASSERT_TRUE(x_desktop::eventually(
        [&] {
          return x.wm_minimized(dialog) &&
                 std::all_of(below.begin(), below.end(), [&](const QWidget* w) { return x.wm_minimized(*w); });
        },
        where + ": the dialog and the windows below it are minimised together"))
        << minimised_or_not(dialog, below);
  }

  // Brings the program back as `way` says (the lowest window below stands
  // for the one a task bar or Alt+Tab shows): everything comes back as it
  // was, maximised or not, the dialog above the rest and with the keyboard.
  void bring_back(Return way, const QWidget& dialog, const std::vector<const QWidget*>& below,
                  const std::string& where) {
    const QWidget& owner = *below.back();
    const QWidget& target = way == Return::ActivateDialog ? dialog : owner;
    ASSERT_TRUE(x.ask_wm({way == Return::MapOwner ? QStringLiteral("windowmap") : QStringLiteral("windowactivate"),
                          id_of(target)}))
        << where;
    ASSERT_TRUE(x_desktop::eventually(
        [&] {
          return !x.wm_minimized(dialog) &&
                 std::none_of(below.begin(), below.end(), [&](const QWidget* w) { return x.wm_minimized(*w); });
        },
        where + ": the dialog and the windows below it came back"))
        << minimised_or_not(dialog, below);
    ASSERT_TRUE(x.active(dialog)) << where;
    for (const QWidget* w : below)
      EXPECT_TRUE(x.above(dialog, *w)) << where << ": the dialog stands below " << x_desktop::describe(w);
    EXPECT_EQ(x.wm_maximized(dialog), maximised_.front()) << where << ": the dialog";
    for (std::size_t i = 0; i < below.size(); ++i)
      EXPECT_EQ(x.wm_maximized(*below[i]), maximised_[i + 1]) << where << ": " << x_desktop::describe(below[i]);
  }

  std::string minimised_or_not(const QWidget& dialog, const std::vector<const QWidget*>& below) {
    std::string out = "(minimised:";
    for (const QWidget* w : below) out += " " + x_desktop::describe(w) + (x.wm_minimized(*w) ? " yes," : " no,");
    return out + " the dialog " + (x.wm_minimized(dialog) ? "yes)" : "no)");
  }

  // The main window takes clicks and keys again: a click into its
  // description box and the typing reach the box.
  void main_window_takes_input() {
    const QWidget& shell = *window(*main);
    ASSERT_TRUE(x.active(shell));
    QWidget* box = widget(main->Text_Description);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(x.point_at(*box));
    ASSERT_TRUE(x.click(1));
    EXPECT_EQ(app().focused(), &main->Text_Description);
    const std::string before = main->Text_Description.text();
    ASSERT_TRUE(x.type(QStringLiteral("kal")));
    EXPECT_EQ(main->Text_Description.text(), before + "kal");
  }

  x_desktop::XServer x;
  std::vector<bool> maximised_;  // the dialog's and then each window's below it, before they went
};

// Coverage Factor (F5), then the dialog minimised: the main window goes with
// it. Brought back in each way, the dialog is above the main window and its
// box takes what is typed; once it is closed the main window takes input.
TEST_F(MinimisedDialogTest, CoverageFactorScreenTakesTheMainWindowAlong) {
  for (Return way : {Return::ActivateOwner, Return::MapOwner, Return::ActivateDialog}) {
    const std::string where = "the Coverage Factor screen, " + said(way);
    qtui_test::ModalScript script(desktop(), app());
    script.then([&](forms::Form& form) {
      auto& screen = static_cast<quandor::New_DistForm&>(form);
      const QWidget& dialog = *window(screen);
      const std::vector<const QWidget*> below{window(*main)};
      ASSERT_TRUE(x.active(dialog)) << where;
      {
        forms::Application::Dispatch guard(app());
        screen.Text_Result.set_text("");
        ASSERT_TRUE(app().set_focus(screen.Text_Result)) << where;
      }
      minimise(dialog, below, where);
      bring_back(way, dialog, below, where);
      // The program knows both windows as they show: the screen as it opened, the main window maximised.
      EXPECT_TRUE(screen.window_state() == forms::WindowState::Normal) << where;
      EXPECT_TRUE(main->window_state() == forms::WindowState::Maximized) << where;
      ASSERT_TRUE(x.type(QStringLiteral("2"))) << where;
      EXPECT_EQ(screen.Text_Result.text(), "2") << where;
      ASSERT_TRUE(x.point_at(*widget(screen.Command_Cancel))) << where;
      ASSERT_TRUE(x.click(1)) << where;
    });
    main->Menu_Screen_Coverage.raise_click();
    EXPECT_TRUE(script.finished()) << where << ": the screen did not open";
    EXPECT_EQ(app().find<quandor::New_DistForm>(), nullptr) << where << ": the screen is still open";
    main_window_takes_input();
  }
}

// A message box over the units screen takes both windows below it along;
// activating the main window brings all three back, the box on top with the
// keyboard: Return answers it, and the units screen has the keyboard again.
TEST_F(MinimisedDialogTest, MessageBoxTakesEveryWindowBelowItAlong) {
  desktop().test_hooks.message_box = nullptr;
  const std::string where = "a message box over the units screen";
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& units) {
    const QWidget& screen = *window(units);
    ASSERT_TRUE(x.active(screen));
    bool answered = false;
    desktop().test_hooks.message_box_shown = [&](QMessageBox& box) {
      QTimer::singleShot(0, &box, [&] {
        [&] {
          const std::vector<const QWidget*> below{&screen, window(*main)};
          ASSERT_TRUE(x.active(box)) << where;
          minimise(box, below, where);
          bring_back(Return::ActivateOwner, box, below, where);
          ASSERT_TRUE(x.key(QStringLiteral("Return"))) << where;
          answered = !box.isVisible();
        }();
        if (box.isVisible()) box.reject();  // a failed step leaves no box waiting
      });
    };
    desktop().message_box("Coverage Factor not found.", forms::MessageKind::Ok);
    desktop().test_hooks.message_box_shown = nullptr;
    EXPECT_TRUE(answered) << where << ": Return did not answer the box";
    EXPECT_TRUE(x.active(screen)) << where;
    app().unload(units);
  });
  main->Open_Units_Screen();
  EXPECT_TRUE(script.finished());
  main_window_takes_input();
}

// The file dialog takes the main window along; the main window mapped again
// brings it back, and its file name box takes what is typed.
TEST_F(MinimisedDialogTest, FileDialogTakesTheMainWindowAlong) {
  const std::string where = "the file dialog";
  EXPECT_TRUE(x_desktop::cancel_file_dialog_after(desktop(), [&](QFileDialog& dialog) {
    const std::vector<const QWidget*> below{window(*main)};
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(x.active(dialog)) << where;
    minimise(dialog, below, where);
    bring_back(Return::MapOwner, dialog, below, where);
    name->clear();
    ASSERT_TRUE(x.type(QStringLiteral("kal"))) << where;
    EXPECT_EQ(name->text(), QStringLiteral("kal")) << where;
  })) << "no file dialog, or it was not cancelled";
  main_window_takes_input();
}

// Before the main window opens, the start window is the one below: the About
// window takes it along and comes back with it.
TEST_F(MinimisedDialogTest, AboutWindowTakesTheStartWindowAlong) {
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
    const std::vector<const QWidget*> below{&start_window};
    ASSERT_TRUE(x.active(dialog)) << where;
    minimise(dialog, below, where);
    bring_back(Return::ActivateOwner, dialog, below, where);
    app().unload(info);
  });
  open->Command_About.raise_click();
  EXPECT_TRUE(script.finished());
  EXPECT_TRUE(x.active(start_window));
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
