// A double click made on the X server, as a user makes it: two clicks in
// quick succession, which the server has delivered before the program has
// handled the first. What the program then does is what the scenario fronts
// must do for `dblclick`.
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTimer>

#include "entry/form_sen.h"
#include "forms/user_input.h"
#include "qt_test_support.h"

namespace {

using qtui_test::MainWindowFixture;

class DoubleClickOnX : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    window(*main)->activateWindow();
    wait_until([&] { return QApplication::activeWindow() == window(*main); });
  }

  // Lets the program run until the condition holds, at most `ms` milliseconds.
  static bool wait_until(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }

  // Two presses of the left button 60 ms apart, from outside the program.
  // The program keeps running meanwhile; a window the first click opens runs
  // its own loop, which `inside` then acts in.
  void double_click_from_outside(QWidget* target) {
    ASSERT_NE(target, nullptr);
    const QPoint at = target->mapToGlobal(target->rect().center());
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(at.x()),
                                              QString::number(at.y()), QStringLiteral("click"),
                                              QStringLiteral("--repeat"), QStringLiteral("2"),
                                              QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("1")});
    ASSERT_TRUE(xdotool.waitForStarted());
    wait_until([&] { return xdotool.state() == QProcess::NotRunning; });
    ASSERT_EQ(xdotool.exitCode(), 0);
    // The events the server delivered are handled.
    wait_until([] { return false; }, 300);
  }
};

// Unticked, the box's Click does nothing and DblClick puts back "1".
TEST_F(DoubleClickOnX, SensitivityBoxTakesTheDoubleClick) {
  main->Check_Sequence.set_value(0);
  main->Text_Sens.set_text("3");
  double_click_from_outside(widget(main->Text_Sens));
  EXPECT_EQ(main->Text_Sens.text(), "1");
}

// Ticked, the first click opens the sensitivity screen; the second press
// lands on the main window, which the screen blocks: the box keeps its text.
TEST_F(DoubleClickOnX, SensitivityScreenTakesTheSecondPress) {
  main->Check_Sequence.set_value(1);
  main->Text_Sens.set_text("3");
  bool screen_shown = false;
  // Inside the screen's loop: once the second press has come and gone, the
  // screen is closed by its frame.
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* screen = app().find<quandor::Form_Sen>();
    if (!screen || !screen->visible()) return;
    screen_shown = true;
    watch.stop();
    QTimer::singleShot(500, [this] {
      if (auto* s = app().find<quandor::Form_Sen>()) forms::UserInput(app()).close(*s);
    });
  });
  watch.start(10);
  double_click_from_outside(widget(main->Text_Sens));
  wait_until([&] { return screen_shown && !app().find<quandor::Form_Sen>(); });
  EXPECT_TRUE(screen_shown);
  EXPECT_EQ(app().find<quandor::Form_Sen>(), nullptr);
  EXPECT_EQ(main->Text_Sens.text(), "3");
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
