// Keys held with Alt or Ctrl, typed on the X server's own keyboard (xdotool's
// test keyboard) into the window that has the input focus, as a person types
// them: an Alt combination is no typed key and goes to the menu bar or
// nowhere; every Ctrl+letter reaches the box's key rule as its control
// character, so a numeric box refuses it with its message and a text box
// goes on (Ctrl+A selecting the whole text).
#include <QApplication>
#include <QLineEdit>
#include <QProcess>
#include <QWindow>
#include <QtTest/QTest>

#include "app/new_mainform.h"
#include "entry/new_distform.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "x_desktop.h"

namespace {

class KeysOnX : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    main->Check_Sequence.set_value(0);
    QWidget* top = window(*main);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(x.active(*top));
  }

  // Clicks into the box, which then has the X input focus, and puts its text there by keys.
  void type_into(const forms::TextBox& box, const QString& text) {
    auto* edit = widget<QLineEdit>(box);
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    ASSERT_TRUE(x_desktop::eventually([&] { return edit->hasFocus(); }, box.name() + " has the focus"));
    if (!text.isEmpty()) keys({QStringLiteral("type"), text});
  }

  // Keys pressed on the X server's keyboard, and handled by the program.
  void keys(const QStringList& arguments) { ASSERT_TRUE(x.input(arguments)); }
  void key(const QString& name) { keys({QStringLiteral("key"), name}); }

  x_desktop::XServer x;
};

TEST_F(KeysOnX, AnAltCombinationIsNoTypedKey) {
  type_into(main->Text_Uncert, QStringLiteral("12"));
  key(QStringLiteral("alt+x"));
  EXPECT_EQ(main->Text_Uncert.text(), "12");
  EXPECT_EQ(widget<QLineEdit>(main->Text_Uncert)->text(), QStringLiteral("12"));
  type_into(main->Text_Description, QStringLiteral("Ref"));
  key(QStringLiteral("alt+f"));
  key(QStringLiteral("alt+shift+e"));
  EXPECT_EQ(main->Text_Description.text(), "Ref");
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu has an access key";
  EXPECT_TRUE(desktop().message_log.empty());
}

TEST_F(KeysOnX, ANumericBoxRefusesEveryCtrlLetter) {
  type_into(main->Text_Sens, QString());
  keys({QStringLiteral("type"), QStringLiteral("2")});
  key(QStringLiteral("ctrl+a"));
  ASSERT_EQ(desktop().message_log.size(), 1u);
  EXPECT_EQ(desktop().message_log.back(), "Valid # required:    Ctrl+A    key was pressed.");
  EXPECT_EQ(main->Text_Sens.text(), "1");
  type_into(main->Text_Uncert, QStringLiteral("3"));
  key(QStringLiteral("ctrl+shift+k"));
  ASSERT_EQ(desktop().message_log.size(), 2u);
  EXPECT_EQ(desktop().message_log.back(), "Valid # required:    Ctrl+K    key was pressed.");
  EXPECT_EQ(main->Text_Uncert.text(), "");
  EXPECT_EQ(widget<QLineEdit>(main->Text_Uncert)->text(), QString());
}

TEST_F(KeysOnX, ATextBoxTakesCtrlAAsSelectAll) {
  type_into(main->Text_Description, QStringLiteral("Reference"));
  key(QStringLiteral("ctrl+a"));
  EXPECT_EQ(widget<QLineEdit>(main->Text_Description)->selectedText(), QStringLiteral("Reference"));
  keys({QStringLiteral("type"), QStringLiteral("Std")});
  EXPECT_EQ(main->Text_Description.text(), "Std");
  key(QStringLiteral("ctrl+b"));
  EXPECT_EQ(main->Text_Description.text(), "Std");
  EXPECT_TRUE(desktop().message_log.empty());
}

// The distribution screen's boxes, in a window of its own that holds the input focus.
TEST_F(KeysOnX, TheDistributionScreensBoxesRefuseCtrlA) {
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& dist = dynamic_cast<quandor::New_DistForm&>(form);
    QWidget* top = window(dist);
    ASSERT_NE(top, nullptr);
    ASSERT_TRUE(x.active(*top));
    type_into(dist.Text_Result, QStringLiteral("2"));
    key(QStringLiteral("alt+e"));
    EXPECT_EQ(dist.Text_Result.text(), "2");
    key(QStringLiteral("ctrl+a"));
    ASSERT_EQ(desktop().message_log.size(), 1u);
    EXPECT_EQ(desktop().message_log.back(), "Valid # required:    Ctrl+A    key was pressed.");
    EXPECT_EQ(dist.Text_Result.text(), "");
    app().unload(dist);
  });
  main->Image_Uncert_Find.raise_click();
  EXPECT_TRUE(script.finished());
}

// AltGr, as a German keyboard has it, types characters ("@", the code page's
// euro sign): it is no Alt combination, and a numeric box refuses what it types.
TEST_F(KeysOnX, AltGrTypesItsCharacters) {
  ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("de")}), 0);
  struct UsLayoutAfter {
    ~UsLayoutAfter() { QProcess::execute(QStringLiteral("setxkbmap"), {QStringLiteral("us")}); }
  } us_layout_after;
  type_into(main->Text_Description, QStringLiteral("Ref"));
  key(QStringLiteral("ISO_Level3_Shift+q"));
  key(QStringLiteral("ISO_Level3_Shift+e"));
  EXPECT_EQ(main->Text_Description.text(), "Ref@\x80");
  type_into(main->Text_Uncert, QStringLiteral("12"));
  key(QStringLiteral("ISO_Level3_Shift+q"));
  ASSERT_EQ(desktop().message_log.size(), 1u);
  EXPECT_EQ(desktop().message_log.back(), "Valid # required:    @    key was pressed.");
  EXPECT_EQ(main->Text_Uncert.text(), "");
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
