// Every control that takes the focus shows it, on the real X server: in every
// window, each tab stop is drawn differently with the focus than without it
// (a focus frame on buttons, check boxes, option buttons, lists and tab
// strips, the current cell of a grid, the frame and caret of a box), and Tab
// from the description box changes what the main window shows at every stop.
#include <QImage>
#include <set>
#include <sstream>

#include "every_window.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

class FocusFrameTest : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(x.active(*window(*main)));
  }

  void focus(forms::Control& c) {
    forms::Application::Dispatch guard(app());
    app().set_focus(c);
  }

  // Whether the keyboard focus is in the control's widget or one of its own
  // parts (not in a control that it holds, as a tab strip holds its pages').
  bool holds_focus(forms::Form& form, const forms::Control& c) {
    std::set<const QWidget*> controls;
    for (forms::Control* each : form.controls())
      if (qtui::ControlAdapter* adapter = window(form)->adapter_of(*each); adapter && adapter->widget())
        controls.insert(adapter->widget());
    const QWidget* own = window(form)->adapter_of(c)->widget();
    for (const QWidget* at = QApplication::focusWidget(); at; at = at->parentWidget())
      if (controls.count(at)) return at == own;
    return false;
  }

  // The tab stops of a window that the user can reach now.
  std::vector<forms::Control*> stops_of(forms::Form& form) {
    std::vector<forms::Control*> stops;
    for (forms::Control* c : form.controls()) {
      if (!c->tab_stop || !c->can_focus() || !c->enabled() || !c->in_view()) continue;
      qtui::ControlAdapter* adapter = window(form)->adapter_of(*c);
      if (adapter && adapter->widget() && adapter->widget()->isVisible()) stops.push_back(c);
    }
    return stops;
  }

  // Each stop drawn with the focus differs from the same stop drawn without it.
  void expect_focus_shows(forms::Form& form, const std::string& where) {
    ASSERT_TRUE(x.active(*window(form))) << where;
    const std::vector<forms::Control*> stops = stops_of(form);
    std::ostringstream unseen;
    for (forms::Control* c : stops) {
      QWidget* w = window(form)->adapter_of(*c)->widget();
      focus(*c);
      const std::string who = where + ": " + c->display_name();
      ASSERT_TRUE(x_desktop::eventually([&] { return holds_focus(form, *c); }, who + " has the focus"));
      const QImage with = w->grab().toImage();
      forms::Control* elsewhere = c == stops.front() ? stops.back() : stops.front();
      if (elsewhere != c) {
        focus(*elsewhere);
      } else if (QWidget* now = QApplication::focusWidget()) {
        now->clearFocus();  // the window's only stop
      }
      ASSERT_TRUE(x_desktop::eventually([&] { return !holds_focus(form, *c); }, who + " has lost the focus"));
      const QImage without = w->grab().toImage();
      if (with == without) unseen << "\n  " << where << ": " << c->display_name();
      kinds_.insert(c->kind());
    }
    EXPECT_TRUE(unseen.str().empty()) << "no sign of the focus on:" << unseen.str();
    stops_ += static_cast<int>(stops.size());
  }

  void expect_group(const std::string& group) {
    qtui_test::visit_group(desktop(), app(), *main, group, [this](forms::Control& c) { click(widget(c)); },
                           [this](forms::Form& form, const std::string& where, const qtui_test::Window_Visit&) {
                             expect_focus_shows(form, where);
                           });
  }

  std::set<forms::ControlKind> kinds_;
  int stops_ = 0;
  x_desktop::XServer x;
};

// Tab from the description passes the stops of the entry line's row; each one
// changes what the window shows.
TEST_F(FocusFrameTest, TabFromTheDescriptionShowsEveryStop) {
  focus(main->Text_Description);
  ASSERT_TRUE(x_desktop::eventually([&] { return holds_focus(*main, main->Text_Description); },
                                    "Text_Description has the focus"));
  QWidget* client = window(*main)->canvas();
  QImage before = client->grab().toImage();
  for (int stop = 1; stop <= 9; ++stop) {
    QWidget* at = QApplication::focusWidget();
    ASSERT_NE(at, nullptr);
    QTest::keyClick(at, Qt::Key_Tab);
    ASSERT_TRUE(x_desktop::eventually([&] { return QApplication::focusWidget() != at; },
                                      "Tab took the focus on from stop " + std::to_string(stop - 1)));
    const QImage after = client->grab().toImage();
    EXPECT_NE(after, before) << "stop " << stop << ": " << (app().focused() ? app().focused()->display_name() : "none");
    before = after;
  }
}

TEST_F(FocusFrameTest, StartWindow) {
  program_.reset();
  start(true);
  auto* open = app().find<quandor::Form_Open>();
  ASSERT_NE(open, nullptr);
  expect_focus_shows(*open, "Form_Open");
  EXPECT_GT(stops_, 0);
}

TEST_F(FocusFrameTest, MainWindowEveryTab) {
  qtui_test::visit_main_tabs(*main, widget(main->SSTab1), [](QWidget* w, QPoint at) { click(w, at); },
                             [this](const std::string& where) {
                               expect_focus_shows(*main, where);
                             });
  // Each kind of control the main window has among its stops.
  using K = forms::ControlKind;
  for (K kind : {K::TextBox, K::ComboBox, K::CheckBox, K::OptionButton, K::CommandButton, K::Grid, K::TabStrip})
    EXPECT_TRUE(kinds_.count(kind)) << "no stop of kind " << static_cast<int>(kind);
}

TEST_F(FocusFrameTest, EntryScreens) { expect_group("EntryScreens"); }
TEST_F(FocusFrameTest, FileAndSettingsScreens) {
  expect_group("FileAndSettingsScreens");
  using K = forms::ControlKind;
  for (K kind : {K::DriveListBox, K::DirListBox, K::FileListBox})
    EXPECT_TRUE(kinds_.count(kind)) << "no stop of kind " << static_cast<int>(kind);
}
TEST_F(FocusFrameTest, DegreesOfFreedomAndStatistics) { expect_group("DegreesOfFreedomAndStatistics"); }
TEST_F(FocusFrameTest, ReportsImportAndChart) {
  expect_group("ReportsImportAndChart");
  EXPECT_TRUE(kinds_.count(forms::ControlKind::PictureBox));
}
TEST_F(FocusFrameTest, WorksheetNotesAndCalculators) { expect_group("WorksheetNotesAndCalculators"); }
TEST_F(FocusFrameTest, HelpWindows) {
  expect_group("HelpWindows");
  EXPECT_TRUE(kinds_.count(forms::ControlKind::ListBox));
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
