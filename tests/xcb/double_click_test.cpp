// A double click made on the X server, as a user makes it: two clicks in
// quick succession. What the program then does is what the scenario fronts
// must do for `dblclick`.
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTabBar>
#include <QTimer>

#include "entry/form_sen.h"
#include "forms/user_input.h"
#include "qtui/adapters/grid_adapter.h"
#include "qtui/adapters/tab_strip_adapter.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

using qtui_test::MainWindowFixture;

class DoubleClickOnX : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(x.active(*window(*main)));
  }

  // Two clicks of the left button 60 ms apart in the middle of the target,
  // made on the X server while the program waits: the server has delivered
  // both before the program handles the first.
  void double_click_from_outside(QWidget* target) {
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(x.point_at(*target));
    const std::size_t pressed = x.press_times(1).size();
    ASSERT_TRUE(x.click(1, 2, 60));
    const std::vector<std::uint32_t> times = x.press_times(1);
    ASSERT_EQ(times.size(), pressed + 2);
    const std::uint32_t apart = times.back() - times[times.size() - 2];
    ASSERT_LE(apart, static_cast<std::uint32_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval()))
        << "the X server made the two presses " << apart << " ms apart: no double click";
  }

  // The pointer over a point of a widget, as the user's mouse puts it there.
  [[nodiscard]] ::testing::AssertionResult point_at(QWidget& widget, QPoint at) {
    const QPoint global = widget.mapToGlobal(at);
    return x.input({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
  }

  // A click on a tab of the main window's tab panel.
  void click_tab(int page) {
    auto* tabs = dynamic_cast<qtui::TabStripAdapter*>(window(*main)->adapter_of(main->SSTab1));
    ASSERT_NE(tabs, nullptr);
    QTabBar& bar = *tabs->tab_bar();
    ASSERT_TRUE(point_at(bar, bar.tabRect(page).center()));
    ASSERT_TRUE(x.click(1));
    ASSERT_EQ(main->SSTab1.current_tab(), page);
  }

  // Two clicks in quick succession on a cell of a grid.
  void double_click_cell(forms::Grid& grid, int row, int col) {
    auto* view = dynamic_cast<qtui::GridAdapter*>(window(grid.form())->adapter_of(grid));
    ASSERT_NE(view, nullptr);
    const qtui::GridAdapter::Place cell = view->place_of_cell(row, col);
    ASSERT_NE(cell.widget, nullptr);
    ASSERT_TRUE(point_at(*cell.widget, cell.centre));
    ASSERT_TRUE(x.click(1, 2, 60));
  }

  x_desktop::XServer x;
};

// Unticked, the box's Click does nothing and DblClick puts back "1".
TEST_F(DoubleClickOnX, SensitivityBoxTakesTheDoubleClick) {
  main->Check_Sequence.set_value(0);
  main->Text_Sens.set_text("3");
  double_click_from_outside(widget(main->Text_Sens));
  EXPECT_EQ(main->Text_Sens.text(), "1");
}

// Ticked, the first click opens the sensitivity screen. The second press
// comes once the program has handled the first, as a person's does when the
// program keeps up: the screen, open by then, takes it; the box keeps its text.
TEST_F(DoubleClickOnX, SensitivityScreenTakesTheSecondPress) {
  main->Check_Sequence.set_value(1);
  main->Text_Sens.set_text("3");
  ASSERT_TRUE(x.point_at(*widget(main->Text_Sens)));
  bool screen_shown = false;
  // Inside the screen's loop: the second click, then the screen is closed by its frame.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* screen = app().find<quandor::Form_Sen>();
    if (!screen || !screen->visible()) return;
    screen_shown = true;
    watch.stop();
    EXPECT_TRUE(x.active(*window(*screen)));
    EXPECT_TRUE(x.input({QStringLiteral("click"), QStringLiteral("1")}));
    forms::UserInput(app()).close(*screen);
  });
  watch.start(10);
  ASSERT_TRUE(x.click(1));
  ASSERT_TRUE(x_desktop::eventually([&] { return screen_shown && !app().find<quandor::Form_Sen>(); },
                                    "the sensitivity screen opened and closed"));
  EXPECT_EQ(main->Text_Sens.text(), "3");
}

// "Edit Active Line" from a double-click on a budget grid, with "Click on
// Type A or B Grid line ..." unticked: the active line goes back into the
// entry line and the focus into its description, where the next key lands.
// With another page in front the entry line is out of sight, and the focus
// stays on the grid. The scenario script main/grid_double_click_edit holds
// both fronts to the same.
TEST_F(DoubleClickOnX, GridDoubleClickEditsTheActiveLine) {
  forms::UserInput input(app());
  main->Check_Sequence.set_value(0);
  click_tab(3);
  ASSERT_TRUE(x.point_at(*widget(main->Check_Update_From_Grid)));
  ASSERT_TRUE(x.click(1));
  ASSERT_EQ(main->Check_Update_From_Grid.value(), 0);
  click_tab(0);
  input.type(main->Text_Description, "Ref");
  input.type(main->Text_Uncert, "0.2");
  input.type(main->Text_Units, "mV");
  input.type(main->Text_Dist, "Rec");
  input.type(main->Text_Deg, "12");
  input.type(main->Text_Div, "1.732");
  input.click(main->Command_Compute_Line);
  ASSERT_EQ(main->Grid_Type_A.text(1, 1), "Ref");
  input.choose(main->Combo_Active_Line, 0);

  double_click_cell(main->Grid_Type_A, 3, 2);
  EXPECT_EQ(main->Text_Description.text(), "Ref");
  EXPECT_EQ(main->Grid_Type_A.row(), 1);
  EXPECT_EQ(main->Grid_Type_A.col(), 8);
  EXPECT_EQ(app().focused(), &main->Text_Description);
  EXPECT_EQ(QApplication::focusWidget(), widget(main->Text_Description));
  ASSERT_TRUE(x.type(QStringLiteral("z")));
  EXPECT_EQ(main->Text_Description.text(), "Refz");

  // The fixed corner cell takes the double-click as any cell does.
  main->Text_Description.set_text("");
  double_click_cell(main->Grid_Type_A, 0, 0);
  EXPECT_EQ(main->Text_Description.text(), "Ref");
  EXPECT_EQ(app().focused(), &main->Text_Description);

  main->Text_Description.set_text("");
  click_tab(3);
  double_click_cell(main->Grid_Type_A, 3, 2);
  EXPECT_EQ(main->Text_Description.text(), "Ref");
  EXPECT_EQ(app().focused(), &main->Grid_Type_A);
  EXPECT_EQ(QApplication::focusWidget(), widget(main->Grid_Type_A));
  ASSERT_TRUE(x.type(QStringLiteral("z")));
  EXPECT_EQ(main->Text_Description.text(), "Ref");
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
