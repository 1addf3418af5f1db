// On a real X desktop (Xvfb under openbox) every window shown modally, every
// message box and the file dialog is a dialog of the window that opened it:
// it tells the window manager its owner (WM_TRANSIENT_FOR) and its type
// before it shows, asks by the standard hints for the window buttons its
// form has, and goes and comes back with its owner when either is
// minimised, so the owner is never left waiting behind a dialog nobody can
// see. The main window and the data-files screen keep their minimise and
// maximise buttons, the start window has neither, and a window that opens
// maximised is maximised as a dialog too.
//
// Openbox keeps minimise for every window it frames and maximise for every
// sizable one, whatever the hints ask (it lets no hint take a button away):
// what it allows is checked where the hints can change it.
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <sstream>

#include "every_window.h"
#include "file_dialog_step.h"
#include "files/form_files.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

// The window buttons a window asks the window manager for, read from the
// hints Qt sets from its window flags (_MOTIF_WM_HINTS: flags, functions,
// decorations). A window without the hints, or one that asks for all, gets every button.
struct AskedButtons {
  bool minimise = true;
  bool maximise = true;
};

AskedButtons asked_buttons(x_desktop::XServer& x, const QWidget& top) {
  constexpr std::uint32_t kFunctions = 1, kDecorations = 2;
  constexpr std::uint32_t kFunctionAll = 1, kFunctionMinimise = 8, kFunctionMaximise = 16;
  constexpr std::uint32_t kDecorAll = 1, kDecorMinimise = 32, kDecorMaximise = 64;
  const std::vector<std::uint32_t> hints = x.property_of(top, "_MOTIF_WM_HINTS");
  AskedButtons asked;
  if (hints.size() < 3) return asked;
  if ((hints[0] & kFunctions) && !(hints[1] & kFunctionAll)) {
    asked.minimise = asked.minimise && (hints[1] & kFunctionMinimise);
    asked.maximise = asked.maximise && (hints[1] & kFunctionMaximise);
  }
  if ((hints[0] & kDecorations) && !(hints[2] & kDecorAll)) {
    asked.minimise = asked.minimise && (hints[2] & kDecorMinimise);
    asked.maximise = asked.maximise && (hints[2] & kDecorMaximise);
  }
  return asked;
}

std::uint32_t id_of(const QWidget& w) { return static_cast<std::uint32_t>(w.winId()); }

class DialogOwnerTest : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(x.active(*window(*main)));
  }

  // The window is framed, names `owner` as its owner and is of the dialog type.
  void expect_dialog_of(const QWidget& dialog, const QWidget& owner, const std::string& where) {
    ASSERT_TRUE(x.placed(dialog)) << where;
    EXPECT_EQ(x_desktop::hex(x.transient_for(dialog)), x_desktop::hex(id_of(owner)))
        << where << " is no dialog of " << x_desktop::describe(&owner);
    EXPECT_TRUE(x.first_type_is(dialog, "_NET_WM_WINDOW_TYPE_DIALOG")) << where << " is not of the dialog type";
  }

  // A window that keeps both buttons asks for them, and openbox grants them.
  void expect_both_buttons(const QWidget& top, const std::string& where) {
    const AskedButtons asked = asked_buttons(x, top);
    EXPECT_TRUE(asked.minimise) << where << " asks for no minimise button";
    EXPECT_TRUE(asked.maximise) << where << " asks for no maximise button";
    EXPECT_TRUE(x.lists(top, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MINIMIZE")) << where;
    EXPECT_TRUE(x.lists(top, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_HORZ")) << where;
  }

  void expect_no_buttons_asked(const QWidget& top, const std::string& where) {
    const AskedButtons asked = asked_buttons(x, top);
    EXPECT_FALSE(asked.minimise) << where << " asks for a minimise button";
    EXPECT_FALSE(asked.maximise) << where << " asks for a maximise button";
  }

  // Minimises `target` (the dialog or its owner) as the window manager's own
  // button does; both go. Then the owner is brought back as a taskbar or
  // Alt+Tab brings it; the dialog comes back with it, above it.
  void minimise_and_restore(const QWidget& target, const QWidget& dialog, const QWidget& owner,
                            const std::string& where) {
    ASSERT_TRUE(x.ask_wm({QStringLiteral("windowminimize"), QString::number(id_of(target))})) << where;
    EXPECT_TRUE(x_desktop::eventually([&] { return x.wm_minimized(dialog) && x.wm_minimized(owner); },
                                      where + ": the dialog and its owner are minimised together"))
        << "(the dialog " << (x.wm_minimized(dialog) ? "is" : "is not") << " minimised, its owner "
        << (x.wm_minimized(owner) ? "is" : "is not") << ")";
    ASSERT_TRUE(x.ask_wm({QStringLiteral("windowactivate"), QString::number(id_of(owner))})) << where;
    EXPECT_TRUE(x_desktop::eventually([&] { return !x.wm_minimized(dialog) && !x.wm_minimized(owner); },
                                      where + ": the owner came back with its dialog"));
    // Back where it was, above its owner, and it has the keyboard.
    ASSERT_TRUE(x.active(dialog)) << where;
    EXPECT_TRUE(x.above(dialog, owner)) << where << ": the dialog stands below its owner";
  }

  x_desktop::XServer x;
};

TEST_F(DialogOwnerTest, EveryWindowIsADialogOfTheMainWindowWithItsOwnButtons) {
  const qtui::FormWindow& shell = *window(*main);
  EXPECT_EQ(x.transient_for(shell), 0u);
  EXPECT_TRUE(x.first_type_is(shell, "_NET_WM_WINDOW_TYPE_NORMAL"));
  expect_both_buttons(shell, "New_MainForm");
  for (const qtui_test::Window_Visit& visit : qtui_test::every_window_over_main()) {
    qtui_test::Window_Visit first(visit.group, visit.name, visit.open);  // its frame does not change with the mode
    qtui_test::visit_window(
        desktop(), app(), *main, first, [this](forms::Control& c) { click(widget(c)); },
        [this](forms::Form& form, const std::string& where, const qtui_test::Window_Visit&) {
          qtui::FormWindow* w = window(form);
          ASSERT_NE(w, nullptr) << where;
          expect_dialog_of(*w, *window(*main), where);
          EXPECT_TRUE(x.above(*w, *window(*main))) << where << " stands below the main window";
          // Only the main window and the data-files screen have minimise and maximise buttons.
          if (form.name() == "Form_files") expect_both_buttons(*w, where);
          else expect_no_buttons_asked(*w, where);
          // A dialog that opens maximised is maximised all the same, and a
          // sizable one stays sizable.
          EXPECT_EQ(x.lists(*w, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE"),
                    form.border_style == forms::BorderStyle::Sizable)
              << where;
          EXPECT_EQ(x.wm_maximized(*w), form.start_maximized) << where;
          EXPECT_EQ(form.window_state() == forms::WindowState::Maximized, form.start_maximized) << where;
        });
  }
}

TEST_F(DialogOwnerTest, StartWindowHasNoButtonsAndOwnsItsHelpViewer) {
  program_.reset();
  start(true);
  auto* open = app().find<quandor::Form_Open>();
  ASSERT_NE(open, nullptr);
  const qtui::FormWindow& start_window = *window(*open);
  ASSERT_TRUE(x.active(start_window));
  EXPECT_TRUE(x.first_type_is(start_window, "_NET_WM_WINDOW_TYPE_NORMAL"));
  expect_no_buttons_asked(start_window, "Form_Open");
  // Its fixed border: the window manager lets nobody resize or maximise it.
  EXPECT_FALSE(x.lists(start_window, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_RESIZE"));
  EXPECT_FALSE(x.lists(start_window, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_HORZ"));
  EXPECT_FALSE(x.lists(start_window, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MAXIMIZE_VERT"));

  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& info) {
    expect_dialog_of(*window(info), start_window, "Form_Info over Form_Open");
    app().unload(info);
  });
  open->Command_About.raise_click();
  EXPECT_TRUE(script.finished());
}

// A window opened from a dialog is a dialog of that dialog; one opened by a
// dialog that steps aside for it (the data-files screen hides itself for the
// summary-file viewer) is a dialog of the window that still shows below.
TEST_F(DialogOwnerTest, WindowOpenedFromADialogBelongsToTheWindowThatShowsBelowIt) {
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& files = static_cast<quandor::Form_files&>(form);
    script.then([&](forms::Form& help) {
      expect_dialog_of(*window(help), *window(files), "Form_Help over Form_files");
      app().unload(help);
    });
    files.Image_Help2.raise_click();
    script.then([&](forms::Form& viewer) {
      EXPECT_FALSE(window(files)->isVisible());
      expect_dialog_of(*window(viewer), *window(*main), "Form_Summary opened by the data-files screen");
      app().unload(viewer);
    });
    {
      forms::Application::Dispatch guard(app());
      files.Option_Open_Summary.set_value(true);
    }
    files.Command_Open.raise_click();
  });
  main->Image_Files.raise_click();
  EXPECT_EQ(script.opened(), (std::vector<std::string>{"Form_files", "Form_Help", "Form_Summary"}));
}

// A message box or the file dialog belongs to the window on top that shows:
// not to one that has just hidden itself.
TEST_F(DialogOwnerTest, MessageBoxesAndTheFileDialogBelongToTheWindowOnTop) {
  desktop().test_hooks.message_box = nullptr;
  desktop().test_hooks.file_dialog = nullptr;
  std::string where;
  const QWidget* owner = nullptr;
  desktop().test_hooks.message_box_shown = [&](QMessageBox& box) {
    QTimer::singleShot(0, &box, [&] {
      expect_dialog_of(box, *owner, where);
      box.accept();
    });
  };
  auto message = [&](const std::string& place, const QWidget* below) {
    where = "a message " + place;
    owner = below;
    desktop().message_box("Coverage Factor not found.", forms::MessageKind::Ok);
  };
  auto file_dialog = [&](const std::string& place, const QWidget* below) {
    EXPECT_TRUE(x_desktop::cancel_file_dialog_after(
        desktop(), [&](QFileDialog& dialog) { expect_dialog_of(dialog, *below, "the file dialog " + place); }))
        << "no file dialog " << place << ", or it was not cancelled";
  };

  message("over the main window", window(*main));
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& units) {
    message("over Form_Units", window(units));
    file_dialog("over Form_Units", window(units));
    app().hide(units);
    message("after Form_Units hid itself", window(*main));
    app().unload(units);
  });
  main->Open_Units_Screen();
  EXPECT_TRUE(script.finished());
  desktop().test_hooks.message_box_shown = nullptr;
}

// Reports > Plots, then minimise: the chart window goes with the main window
// and comes back with it, still maximised, above it; and so when the main
// window is the one minimised. The data-files screen keeps its own minimise
// button, and its owner goes and comes back with it the same way.
TEST_F(DialogOwnerTest, MinimisedDialogGoesAndComesBackWithItsOwner) {
  struct Opener {
    std::string name;
    std::function<void()> open;
  };
  const std::vector<Opener> openers = {
      {"the chart window", [this] { main->Menu_Reports_Plot.raise_click(); }},
      {"the data-files screen", [this] { main->Menu_Data_Files.raise_click(); }},
  };
  for (const Opener& opener : openers) {
    const std::string& name = opener.name;
    qtui_test::ModalScript script(desktop(), app());
    script.then([&](forms::Form& form) {
      const QWidget& dialog = *window(form);
      const QWidget& owner = *window(*main);
      const forms::WindowState shown_state =
          form.start_maximized ? forms::WindowState::Maximized : forms::WindowState::Normal;
      ASSERT_TRUE(x.active(dialog)) << name;
      minimise_and_restore(dialog, dialog, owner, name + " minimised");
      EXPECT_EQ(x.wm_maximized(dialog), form.start_maximized) << name;
      EXPECT_EQ(form.window_state(), shown_state) << name;
      minimise_and_restore(owner, dialog, owner, "the main window minimised under " + name);
      EXPECT_EQ(x.wm_maximized(dialog), form.start_maximized) << name;
      EXPECT_EQ(form.window_state(), shown_state) << name;
      app().unload(form);
    });
    opener.open();
    EXPECT_TRUE(script.finished()) << name << " did not open";
  }
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
