// The wheel over a drop-down list, turned on the real X server: a list the
// pointer merely rests on keeps its choice and raises no Click, in every
// window; the list that has the focus takes the turn as a choice of the next
// item, with its Click, as the desktop's lists do.
#include <QComboBox>
#include <map>

#include "every_window.h"
#include "forms/file_lists.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

bool drop_down(const forms::Control& c) {
  return c.kind() == forms::ControlKind::ComboBox || c.kind() == forms::ControlKind::DriveListBox;
}

// Counts the Click (and a drive list's Change) of every drop-down list of a window.
class ClickCounter {
 public:
  explicit ClickCounter(forms::Form& form) {
    for (forms::Control* c : form.controls()) {
      if (!drop_down(*c)) continue;
      wrap(c->on_click, c);
      if (c->kind() == forms::ControlKind::DriveListBox) wrap(static_cast<forms::DriveListBox*>(c)->on_change, c);
    }
  }
  int of(const forms::Control& c) const {
    auto it = counts_.find(&c);
    return it == counts_.end() ? 0 : *it->second;
  }

 private:
  void wrap(std::function<void()>& handler, const forms::Control* c) {
    auto& count = counts_[c];
    if (!count) count = std::make_shared<int>(0);
    handler = [inner = handler, count] {
      ++*count;
      if (inner) inner();
    };
  }
  std::map<const forms::Control*, std::shared_ptr<int>> counts_;
};

class WheelTest : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(x.active(*window(*main)));
  }

  QComboBox* combo(const forms::Control& c) { return widget<QComboBox>(c); }

  // One notch over each drop-down list of the window that lacks the focus.
  void expect_unfocused_lists_keep(forms::Form& form, const std::string& where) {
    ClickCounter clicks(form);
    int turned = 0;
    for (forms::Control* c : form.controls()) {
      if (!drop_down(*c) || qtui_test::parked(*c) || !c->enabled() || app().focused() == c) continue;
      QComboBox* view = combo(*c);
      if (!view || !view->isVisible() || view->count() < 2) continue;
      const int index = view->currentIndex();
      const std::string text = view->currentText().toStdString();
      ASSERT_TRUE(x.point_at(*view)) << where << ": " << c->display_name();
      // Down from the first item, up from the last: a focused list would move either way.
      ASSERT_TRUE(x.turn_wheel(index < view->count() - 1)) << where << ": " << c->display_name();
      EXPECT_EQ(view->currentIndex(), index) << where << ": " << c->display_name();
      EXPECT_EQ(view->currentText().toStdString(), text) << where << ": " << c->display_name();
      EXPECT_EQ(clicks.of(*c), 0) << where << ": " << c->display_name() << " raised Click";
      ++turned;
    }
    lists_turned_ += turned;
  }

  // The focus shown in the widget of a control, as the program gave it.
  void expect_focus_in(const forms::Control& c) {
    QWidget* w = widget(c);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(x_desktop::eventually([&] { return w->hasFocus(); }, c.display_name() + " has the focus"));
  }

  int lists_turned_ = 0;
  x_desktop::XServer x;
};

// The fault as it was met: the focus in the description, the pointer resting on a list.
TEST_F(WheelTest, MainWindowListsKeepTheirChoiceWithTheFocusInTheDescription) {
  {
    forms::Application::Dispatch guard(app());
    ASSERT_TRUE(app().set_focus(main->Text_Description));
  }
  expect_focus_in(main->Text_Description);
  for (forms::ComboBox* list : {&main->Combo_Cor, &main->Combo_Uncert_Type, &main->Combo_Active_Line}) {
    ClickCounter clicks(*main);
    QComboBox* view = combo(*list);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isVisible()) << list->display_name();
    const int index = list->list_index();
    ASSERT_TRUE(x.point_at(*view)) << list->display_name();
    ASSERT_TRUE(x.turn_wheel()) << list->display_name();
    EXPECT_EQ(list->list_index(), index) << list->display_name();
    EXPECT_EQ(view->currentIndex(), index) << list->display_name();
    EXPECT_EQ(clicks.of(*list), 0) << list->display_name() << " raised Click";
    EXPECT_EQ(app().focused(), &main->Text_Description);
  }
}

TEST_F(WheelTest, MainWindowEveryTab) {
  qtui_test::visit_main_tabs(*main, widget(main->SSTab1), [](QWidget* w, QPoint at) { click(w, at); },
                             [this](const std::string& where) {
                               ASSERT_TRUE(x.events_handled()) << where;
                               expect_unfocused_lists_keep(*main, where);
                             });
  EXPECT_GE(lists_turned_, 3);
}

TEST_F(WheelTest, EveryWindowOverTheMainWindow) {
  for (const qtui_test::Window_Visit& visit : qtui_test::every_window_over_main())
    qtui_test::visit_window(desktop(), app(), *main, visit, [this](forms::Control& c) { click(widget(c)); },
                            [this](forms::Form& form, const std::string& where, const qtui_test::Window_Visit&) {
                              ASSERT_TRUE(x.active(*window(form))) << where;
                              expect_unfocused_lists_keep(form, where);
                            });
  // The entry screens, the files screens and the calculators hold lists.
  EXPECT_GE(lists_turned_, 8);
}

// The list that has the focus takes the turn: the next item, and its Click.
TEST_F(WheelTest, FocusedListTakesTheTurn) {
  {
    forms::Application::Dispatch guard(app());
    ASSERT_TRUE(app().set_focus(main->Combo_Uncert_Type));
  }
  expect_focus_in(main->Combo_Uncert_Type);
  QComboBox* view = combo(main->Combo_Uncert_Type);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->hasFocus());
  ASSERT_EQ(main->Combo_Uncert_Type.list_index(), 0);
  ClickCounter clicks(*main);
  ASSERT_TRUE(x.point_at(*view));
  ASSERT_TRUE(x.turn_wheel());
  EXPECT_EQ(main->Combo_Uncert_Type.list_index(), 1);
  EXPECT_EQ(view->currentIndex(), 1);
  EXPECT_EQ(clicks.of(main->Combo_Uncert_Type), 1);
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
