// No window is left blocked behind a dialog that the user cannot see, and no
// dialog stands alone above a minimised owner. Whatever the window manager
// does by itself (openbox takes a dialog's owner along, icewm and metacity do
// not), any window of a chain of modal windows (a window shown modally, a
// message box or the file dialog, and the windows below it down to the main
// window or the start window) that the window manager minimises takes the
// whole chain along, and when one of them comes back, by a task bar, Alt+Tab
// or a pager, the dialog comes back above it and takes the keyboard. A window
// below that the window manager will not minimise (the program's dialogs have
// no minimise action, and icewm and metacity with their own settings keep to
// that) goes along with the lowest window; where that one will not go either
// (the start window has no minimise action), the dialog comes back at once.
// Where the window manager refuses without a word, a click, a key, a close
// request or an activation on the window left on the screen brings the dialog
// back. Otherwise a window would stay on the screen refusing every click and
// key, behind a dialog that the window manager may list nowhere. What the
// window manager takes off the screen whole, the main window with the modal
// windows above it, stays off until the task bar brings it back whole; and a
// modal window that opens while the windows below it are minimised brings
// them back with it.
//
// The window manager is asked as its frame's button, a task bar or a pager
// asks it: the ICCCM's WM_CHANGE_STATE to minimise (or a click on icewm's own
// task bar, which minimises what that request may not), _NET_ACTIVE_WINDOW
// or a map to bring back. This file runs under openbox, icewm and metacity, each
// with its own settings; what each does with each window is in the tables.
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <set>

#include "app/form_open.h"
#include "entry/form_units.h"
#include "entry/new_distform.h"
#include "file_dialog_step.h"
#include "help/form_info.h"
#include "tools/form_percent.h"
#include "tools/form_remarks.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

QString id_of(const QWidget& w) { return QString::number(static_cast<std::uint32_t>(w.winId())); }

// What becomes of a dialog that the window manager is asked to minimise.
enum class Outcome {
  Together,    // it goes, and every window below it with it
  BackAtOnce,  // it goes, a window below cannot, so it comes back at once
  Refused,     // the window manager does not minimise it (it has no minimise action)
  LeftBehind,  // it goes, and the window manager leaves a window below on the screen without a word
};

// The outcome under each window manager the tests run under.
struct ByWm {
  Outcome openbox, icewm, metacity;
};

// How the user brings the program back once its dialog is out of sight.
enum class Road { ActivateOwner, MapOwner, ActivateDialog, ClickOwner, KeyOnOwner, CloseOwner };

std::string said(Road road) {
  switch (road) {
    case Road::ActivateOwner: return "the window below activated";
    case Road::MapOwner: return "the window below mapped";
    case Road::ActivateDialog: return "the dialog activated";
    case Road::ClickOwner: return "a click on the window below";
    case Road::KeyOnOwner: return "a key on the window below";
    case Road::CloseOwner: return "the window below asked to close";
  }
  return "?";
}

// Which of the watched windows have been minimised in the program, at any time since the watch began.
class MinimisedSeen : public QObject {
 public:
  explicit MinimisedSeen(std::vector<const QWidget*> windows) : windows_(std::move(windows)) {
    qApp->installEventFilter(this);
  }
  ~MinimisedSeen() override { qApp->removeEventFilter(this); }
  bool seen(const QWidget& w) const { return seen_.count(&w) > 0; }

 private:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowStateChange && watched->isWidgetType()) {
      auto* w = static_cast<QWidget*>(watched);
      if (w->isMinimized() && std::find(windows_.begin(), windows_.end(), w) != windows_.end()) seen_.insert(w);
    }
    return false;
  }
  std::vector<const QWidget*> windows_;
  std::set<const QWidget*> seen_;
};

class MinimisedDialogTest : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(x.active(*window(*main)));
  }

  Outcome on_this_wm(const ByWm& outcomes) {
    const std::string name = x.wm_name();
    if (name.rfind("Openbox", 0) == 0) return outcomes.openbox;
    if (name.rfind("IceWM", 0) == 0) return outcomes.icewm;
    if (name.rfind("Metacity", 0) == 0) return outcomes.metacity;
    ADD_FAILURE() << "no outcome known for the window manager \"" << name << "\"";
    return outcomes.openbox;
  }

  // The window manager is asked to minimise `dialog`, as its frame's button
  // asks; the outcome is waited for. True when the dialog is then out of sight.
  bool minimise(const QWidget& dialog, const std::vector<const QWidget*>& below, Outcome outcome,
                const std::string& where) {
    maximised_.clear();
    maximised_.push_back(x.wm_maximized(dialog));
    for (const QWidget* w : below) maximised_.push_back(x.wm_maximized(*w));
    std::vector<const QWidget*> watched(below);
    watched.push_back(&dialog);
    const MinimisedSeen minimised(watched);
    EXPECT_TRUE(x.ask_wm({QStringLiteral("windowminimize"), id_of(dialog)})) << where;
    const auto all_minimised = [&] {
      return std::all_of(below.begin(), below.end(), [&](const QWidget* w) { return x.wm_minimized(*w); });
    };
    switch (outcome) {
      case Outcome::Together:
        EXPECT_TRUE(x_desktop::eventually([&] { return x.wm_minimized(dialog) && all_minimised(); },
                                          where + ": the dialog and the windows below it are minimised together"))
            << minimised_or_not(dialog, below);
        return true;
      case Outcome::LeftBehind:
        EXPECT_TRUE(x_desktop::eventually([&] { return x.wm_minimized(dialog) && dialog.isMinimized(); },
                                          where + ": the dialog is minimised"));
        // The window manager has dealt with the program's request for the window below once it answers a later one.
        EXPECT_TRUE(x.wm_focused(*below.back())) << where;
        EXPECT_FALSE(x.wm_minimized(*below.back())) << where << ": the window manager minimised the window below";
        return true;
      case Outcome::BackAtOnce:
        EXPECT_TRUE(x_desktop::eventually([&] { return minimised.seen(dialog); }, where + ": the dialog went"));
        break;
      case Outcome::Refused:
        break;
    }
    EXPECT_TRUE(x.active(dialog)) << where;
    EXPECT_FALSE(x.wm_minimized(dialog)) << where << ": the dialog stays minimised";
    EXPECT_EQ(minimised.seen(dialog), outcome == Outcome::BackAtOnce) << where << ": whether the dialog went";
    for (const QWidget* w : below) {
      EXPECT_FALSE(minimised.seen(*w)) << where << ": " << x_desktop::describe(w) << " went";
      EXPECT_TRUE(x.above(dialog, *w)) << where << ": the dialog stands below " << x_desktop::describe(w);
    }
    return false;
  }

  // Brings the program back as `road` says (the lowest window below stands
  // for the one a task bar or Alt+Tab shows): everything comes back as it
  // was, maximised or not, the dialog above the rest and with the keyboard.
  void bring_back(Road road, const QWidget& dialog, const std::vector<const QWidget*>& below,
                  const std::string& where) {
    const QWidget& owner = *below.back();
    switch (road) {
      case Road::ActivateOwner:
      case Road::ActivateDialog: {
        // The user turns to another program first when the window to activate has the focus already.
        std::unique_ptr<QProcess> other;
        if (x.wm_focused_now(owner)) {
          std::string why;
          other = x.turn_to_another_program(why);
          ASSERT_TRUE(other) << where << ": " << why;
        }
        ASSERT_TRUE(x.ask_wm({QStringLiteral("windowactivate"), id_of(road == Road::ActivateDialog ? dialog : owner)}))
            << where;
        if (other) {
          other->kill();
          other->waitForFinished();
        }
        break;
      }
      case Road::MapOwner:
        ASSERT_TRUE(x.ask_wm({QStringLiteral("windowmap"), id_of(owner)})) << where;
        break;
      case Road::ClickOwner: {
        // Where the dialog would stand does not matter: it is out of sight. No
        // key may mark the end of the move: it would reach the window first.
        const QPoint at = owner.mapToGlobal(QPoint(owner.width() / 4, owner.height() / 4));
        ASSERT_TRUE(x.ask_wm({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())})) << where;
        ASSERT_TRUE(x.click(1)) << where;
        break;
      }
      case Road::KeyOnOwner:
        ASSERT_TRUE(x.key(QStringLiteral("a"))) << where;
        break;
      case Road::CloseOwner:
        ASSERT_TRUE(x.ask_close(owner)) << where;
        break;
    }
    ASSERT_TRUE(x_desktop::eventually(
        [&] {
          return !x.wm_minimized(dialog) &&
                 std::none_of(below.begin(), below.end(), [&](const QWidget* w) { return x.wm_minimized(*w); });
        },
        where + ": the dialog and the windows below it came back"))
        << minimised_or_not(dialog, below);
    ASSERT_TRUE(x.active(dialog)) << where;
    for (const QWidget* w : below) {
      EXPECT_TRUE(w->isVisible()) << where << ": " << x_desktop::describe(w) << " closed";
      EXPECT_TRUE(x.above(dialog, *w)) << where << ": the dialog stands below " << x_desktop::describe(w);
    }
    EXPECT_EQ(x.wm_maximized(dialog), maximised_.front()) << where << ": the dialog";
    for (std::size_t i = 0; i < below.size(); ++i)
      EXPECT_EQ(x.wm_maximized(*below[i]), maximised_[i + 1]) << where << ": " << x_desktop::describe(below[i]);
  }

  // The dialog minimised with the outcome this window manager gives, and the program brought back by `road`.
  void minimise_and_bring_back(const QWidget& dialog, const std::vector<const QWidget*>& below, Outcome outcome,
                               Road road, const std::string& where) {
    if (minimise(dialog, below, outcome, where)) bring_back(road, dialog, below, where);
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

  // `depth` modal windows over the main window, as the user opens them:
  // Coverage Factor (F5); its OK with no result, whose message "No Computed
  // Result" stands above it; or its Remarks, the % and dB calculator from
  // there, and that one's Compute with no X, whose message stands on top.
  // `check` gets the chain, the top window first and the main window last;
  // then all close.
  void with_windows_over_main_window(int depth,
                                     const std::function<void(const std::vector<const QWidget*>&)>& check) {
    desktop().test_hooks.message_box = nullptr;
    std::vector<const QWidget*> chain{window(*main)};
    // The check runs on the window that makes the chain deep enough; below
    // that, each opens the next, and takes the keyboard again once that one
    // has closed, before it closes in turn, as the user closes one at a time.
    const auto on_top = [&](const QWidget& top, const std::function<void()>& open_next) {
      chain.insert(chain.begin(), &top);
      [&] {
        ASSERT_TRUE(x.active(top)) << depth << " deep";
        if (static_cast<int>(chain.size()) > depth) return check(chain);
        open_next();
        ASSERT_TRUE(x.active(top)) << depth << " deep: the window above closed";
      }();
      chain.erase(chain.begin());
    };
    bool message_shown = false;
    desktop().test_hooks.message_box_shown = [&](QMessageBox& box) {
      QTimer::singleShot(0, &box, [&] {
        if (std::exchange(message_shown, true)) ADD_FAILURE() << "a second message: " << box.text().toStdString();
        else on_top(box, [] {});
        if (box.isVisible()) box.reject();
      });
    };
    qtui_test::ModalScript script(desktop(), app());
    script.then([&](forms::Form& form) {
      auto& screen = static_cast<quandor::New_DistForm&>(form);
      on_top(*window(screen), [&] {
        if (depth > 2) return screen.Command_Remarks.raise_click();
        {
          forms::Application::Dispatch guard(app());
          screen.Text_Result.set_text("");
        }
        screen.Command_OK.raise_click();
      });
      app().unload(screen);
    });
    if (depth > 2) {
      script.then([&](forms::Form& remarks) {
        on_top(*window(remarks), [&] { static_cast<quandor::Form_Remarks&>(remarks).Command_percent.raise_click(); });
        app().unload(remarks);
      });
      script.then([&](forms::Form& form) {
        auto& calculator = static_cast<quandor::Form_percent&>(form);
        on_top(*window(calculator), [&] {
          {
            forms::Application::Dispatch guard(app());
            calculator.Text_X.set_text("");
          }
          calculator.Command2.raise_click();
        });
        app().unload(calculator);
      });
    }
    main->Menu_Screen_Coverage.raise_click();
    desktop().test_hooks.message_box_shown = nullptr;
    EXPECT_TRUE(script.finished()) << depth << " deep: not every window opened";
    EXPECT_EQ(message_shown, depth % 2 == 0) << depth << " deep";
  }

  // The main window's task-bar button brings back the chain (the top window
  // first, the main window last) whole: each window above the one below it,
  // the top one with the keyboard, each maximised or not as it was.
  void back_whole_from_task_bar(const std::vector<const QWidget*>& chain, const std::vector<bool>& maximised,
                                const std::string& where) {
    const QWidget& shell = *chain.back();
    ASSERT_TRUE(x.ask_wm({QStringLiteral("windowactivate"), id_of(shell)})) << where;
    ASSERT_TRUE(x_desktop::eventually(
        [&] { return std::all_of(chain.begin(), chain.end(), [&](const QWidget* w) { return x.viewable(*w); }); },
        where + ": the task bar brought every window back"))
        << minimised_or_not(*chain.front(), chain);
    ASSERT_TRUE(x.settled(shell)) << where;
    ASSERT_TRUE(x.active(*chain.front())) << where;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      EXPECT_EQ(x.wm_maximized(*chain[i]), maximised[i]) << where << ": " << x_desktop::describe(chain[i]);
      if (i + 1 < chain.size()) {
        EXPECT_TRUE(x.above(*chain[i], *chain[i + 1])) << where << ": " << x_desktop::describe(chain[i])
                                                       << " stands below " << x_desktop::describe(chain[i + 1]);
      }
    }
  }

  // Back at the start window, with its main window not yet opened.
  quandor::Form_Open& restart_at_start_window() {
    program_.reset();
    start(true);
    auto* open = app().find<quandor::Form_Open>();
    EXPECT_NE(open, nullptr);
    EXPECT_TRUE(x.active(*window(*open)));
    return *open;
  }

  x_desktop::XServer x;
  std::vector<bool> maximised_;  // the dialog's and then each window's below it, before they went
};

// Coverage Factor (F5), then the dialog minimised: icewm will not minimise a
// dialog without a minimise action; the others let it go and the main window
// with it. Brought back in each way, the dialog is above the main window and
// its box takes what is typed; once it is closed the main window takes input.
TEST_F(MinimisedDialogTest, CoverageFactorScreenTakesTheMainWindowAlong) {
  const Outcome outcome = on_this_wm({Outcome::Together, Outcome::Refused, Outcome::Together});
  for (Road road : {Road::ActivateOwner, Road::MapOwner, Road::ActivateDialog}) {
    const std::string where = "the Coverage Factor screen, " + said(road);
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
      minimise_and_bring_back(dialog, {window(*main)}, outcome, road, where);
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

// A message box over the units screen: openbox takes both windows below it
// along; metacity will not minimise the units screen, which goes along with
// the main window; icewm does not minimise the box. Each way the box ends on
// top with the keyboard: Return answers it, and the units screen has the
// keyboard again.
TEST_F(MinimisedDialogTest, MessageBoxTakesEveryWindowBelowItAlong) {
  const Outcome outcome = on_this_wm({Outcome::Together, Outcome::Refused, Outcome::Together});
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
          ASSERT_TRUE(x.active(box)) << where;
          minimise_and_bring_back(box, {&screen, window(*main)}, outcome, Road::ActivateOwner, where);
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

// The file dialog takes the main window along (icewm will not minimise it:
// it has no minimise action); the main window mapped again brings it back,
// and its file name box takes what is typed.
TEST_F(MinimisedDialogTest, FileDialogTakesTheMainWindowAlong) {
  const Outcome outcome = on_this_wm({Outcome::Together, Outcome::Refused, Outcome::Together});
  const std::string where = "the file dialog";
  EXPECT_TRUE(x_desktop::cancel_file_dialog_after(desktop(), [&](QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(x.active(dialog)) << where;
    minimise_and_bring_back(dialog, {window(*main)}, outcome, Road::MapOwner, where);
    name->clear();
    ASSERT_TRUE(x.type(QStringLiteral("kal"))) << where;
    EXPECT_EQ(name->text(), QStringLiteral("kal")) << where;
  })) << "no file dialog, or it was not cancelled";
  main_window_takes_input();
}

// Before the main window opens, the start window is the one below each help
// viewer that its buttons open. The viewer shows no caption, yet the task bar
// and the window lists name it by the program and its topic. The start window
// has no minimise action: openbox takes it along all the same, icewm and
// metacity will not, and the viewer comes back at once. Then the viewer closes
// by its OK, and the start window's banner opens the main window: the program goes on.
TEST_F(MinimisedDialogTest, EachHelpViewerOverTheStartWindowComesBack) {
  const Outcome outcome = on_this_wm({Outcome::Together, Outcome::BackAtOnce, Outcome::BackAtOnce});
  struct Viewer {
    const char* button;
    const char* name;
  };
  for (const Viewer& viewer : {Viewer{"Command_About", "Quandor - ABOUT"},
                               Viewer{"Command_Setup", "Quandor - FIRST TIME SETUP"},
                               Viewer{"Command_Info", "Quandor - REFERENCES"}}) {
    const std::string where = std::string("the help viewer of ") + viewer.button;
    quandor::Form_Open& open = restart_at_start_window();
    const QWidget& start_window = *window(open);
    qtui_test::ModalScript script(desktop(), app());
    script.then([&](forms::Form& info) {
      const auto& dialog = *window(info);
      ASSERT_TRUE(x.active(dialog)) << where;
      EXPECT_EQ(x.text_property_of(dialog, "_NET_WM_NAME"), viewer.name) << where;
      EXPECT_EQ(x.text_property_of(dialog, "WM_NAME"), viewer.name) << where;
      EXPECT_EQ(x.title_bar_height(dialog), 0) << where << ": the window manager shows a caption";
      EXPECT_EQ(window(info)->shown_title(), QString()) << where;
      minimise_and_bring_back(dialog, {&start_window}, outcome, Road::ActivateOwner, where);
      ASSERT_TRUE(x.point_at(*widget(static_cast<quandor::Form_Info&>(info).Command_OK))) << where;
      ASSERT_TRUE(x.click(1)) << where;
    });
    open.find(viewer.button)->raise_click();
    EXPECT_TRUE(script.finished()) << where;
    EXPECT_EQ(app().find<quandor::Form_Info>(), nullptr) << where << ": OK did not close the viewer";
    ASSERT_TRUE(x.active(start_window)) << where;
    ASSERT_TRUE(x.point_at(*widget(open.Label1))) << where;
    ASSERT_TRUE(x.click(1)) << where;
    main = app().find<quandor::New_MainForm>();
    ASSERT_NE(main, nullptr) << where << ": the banner did not open the main window";
    main_window_takes_input();
  }
}

// A window manager that does not say which windows it may minimise, and
// leaves the start window on the screen without a word when asked to take it
// along (icewm so, once its word on the start window is gone; openbox and
// metacity take it along): a click, a key, a close request or an activation
// on the start window brings the viewer back, and the start window stays.
TEST_F(MinimisedDialogTest, AnyInputOnAWindowLeftBehindBringsTheViewerBack) {
  const Outcome outcome = on_this_wm({Outcome::Together, Outcome::LeftBehind, Outcome::Together});
  for (Road road : {Road::ClickOwner, Road::KeyOnOwner, Road::CloseOwner, Road::ActivateOwner}) {
    const std::string where = "the About window, then " + said(road);
    quandor::Form_Open& open = restart_at_start_window();
    const QWidget& start_window = *window(open);
    qtui_test::ModalScript script(desktop(), app());
    script.then([&](forms::Form& info) {
      const QWidget& dialog = *window(info);
      ASSERT_TRUE(x.active(dialog)) << where;
      ASSERT_TRUE(x.remove_property(start_window, "_NET_WM_ALLOWED_ACTIONS")) << where;
      // Where the window manager took the start window along, only a task bar or a pager brings it back.
      minimise_and_bring_back(dialog, {&start_window}, outcome,
                              outcome == Outcome::LeftBehind ? road : Road::MapOwner, where);
      app().unload(info);
    });
    open.Command_About.raise_click();
    EXPECT_TRUE(script.finished()) << where;
    EXPECT_NE(app().find<quandor::Form_Open>(), nullptr) << where << ": the start window closed";
    EXPECT_TRUE(x.active(start_window)) << where;
  }
}

// How the user takes the program off the screen from its main window.
enum class Away { MinimiseButton, ShowDesktop };

// The main window minimised by its own button, or every window hidden by the
// task bar's Show Desktop, while one to four modal windows stand above it. The
// window manager takes the whole chain off the screen (icewm minimises the
// main window's dialogs along with it, in an order of its own; openbox hides
// the windows for Show Desktop without minimising them), and the chain stays
// so once the program and the window manager have answered each other. The
// task bar's button of the main window brings it back whole: each window
// above the one below it, the top one with the keyboard, each maximised or
// not as it was.
TEST_F(MinimisedDialogTest, MainWindowGoesWithItsDialogsAndComesBackWhole) {
  for (Away away : {Away::MinimiseButton, Away::ShowDesktop}) {
    for (int depth = 1; depth <= 4; ++depth) {
      const std::string where =
          std::string(away == Away::MinimiseButton ? "the main window's minimise button" : "Show Desktop") + ", " +
          std::to_string(depth) + " modal window(s) above the main window";
      with_windows_over_main_window(depth, [&](const std::vector<const QWidget*>& chain) {
        const QWidget& shell = *chain.back();
        std::vector<bool> maximised;
        for (const QWidget* w : chain) maximised.push_back(x.wm_maximized(*w));
        if (away == Away::MinimiseButton) {
          ASSERT_TRUE(x.ask_wm({QStringLiteral("windowminimize"), id_of(shell)})) << where;
        } else {
          ASSERT_TRUE(x.show_desktop(true)) << where;
        }
        ASSERT_TRUE(x.settled(shell)) << where;
        for (const QWidget* w : chain) {
          EXPECT_FALSE(x.viewable(*w)) << where << ": " << x_desktop::describe(w) << " is on the screen";
          if (away == Away::MinimiseButton) {
            EXPECT_TRUE(w->isMinimized()) << where << ": the program has " << x_desktop::describe(w) << " on the screen";
          }
        }
        back_whole_from_task_bar(chain, maximised, where);
        // A window manager that stays in its Show Desktop mode (icewm) is taken out of it, as the task bar's button does.
        if (x.showing_desktop()) {
          ASSERT_TRUE(x.show_desktop(false)) << where;
        }
      });
    }
  }
  main_window_takes_input();
}

// Any one window of a chain of modal windows minimised on its own by a task
// bar's button or a window list, at every depth: the whole chain goes (the
// program's dialogs have no minimise action: those left on the screen go
// along with the main window), and the main window's task-bar button brings
// it back whole, the top window active. Openbox and metacity minimise any
// window a window list asks them to; icewm's task bar only the active one,
// the window on top.
TEST_F(MinimisedDialogTest, AnyWindowOfAChainTakesTheWholeChainAlong) {
  const bool only_the_top = x.wm_name().rfind("IceWM", 0) == 0;
  for (int depth = 2; depth <= 4; ++depth) {
    with_windows_over_main_window(depth, [&](const std::vector<const QWidget*>& chain) {
      for (std::size_t i = 0; i + 1 < (only_the_top ? 2 : chain.size()); ++i) {
        const std::string where = x_desktop::describe(chain[i]) + " minimised, " + std::to_string(depth) + " deep";
        std::vector<bool> maximised;
        for (const QWidget* w : chain) maximised.push_back(x.wm_maximized(*w));
        ASSERT_TRUE(x.minimise_from_task_bar(*chain[i])) << where;
        ASSERT_TRUE(x.settled(*chain.back())) << where;
        for (const QWidget* w : chain) {
          EXPECT_TRUE(x.wm_minimized(*w)) << where << ": " << x_desktop::describe(w) << " stays";
        }
        back_whole_from_task_bar(chain, maximised, where);
      }
    });
  }
}

// A modal window that opens while the windows below it are minimised brings
// them back with it: it stands above them with the keyboard, never alone
// above a minimised owner that nothing lists. F4 on an empty budget with the
// main window minimised during its busy pause; "Exit Quandor ?", asked by a
// task list's Close of the minimised main window and answered No; a window
// opened over the minimised main window; a message over the units screen,
// minimised with the main window. Once the window is answered, the main
// window is back as it was, maximised, and takes input.
TEST_F(MinimisedDialogTest, WindowOpeningOverMinimisedWindowsBringsThemBack) {
  desktop().test_hooks.message_box = nullptr;
  const QWidget& shell = *window(*main);
  struct Opening {
    std::string what;
    bool over_units;    // the units screen stands between the main window and the window that opens
    bool during_pause;  // the main window is minimised during the busy pause before it opens
    std::function<void()> open;
  };
  const std::vector<Opening> openings = {
      {"F4's message, the main window minimised during the busy pause", false, true,
       [&] { main->Menu_Compute_Expanded_Uncert.raise_click(); }},
      {"\"Exit Quandor ?\" after a Close of the minimised main window", false, false,
       [&] { EXPECT_TRUE(x.ask_close(shell)); }},
      {"the Coverage Factor screen opened over the minimised main window", false, false,
       [&] { main->Menu_Screen_Coverage.raise_click(); }},
      {"a message over the units screen, minimised with the main window", true, false,
       [&] { desktop().message_box("Coverage Factor not found.", forms::MessageKind::Ok); }},
  };
  for (const Opening& opening : openings) {
    const std::string& where = opening.what;
    std::vector<const QWidget*> below{&shell};
    // The main window is minimised as its button does; the windows above it go along.
    const auto minimise_chain = [&] {
      ASSERT_TRUE(x.ask_wm({QStringLiteral("windowminimize"), id_of(shell)})) << where;
      ASSERT_TRUE(x_desktop::eventually(
          [&] { return std::all_of(below.begin(), below.end(), [&](const QWidget* w) { return x.wm_minimized(*w); }); },
          where + ": the windows went"));
      ASSERT_TRUE(x.settled(shell)) << where;
    };
    // The window that opened stands above every window below it, all in sight, and has the keyboard.
    int opened = 0;
    const auto expect_brought_back = [&](const QWidget& top) {
      ++opened;
      ASSERT_TRUE(x.active(top)) << where;
      ASSERT_TRUE(x.settled(top)) << where;
      for (const QWidget* w : below) {
        EXPECT_FALSE(x.wm_minimized(*w)) << where << ": " << x_desktop::describe(w) << " stays minimised";
        EXPECT_TRUE(x.viewable(*w)) << where << ": " << x_desktop::describe(w) << " is not on the screen";
        EXPECT_TRUE(x.above(top, *w)) << where << ": it stands below " << x_desktop::describe(w);
      }
      EXPECT_TRUE(x.active(top)) << where;
    };
    desktop().test_hooks.message_box_shown = [&](QMessageBox& box) {
      QTimer::singleShot(0, &box, [&] {
        expect_brought_back(box);
        // Escape answers a message with OK, a question with No.
        if (box.isVisible()) {
          EXPECT_TRUE(x.key(QStringLiteral("Escape"))) << where;
        }
        if (box.isVisible()) box.reject();
      });
    };
    if (opening.during_pause) desktop().test_hooks.pause = [&](double) { minimise_chain(); };
    qtui_test::ModalScript script(desktop(), app());
    const auto minimise_and_open = [&] {
      if (!opening.during_pause) minimise_chain();
      opening.open();
    };
    if (opening.over_units) {
      script.then([&](forms::Form& units) {
        below.insert(below.begin(), window(units));
        ASSERT_TRUE(x.active(*window(units))) << where;
        minimise_and_open();
        below.erase(below.begin());
        app().unload(units);
      });
    } else {
      script.then([&](forms::Form& screen) {
        expect_brought_back(*window(screen));
        app().unload(screen);
      });
    }
    if (opening.over_units) main->Open_Units_Screen();
    else minimise_and_open();
    desktop().test_hooks.message_box_shown = nullptr;
    desktop().test_hooks.pause = nullptr;
    EXPECT_EQ(opened, 1) << where << ": no window opened";
    ASSERT_NE(app().find<quandor::New_MainForm>(), nullptr) << where << ": the program ended";
    ASSERT_TRUE(x.active(shell)) << where;
    EXPECT_FALSE(x.wm_minimized(shell)) << where;
    EXPECT_TRUE(x.wm_maximized(shell)) << where;
    EXPECT_EQ(main->window_state(), forms::WindowState::Maximized) << where;
  }
  main_window_takes_input();
}

// How a window that a modal window blocks is given the keyboard.
enum class Handed { FocusSet, Activated };

// The keyboard is given to a window below the modal window on top while all
// are in sight: the window manager sets the focus there itself (icewm does so
// when a window above closes, even after the program has given the keyboard to
// the window below that one), or activates it at the user's word (a task
// bar). The window on top takes the keyboard back and the user's keys reach
// it; otherwise they would go to a window that drops them.
TEST_F(MinimisedDialogTest, KeyboardGivenToAWindowBelowGoesToTheWindowOnTop) {
  for (Handed handed : {Handed::FocusSet, Handed::Activated}) {
    with_windows_over_main_window(3, [&](const std::vector<const QWidget*>& chain) {
      auto* calculator = app().find<quandor::Form_percent>();
      ASSERT_NE(calculator, nullptr);
      for (std::size_t i = 1; i < chain.size(); ++i) {
        const std::string where = x_desktop::describe(chain[i]) +
                                  (handed == Handed::FocusSet ? " given the focus" : " activated");
        ASSERT_TRUE(x.ask_wm({handed == Handed::FocusSet ? QStringLiteral("windowfocus") : QStringLiteral("windowactivate"),
                              id_of(*chain[i])}))
            << where;
        ASSERT_TRUE(x.active(*chain.front())) << where;
        {
          forms::Application::Dispatch guard(app());
          calculator->Text_X.set_text("");
          ASSERT_TRUE(app().set_focus(calculator->Text_X)) << where;
        }
        ASSERT_TRUE(x.type(QStringLiteral("7"))) << where;
        EXPECT_EQ(calculator->Text_X.text(), "7") << where;
      }
    });
  }
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
