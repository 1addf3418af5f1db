// The right-click menu of the boxes that hold a number, used on a real X
// server with the server's own mouse and keyboard (xdotool), as a person
// uses it, the clipboard held by another program as a spreadsheet holds it:
// the right button opens the menu, and "Paste" is picked with a left click,
// by letting go of the right button over it, or with the arrows and Enter.
// A paste that is taken rings no bell and one that is refused rings one,
// whether the box had the focus before or not.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <string>

#include "app/new_mainform.h"
#include "clipboard_owner.h"
#include "dof/form_meas_stats.h"
#include "entry/new_distform.h"
#include "modal_on_x.h"
#include "qt_test_support.h"
#include "tools/form_percent.h"
#include "x_desktop.h"

namespace {

class EditMenuOnX : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    main->Check_Sequence.set_value(0);
    ASSERT_TRUE(x.active(*window(*main)));
  }

  enum class Pick { Click, Drag, Keys };

  // Picks an item of the box's right-click menu.
  void pick_from_menu(QWidget& box, const QString& item, Pick how) {
    ASSERT_TRUE(x.point_at(box));
    bool picked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      watch.stop();
      QAction* chosen = nullptr;
      for (QAction* action : menu->actions())
        if (action->text() == item) chosen = action;
      ASSERT_NE(chosen, nullptr) << item.toStdString();
      const QPoint at = menu->mapToGlobal(menu->actionGeometry(chosen).center());
      const QStringList to_item{QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())};
      switch (how) {
        case Pick::Click:
          EXPECT_TRUE(x.input(to_item));
          EXPECT_TRUE(x.input({QStringLiteral("click"), QStringLiteral("1")}));
          break;
        case Pick::Drag:
          EXPECT_TRUE(x.input(to_item));
          EXPECT_TRUE(x.input({QStringLiteral("mouseup"), QStringLiteral("3")}));
          break;
        case Pick::Keys:
          for (int i = 0; i < 10 && menu->activeAction() != chosen; ++i) EXPECT_TRUE(x.key(QStringLiteral("Down")));
          EXPECT_TRUE(x.key(QStringLiteral("Return")));
          break;
      }
      picked = true;
    });
    watch.start(10);
    if (how == Pick::Drag) {
      ASSERT_TRUE(x.input({QStringLiteral("mousedown"), QStringLiteral("3")}));
    } else {
      ASSERT_TRUE(x.click(3));
    }
    ASSERT_TRUE(x_desktop::eventually([&] { return picked && !QApplication::activePopupWidget(); },
                                      "the menu opened, its item was picked and it closed"));
    ASSERT_TRUE(x.input_handled());
  }

  struct Case {
    const char* clipboard;
    const char* after;  // "1.5" when the paste is refused
  };

  // Pastes each case into the box holding "1.5", by each way of picking, the
  // box having the focus or not: by default a number, a word and two lines,
  // of which a box that holds a number takes the number alone.
  void paste_cases(forms::TextBox& box,
                   std::initializer_list<Case> cases = {{"2", "1.52"}, {"abc", "1.5"}, {"1.5\n2\n", "1.5"}}) {
    auto* edit = widget<QLineEdit>(box);
    ASSERT_NE(edit, nullptr);
    for (Pick how : {Pick::Click, Pick::Drag, Pick::Keys})
      for (bool focused : {true, false})
        for (const Case& c : cases) {
          SCOPED_TRACE(box.form().name() + "." + box.display_name() + ", pick " +
                       std::to_string(static_cast<int>(how)) + (focused ? ", focused, " : ", not focused, ") +
                       c.clipboard);
          type_over(box, QStringLiteral("1.5"));
          if (!focused) {
            ASSERT_TRUE(x.key(QStringLiteral("Tab")));
          }
          QProcess owner;
          ASSERT_TRUE(x_desktop::hold_clipboard_elsewhere(owner, QString::fromUtf8(c.clipboard)));
          const int beeps = desktop().beeps;
          pick_from_menu(*edit, QStringLiteral("Paste"), how);
          EXPECT_EQ(box.text(), c.after);
          EXPECT_EQ(edit->text(), QString::fromUtf8(c.after));
          EXPECT_EQ(desktop().beeps - beeps, std::string(c.after) == "1.5" ? 1 : 0);
        }
    EXPECT_TRUE(desktop().message_log.empty());
  }

  // Opens a window modally from the main window and runs `check` on it there.
  template <class Window>
  void in_window(forms::Control& opener, const std::function<void(Window&)>& check) {
    x_desktop::in_window<Window>(x, desktop(), app(), opener, check);
  }

  x_desktop::XServer x;
};

TEST_F(EditMenuOnX, TheValueBoxOfTheBudget) { paste_cases(main->Text_Uncert); }

TEST_F(EditMenuOnX, TheCoverageFactorsResult) {
  in_window<quandor::New_DistForm>(main->Menu_Screen_Coverage,
                                   [&](quandor::New_DistForm& screen) { paste_cases(screen.Text_Result); });
}

// A reading takes a pasted word as it stands, but not two lines.
TEST_F(EditMenuOnX, TheReadingsOfTheSampleStatistics) {
  in_window<quandor::Form_Meas_Stats>(main->Menu_Tools_Stats, [&](quandor::Form_Meas_Stats& stats) {
    paste_cases(*stats.Text_Meas[0], {{"2", "1.52"}, {" V", "1.5 V"}, {"1.5\n2\n", "1.5"}});
  });
}

TEST_F(EditMenuOnX, TheValuesOfThePercentCalculator) {
  in_window<quandor::Form_percent>(main->Menu_Tools_dBCal,
                                   [&](quandor::Form_percent& calculator) { paste_cases(calculator.Text_X); });
}

}  // namespace

int main(int argc, char** argv) {
  if (const int owner = x_desktop::serve_clipboard_if_asked(argc, argv); owner >= 0) return owner;
  return qtui_test::run_all_tests(argc, argv);
}
