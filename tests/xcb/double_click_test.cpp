// A double click made on the X server, as a user makes it: two clicks in
// quick succession. What the program then does is what the scenario fronts
// must do for `dblclick`.
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTimer>

#include "entry/form_sen.h"
#include "forms/user_input.h"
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

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
