// The program never runs without a window. A task list's Close of the main
// window asks "Exit Quandor ?"; while the question is up, a task list closing
// several windows (or a logout) sends Close to the question and to the main
// window together, in either order, or one after the other. Whatever comes,
// the main window stays with its budget, on the screen and taking input, or
// the program ends because the question was answered Yes. A close request
// that comes while the window is still deciding its last one is refused,
// never half done. This file runs under openbox, icewm and metacity.
#include <QMessageBox>
#include <QTimer>

#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

// What reaches the program while "Exit Quandor ?" is up.
enum class While {
  QuestionThenMain,     // Close of the question and of the main window, sent together
  MainThenQuestion,     // the same, the other way round
  QuestionThenLater,    // Close of the question, and once the program has read it, of the main window
  MainThenLater,        // Close of the main window, and once the program has read it, of the question
  YesAndMain,           // Return answers Yes, and Close of the main window comes with it
};

std::string said(While w) {
  switch (w) {
    case While::QuestionThenMain: return "Close of the question and of the main window at once";
    case While::MainThenQuestion: return "Close of the main window and of the question at once";
    case While::QuestionThenLater: return "Close of the question, then of the main window";
    case While::MainThenLater: return "Close of the main window, then of the question";
    case While::YesAndMain: return "Yes typed and Close of the main window";
  }
  return "?";
}

class ClosesAtOnce : public qtui_test::MainWindowFixture, public ::testing::WithParamInterface<While> {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(x.active(*window(*main)));
    desktop().test_hooks.message_box = nullptr;
  }

  x_desktop::XServer x;
};

TEST_P(ClosesAtOnce, LeaveTheMainWindowOrEndThroughYes) {
  const While what = GetParam();
  const std::string where = said(what);
  const QWidget& shell = *window(*main);
  main->Text_Description.set_text("Probe");
  std::vector<std::string> questions;
  desktop().test_hooks.message_box_shown = [&](QMessageBox& box) {
    QTimer::singleShot(0, &box, [&] {
      questions.push_back(box.text().toStdString());
      [&] {
        ASSERT_TRUE(x.active(box)) << where;
        // A question asked again, by a Close that came after the first was answered, is answered No.
        if (questions.size() > 1) {
          EXPECT_TRUE(x.key(QStringLiteral("Escape"))) << where;
          return;
        }
        switch (what) {
          case While::QuestionThenMain:
            EXPECT_TRUE(x.ask_close_at_once({&box, &shell})) << where;
            break;
          case While::MainThenQuestion:
            EXPECT_TRUE(x.ask_close_at_once({&shell, &box})) << where;
            break;
          case While::QuestionThenLater:
            EXPECT_TRUE(x.ask_close(box)) << where;
            EXPECT_TRUE(x.ask_close(shell)) << where;
            break;
          case While::MainThenLater:
            EXPECT_TRUE(x.ask_close(shell)) << where;
            EXPECT_TRUE(x.ask_close(box)) << where;
            break;
          case While::YesAndMain:
            EXPECT_TRUE(x.ask_wm({QStringLiteral("key"), QStringLiteral("Return")})) << where;
            EXPECT_TRUE(x.ask_close(shell)) << where;
            // The button shows itself pressed for a moment before it answers.
            EXPECT_TRUE(x_desktop::eventually([&] { return !box.isVisible(); }, "Return answered")) << where;
            break;
        }
      }();
      if (box.isVisible()) box.reject();  // a failed step leaves no box waiting
    });
  };
  // A task list's Close of the main window.
  ASSERT_TRUE(x.ask_close(shell)) << where;
  ASSERT_TRUE(x.events_handled()) << where;
  desktop().test_hooks.message_box_shown = nullptr;
  ASSERT_FALSE(questions.empty()) << where << ": no question";
  for (const std::string& q : questions) EXPECT_EQ(q, "Exit Quandor ?") << where;
  if (what == While::YesAndMain) {
    EXPECT_TRUE(app().ended()) << where << ": Yes did not end the program";
    return;
  }
  ASSERT_FALSE(app().ended()) << where << ": the program ended without a Yes";
  ASSERT_EQ(app().find<quandor::New_MainForm>(), main) << where << ": the main window was unloaded";
  EXPECT_EQ(main->Text_Description.text(), "Probe") << where;
  EXPECT_TRUE(shell.isVisible()) << where << ": Qt has the main window hidden";
  ASSERT_TRUE(x.active(shell)) << where << ": the main window is not on the screen with the keyboard";
  EXPECT_TRUE(x.viewable(shell)) << where;
  // It takes input.
  QWidget* box = widget(main->Text_Description);
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(x.point_at(*box)) << where;
  ASSERT_TRUE(x.click(1)) << where;
  ASSERT_TRUE(x.type(QStringLiteral("s"))) << where;
  EXPECT_EQ(main->Text_Description.text().back(), 's') << where;
}

std::string name_of(const ::testing::TestParamInfo<While>& info) {
  static const char* const kNames[] = {"QuestionThenMain", "MainThenQuestion", "QuestionThenLater", "MainThenLater",
                                       "YesAndMain"};
  return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryOrder, ClosesAtOnce,
                         ::testing::Values(While::QuestionThenMain, While::MainThenQuestion, While::QuestionThenLater,
                                           While::MainThenLater, While::YesAndMain),
                         name_of);

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
