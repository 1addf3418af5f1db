// A box shows its whole text, however long, and keeps the program's length
// limit and no other: the limit holds for what is typed and pasted, a text
// set from code may be longer, and a box without a limit takes any length.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QtTest/QTest>
#include <string>

#include "app/new_mainform.h"
#include "dof/form_meas_stats.h"
#include "entry/form_units.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"

namespace {

class BoxLimits : public qtui_test::MainWindowFixture {
 protected:
  // Clicks into the box and puts the caret after its text.
  QLineEdit* caret_at_end(const forms::TextBox& box) {
    auto* edit = widget<QLineEdit>(box);
    EXPECT_NE(edit, nullptr);
    if (!edit) return nullptr;
    click(edit);
    QTest::keyClick(edit, Qt::Key_End);
    return edit;
  }
};

TEST_F(BoxLimits, ABoxShowsALongerTextSetFromCodeWholeAndAnEditKeepsIt) {
  main->Check_Sequence.set_value(0);
  const std::string reading(65535, '7');
  main->Text_Description.set_text(reading);
  QLineEdit* edit = caret_at_end(main->Text_Description);
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(edit->text().size(), 65535);
  // Over its limit of 29, the description takes no typed key, and a Backspace takes one character.
  QTest::keyClick(edit, Qt::Key_A);
  EXPECT_EQ(main->Text_Description.text(), reading);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(main->Text_Description.text(), reading.substr(1));
  EXPECT_EQ(edit->text().size(), 65534);
}

TEST_F(BoxLimits, ABoxWithoutALimitTakesAnyLength) {
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& stats = dynamic_cast<quandor::Form_Meas_Stats&>(form);
    forms::TextBox& box = *stats.Text_Meas[0];
    ASSERT_EQ(box.max_length, 0);
    box.set_text(std::string(65535, '1'));
    QLineEdit* edit = caret_at_end(box);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text().size(), 65535);
    QTest::keyClick(edit, Qt::Key_2);
    EXPECT_EQ(box.text(), std::string(65535, '1') + "2");
    EXPECT_EQ(edit->text().size(), 65536);
    app().unload(stats);
  });
  main->Image_Meas_Stats.raise_click();
  EXPECT_TRUE(script.finished());
}

TEST_F(BoxLimits, AnEditableListShowsItsWholeText) {
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& units = dynamic_cast<quandor::Form_Units&>(form);
    units.units.set_text(std::string(40000, 'V'));
    auto* combo = widget<QComboBox>(units.units);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    EXPECT_EQ(combo->lineEdit()->text().size(), 40000);
    app().unload(units);
  });
  main->Open_Units_Screen();
  EXPECT_TRUE(script.finished());
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
