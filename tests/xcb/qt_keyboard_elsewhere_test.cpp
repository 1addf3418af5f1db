// A window that opens from the user's key press never takes the keyboard from
// the program the user has turned to since. The user presses a key in the
// main window and, before the program has opened what it opens (F4's message
// comes after the busy pause), clicks into another program and types there:
// nothing typed reaches the program, and Return answers nothing. The window
// waits on the screen, carrying the time of the key press
// (_NET_WM_USER_TIME), which is before the click; a click on it gives it the
// keyboard. This file runs under openbox, icewm and metacity.
#include <QMessageBox>
#include <QTimer>

#include "entry/new_distform.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "tools/form_remarks.h"
#include "typing_program.h"
#include "x_desktop.h"

namespace {

// A key of the main window and what it opens.
struct Opening {
  const char* key;
  const char* opens;  // the name of a modal window, or "" for a message box
};

class KeyboardElsewhere : public qtui_test::MainWindowFixture, public ::testing::WithParamInterface<Opening> {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    desktop().test_hooks.message_box = nullptr;
    ASSERT_TRUE(other.ok());
    // The user clicks into the main window's description box.
    ASSERT_TRUE(x.placed(*window(*main)));
    const QWidget& description = *widget(main->Text_Description);
    const QPoint middle = description.mapToGlobal(description.rect().center());
    ASSERT_TRUE(x.ask_wm({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y()),
                          QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(x.active(*window(*main)));
    ASSERT_TRUE(x.input_handled());
    ASSERT_EQ(app().focused(), &main->Text_Description);
  }

  static QString id_of(const QWidget& w) { return QString::number(static_cast<std::uint32_t>(w.winId())); }

  // The window that opened waits on the screen without the keyboard while the
  // user types in the other program; then the user clicks it and it has the keyboard.
  void waits_for_the_user(QWidget& opened) {
    ASSERT_TRUE(x_desktop::eventually([&] { return x.viewable(opened); }, "the window is on the screen"));
    ASSERT_TRUE(x.wm_answered(opened));
    const std::uint32_t user_time = x.user_time_of(opened);
    EXPECT_NE(user_time, 0u) << "the window carries no time";
    EXPECT_LT(static_cast<std::int32_t>(user_time - other.click_time()), 0)
        << "the window carries the time " << user_time << ", not before the click into the other program at "
        << other.click_time();
    const std::size_t keys = x.key_press_times().size();
    EXPECT_TRUE(other.types(QStringLiteral("abc\n")));
    ASSERT_TRUE(x.events_handled());
    EXPECT_EQ(x.key_press_times().size(), keys) << "keys typed in the other program reached the program";
    EXPECT_TRUE(opened.isVisible()) << "the window closed";
    EXPECT_FALSE(x.wm_focused_now(opened));
    const QPoint middle = opened.mapToGlobal(QPoint(opened.width() / 2, 4));
    ASSERT_TRUE(x.ask_wm({QStringLiteral("mousemove"), QString::number(middle.x()), QString::number(middle.y()),
                          QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(x.active(opened));
  }

  x_desktop::XServer x;
  x_desktop::TypingProgram other{x};
};

TEST_P(KeyboardElsewhere, TheWindowWaitsForTheUser) {
  const Opening opening = GetParam();
  bool opened = false;
  desktop().test_hooks.message_box_shown = [&](QMessageBox& box) {
    QTimer::singleShot(0, &box, [&] {
      opened = true;
      waits_for_the_user(box);
      if (box.isVisible()) box.reject();
    });
  };
  qtui_test::ModalScript script(desktop(), app());
  if (*opening.opens) {
    script.then([&](forms::Form& form) {
      opened = true;
      EXPECT_EQ(form.name(), opening.opens);
      waits_for_the_user(*window(form));
      app().unload(form);
    });
  }
  // The key, then the click into the other program, both before the program
  // has read either: it opens its window after the user has turned away.
  ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(opening.key)}), 0);
  ASSERT_TRUE(other.clicked());
  ASSERT_TRUE(x_desktop::eventually([&] { return opened && !QApplication::activeModalWidget(); },
                                    std::string(opening.key) + "'s window opened and closed"));
  desktop().test_hooks.message_box_shown = nullptr;
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(main->Text_Description.text(), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardElsewhere,
                         ::testing::Values(Opening{"F4", ""}, Opening{"F5", "New_DistForm"},
                                           Opening{"F8", "Form_Remarks"}),
                         [](const ::testing::TestParamInfo<Opening>& info) { return std::string(info.param.key); });

}  // namespace

int main(int argc, char** argv) {
  if (const int typing = x_desktop::take_typing_if_asked(argc, argv); typing >= 0) return typing;
  return qtui_test::run_all_tests(argc, argv);
}
