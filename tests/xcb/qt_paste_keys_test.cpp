// Shift+Insert and the keyboard's Paste key, pressed on the X server's own
// keyboard (xdotool) with the clipboard held by another program: in a box
// that holds a number they paste through the box's paste rule, over the
// selection or at the caret, as the box's menu does (a word refused whole
// with one bell, a copied cell without its line end, a reading as it
// stands); no key rule takes them for a typed control character, so no
// "Valid # required" and no emptied box. Ctrl+V stays the key rule's.
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QtTest/QTest>
#include <string>

#include "app/new_mainform.h"
#include "clipboard_owner.h"
#include "dof/form_meas_stats.h"
#include "modal_on_x.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

// The keys as xdotool names them: Shift+Insert, and the Paste key's keysym.
const char* const kPasteKeys[] = {"shift+Insert", "XF86Paste"};

struct Paste_Case {
  const char* clipboard;
  bool whole;         // the box's whole text selected first, else the caret at its end
  const char* after;  // what the box holding "1.5" then holds
  int beeps;
};

class PasteKeysOnX : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    main->Check_Sequence.set_value(0);
    ASSERT_TRUE(x.active(*window(*main)));
  }

  // Each key with each case, into the box holding "1.5" with the X input focus.
  void paste_cases(forms::TextBox& box, std::initializer_list<Paste_Case> cases) {
    auto* edit = widget<QLineEdit>(box);
    ASSERT_NE(edit, nullptr);
    for (const char* key : kPasteKeys)
      for (const Paste_Case& c : cases) {
        SCOPED_TRACE(box.form().name() + "." + box.display_name() + ", " + key + ", \"" + c.clipboard + "\"" +
                     (c.whole ? " over the whole text" : " at the end"));
        type_over(box, QStringLiteral("1.5"));
        ASSERT_TRUE(x_desktop::eventually([&] { return edit->hasFocus(); }, box.name() + " has the focus"));
        ASSERT_TRUE(x.key(QStringLiteral("End")));
        if (c.whole) {
          ASSERT_TRUE(x.key(QStringLiteral("shift+Home")));
        }
        QProcess owner;
        ASSERT_TRUE(x_desktop::hold_clipboard_elsewhere(owner, QString::fromUtf8(c.clipboard)));
        const int beeps = desktop().beeps;
        ASSERT_TRUE(x.key(QString::fromLatin1(key)));
        EXPECT_EQ(box.text(), c.after);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.after));
        EXPECT_EQ(desktop().beeps - beeps, c.beeps);
      }
    EXPECT_TRUE(desktop().message_log.empty());
  }

  x_desktop::XServer x;
};

TEST_F(PasteKeysOnX, TheValueBoxOfTheBudgetPastesThroughItsRule) {
  paste_cases(main->Text_Uncert, {{"4.5", true, "4.5", 0},
                                  {"2", false, "1.52", 0},
                                  {"2\r\n", false, "1.52", 0},
                                  {"abc", false, "1.5", 1},
                                  {"4\n5", true, "1.5", 1}});
}

TEST_F(PasteKeysOnX, AReadingTakesThePasteAsItStands) {
  x_desktop::in_window<quandor::Form_Meas_Stats>(x, desktop(), app(), main->Menu_Tools_Stats,
                                                 [&](quandor::Form_Meas_Stats& stats) {
                                                   paste_cases(*stats.Text_Meas[0], {{"5 V", true, "5 V", 0},
                                                                                     {" mm", false, "1.5 mm", 0},
                                                                                     {"4\n5", true, "1.5", 1}});
                                                 });
}

// Ctrl+V is a typed key: the number box's key rule refuses it with its
// message and empties the box, as it does every Ctrl+letter.
TEST_F(PasteKeysOnX, CtrlVStaysWithTheKeyRule) {
  type_over(main->Text_Uncert, QStringLiteral("1.5"));
  auto* edit = widget<QLineEdit>(main->Text_Uncert);
  ASSERT_TRUE(x_desktop::eventually([&] { return edit->hasFocus(); }, "the value box has the focus"));
  QProcess owner;
  ASSERT_TRUE(x_desktop::hold_clipboard_elsewhere(owner, QStringLiteral("4.5")));
  ASSERT_TRUE(x.key(QStringLiteral("ctrl+v")));
  ASSERT_EQ(desktop().message_log.size(), 1u);
  EXPECT_EQ(desktop().message_log.back(), "Valid # required:    Ctrl+V    key was pressed.");
  EXPECT_EQ(main->Text_Uncert.text(), "");
  EXPECT_EQ(edit->text(), QString());
}

}  // namespace

int main(int argc, char** argv) {
  if (const int owner = x_desktop::serve_clipboard_if_asked(argc, argv); owner >= 0) return owner;
  return qtui_test::run_all_tests(argc, argv);
}
