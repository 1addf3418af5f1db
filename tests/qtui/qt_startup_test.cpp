// The program on Qt from its start window into its main window.
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "qt_test_support.h"

namespace {

using qtui_test::ProgramFixture;

// Each test starts on a fresh program in its own directory with both settings files written, so
// the start window is already up and no message box has shown.
class StartupTest : public ProgramFixture {
 protected:
  // Looks up the start window among the application's forms; the tests that click it rely on it
  // being shown at start-up.
  quandor::Form_Open& start_window() {
    auto* f = app().find<quandor::Form_Open>();
    EXPECT_NE(f, nullptr);
    return *f;
  }
};

TEST_F(StartupTest, StartWindowShowsCentredWithItsBannerAndFixedBorder) {
  quandor::Form_Open& form = start_window();
  qtui::FormWindow* w = window(form);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // The leading space here and the double space in the main window's title are checked exactly as
  // the program sets them.
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Quandor 3.2 (Win 2000)"));
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  // Equal minimum and maximum sizes mean the frame offers no resizing.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());  // not resizable
  auto* banner = widget<QLabel>(form.Label1);
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->text().startsWith(QStringLiteral("Quandor 3.2 (Win 2000)\n\n")));
  EXPECT_TRUE(banner->text().contains(QStringLiteral("Click Picture to Continue")));
  // The designed 7455 x 4095 twips picture area is 497 x 273 pixels.
  QWidget* picture = widget(form.Image1);
  ASSERT_NE(picture, nullptr);
  // 7455 / 15 = 497 and 4095 / 15 = 273 pixels, at 15 twips per pixel.
  EXPECT_EQ(picture->geometry(), QRect(8, 8, 497, 273));
}

TEST_F(StartupTest, ClickOnThePictureOpensTheMaximisedMainWindowWithItsSixTabs) {
  click(widget(start_window().Image1));
  auto* main = app().find<quandor::New_MainForm>();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(app().find<quandor::Form_Open>(), nullptr);
  // The fixture wrote both settings files, so opening the main window raises no message.
  EXPECT_TRUE(desktop().message_log.empty());
  qtui::FormWindow* w = window(*main);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isMaximized());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Quandor  3.2 (Win 2000)"));

  // The tab strip is a QTabBar inside the widget that shows SSTab1, so the captions are read
  // through Qt.
  auto* tabs = widget(main->SSTab1)->findChild<QTabBar*>();
  ASSERT_NE(tabs, nullptr);
  const QStringList expected = {"Data Entries", " Files_Info_Tools", "Edit", "Options", "Equation_Format",
                                "Screens_Reports"};
  QStringList shown;
  for (int i = 0; i < tabs->count(); ++i) shown << tabs->tabText(i);
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(tabs->currentIndex(), 0);

  QStringList menus;
  for (QAction* a : w->menu_bar()->actions()) menus << a->text();
  EXPECT_EQ(menus, QStringList({"File", "Edit", "Compute", "Format", "Info", "Reports", "Screens", "Tools"}));

  // The window reported its real client area and the layout followed it.
  EXPECT_EQ(main->scale_width(), w->canvas()->width() * 15);
  QWidget* results = widget(main->Grid_Results);
  // The results grid reaching past three quarters of the canvas height shows the layout used the
  // real client area, e.g. a canvas 600 high needs a bottom beyond 450.
  EXPECT_GT(results->geometry().bottom(), w->canvas()->height() * 3 / 4);
}

TEST_F(StartupTest, ClickOnTheBannerTextOpensTheMainWindowToo) {
  click(widget(start_window().Label1));
  EXPECT_NE(app().find<quandor::New_MainForm>(), nullptr);
}

TEST_F(StartupTest, WithoutSettingsFilesBothMessagesShowInOrder) {
  // Drops the program, deletes both settings files and starts a fresh one.
  restart_without_settings();
  click(widget(start_window().Image1));
  ASSERT_EQ(desktop().message_log.size(), 2u);
  // rfind at position 0 returning 0 tests that the message begins with the given text.
  EXPECT_EQ(desktop().message_log[0].rfind("Quandor has not found System file (QD3_System.txt)", 0), 0u);
  EXPECT_EQ(desktop().message_log[1].rfind("Quandor has not found Options file (QD3_Options.txt)", 0), 0u);
  EXPECT_NE(app().find<quandor::New_MainForm>(), nullptr);
}

// With no other window open, closing the start window ends the program.
TEST_F(StartupTest, ClosingTheStartWindowByItsFrameEndsTheProgram) {
  // Closes through Qt as the frame's close button would.
  window(start_window())->close();
  EXPECT_EQ(app().find<quandor::Form_Open>(), nullptr);
  EXPECT_TRUE(app().ended());
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
