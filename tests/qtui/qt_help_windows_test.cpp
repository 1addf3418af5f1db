// The help topic list and the topic viewer on Qt: modal windows opened by a
// click, a list that shows the titles in order, and a viewer that only its OK closes.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "core/list_sort.h"
#include "help/form_help.h"
#include "help/form_info.h"
#include "qt_test_support.h"

namespace {

class HelpWindowsTest : public qtui_test::ProgramFixture {};

// The hook runs while the viewer's modal loop is up, inside the click on About below, so `seen` is
// only read once that click has returned.
TEST_F(HelpWindowsTest, AboutOpensTheViewerWhichClosesOnlyByOk) {
  bool seen = false;
  desktop().test_hooks.modal_shown = [&](forms::Form& form) {
    auto* viewer = dynamic_cast<quandor::Form_Info*>(&form);
    ASSERT_NE(viewer, nullptr);
    seen = true;
    qtui::FormWindow* w = window(*viewer);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    // Without the close-button hint the frame offers no way out, and the close() below checks that
    // a close request from the frame is refused as well.
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    auto* text = widget<QPlainTextEdit>(viewer->Text_Info);
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->toPlainText().isEmpty());
    // The help text reaches the widget with lone line feeds only; no carriage return is left over.
    EXPECT_FALSE(text->toPlainText().contains(QLatin1Char('\r')));
    w->close();  // the frame cannot close it
    EXPECT_NE(app().find<quandor::Form_Info>(), nullptr);
    widget<QPushButton>(viewer->Command_OK)->click();
    EXPECT_EQ(app().find<quandor::Form_Info>(), nullptr);
  };
  auto* start = app().find<quandor::Form_Open>();
  widget<QPushButton>(start->Command_About)->click();
  EXPECT_TRUE(seen);
  // The About button sets the help topic to "ABOUT" before showing the viewer.
  EXPECT_EQ(app().state.Help_Topic, "ABOUT");
  // Back on the start window, whose picture still opens the main window.
  click(widget(start->Image1));
  EXPECT_NE(app().find<quandor::New_MainForm>(), nullptr);
}

TEST_F(HelpWindowsTest, TopicListShowsTheTitlesInOrderAndADoubleClickOpensTheTopic) {
  click(widget(app().find<quandor::Form_Open>()->Image1));
  auto* main = app().find<quandor::New_MainForm>();
  ASSERT_NE(main, nullptr);
  std::string opened_topic;
  // One hook serves both windows: the topic list first, then the viewer that the double-click
  // opens nested inside the list's own modal loop.
  desktop().test_hooks.modal_shown = [&](forms::Form& form) {
    if (auto* list = dynamic_cast<quandor::Form_Help*>(&form)) {
      auto* view = widget<QListWidget>(list->List1);
      ASSERT_NE(view, nullptr);
      ASSERT_EQ(view->count(), list->List1.list_count());
      ASSERT_GT(view->count(), 60);
      for (int i = 0; i < view->count(); ++i) EXPECT_EQ(view->item(i)->text().toStdString(), list->List1.list(i));
      // Each title must not sort before the one above it, so equal neighbours pass.
      for (int i = 1; i < view->count(); ++i)
        EXPECT_FALSE(core::sorted_list_less(list->List1.list(i), list->List1.list(i - 1)));
      EXPECT_EQ(view->currentRow(), 0);
      const int row = 5;
      // This call returns only after the viewer branch below has recorded the topic and pressed
      // OK.
      double_click(view->viewport(), view->visualItemRect(view->item(row)).center());
      EXPECT_EQ(opened_topic, list->List1.list(row));
      // Unlike the viewer, the list does close from its frame, and closing unloads the form.
      window(*list)->close();
      EXPECT_EQ(app().find<quandor::Form_Help>(), nullptr);
    } else if (auto* viewer = dynamic_cast<quandor::Form_Info*>(&form)) {
      opened_topic = app().state.Help_Topic;
      widget<QPushButton>(viewer->Command_OK)->click();
    }
  };
  click(widget(main->Image2));
  // `opened_topic` stays empty unless the viewer branch ran.
  EXPECT_FALSE(opened_topic.empty());
  EXPECT_TRUE(window(*main)->isVisible());
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
