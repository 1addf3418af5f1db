// One whole entry sequence through real dialogs: Enter in the value box opens
// the units screen, and each screen's OK closes it and opens the next, each
// one modal in its own event loop, until the line lands in the Type A table.
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QtTest/QTest>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "entry/form_correlation.h"
#include "entry/form_sen.h"
#include "entry/form_units.h"
#include "entry/new_distform.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"

namespace {

class EntrySequenceTest : public qtui_test::ProgramFixture {
 protected:
  void SetUp() override {
    // Options in file order; "Skip Correlation and Sensitivity Screens" (the 11th) unticked.
    dir_.write_settings();
    dir_.write("QD3_Options.txt", " 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 1 \r\n 0 \r\n 0 \r\n");
    start(false);
    click(widget(app().find<quandor::Form_Open>()->Image1));
    main = app().find<quandor::New_MainForm>();
    ASSERT_NE(main, nullptr);
    QApplication::processEvents();
  }

  static bool shown_on_screen(const std::string& form_name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName().toStdString() == form_name && w->isVisible()) return true;
    return false;
  }

  /// The window is up, modal, and the only one taking input.
  void expect_modal(forms::Form& form) {
    qtui::FormWindow* w = window(form);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(QApplication::activeModalWidget(), w);
  }

  /// The screen before has closed: gone from the program and from the screen.
  template <class Form>
  void expect_closed(const std::string& name) {
    EXPECT_EQ(app().find<Form>(), nullptr);
    EXPECT_FALSE(shown_on_screen(name)) << name;
  }

  quandor::New_MainForm* main = nullptr;
};

TEST_F(EntrySequenceTest, EnterInTheValueRunsEveryScreenInTurn) {
  ASSERT_EQ(main->Check_Sequence.value(), 1);
  ASSERT_EQ(main->Check_Skip.value(), 0);
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto* units = dynamic_cast<quandor::Form_Units*>(&form);
    ASSERT_NE(units, nullptr);
    expect_modal(*units);
    EXPECT_EQ(window(*units)->windowTitle(), QStringLiteral("Select or Enter an Uncertainty unit"));
    auto* list = widget<QComboBox>(units->units);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->lineEdit(), nullptr);
    QTest::keyClicks(list->lineEdit(), QStringLiteral("mV"));
    EXPECT_EQ(units->units.text(), "mV");
    click(widget(units->Command_OK));
  });
  script.then([&](forms::Form& form) {
    auto* correlation = dynamic_cast<quandor::Form_Correlation*>(&form);
    ASSERT_NE(correlation, nullptr);
    expect_closed<quandor::Form_Units>("Form_Units");
    expect_modal(*correlation);
    click(widget(*correlation->Option_Cor[3]));
    EXPECT_TRUE(correlation->Option_Cor[3]->value());
    click(widget(correlation->Command_OK));
  });
  script.then([&](forms::Form& form) {
    auto* sen = dynamic_cast<quandor::Form_Sen*>(&form);
    ASSERT_NE(sen, nullptr);
    expect_closed<quandor::Form_Correlation>("Form_Correlation");
    expect_modal(*sen);
    EXPECT_TRUE(sen->Option_Sen[0]->value());
    click(widget(sen->Command_Exit));
  });
  script.then([&](forms::Form& form) {
    auto* dist = dynamic_cast<quandor::New_DistForm*>(&form);
    ASSERT_NE(dist, nullptr);
    expect_closed<quandor::Form_Sen>("Form_Sen");
    expect_modal(*dist);
    EXPECT_EQ(dist->caption(), "Distribution Divisor Determination");
    click(widget(dist->Command_Compute));
    EXPECT_EQ(widget<QLineEdit>(dist->Text_Result)->text(), QStringLiteral("2"));
    click(widget(dist->Command_OK));
  });

  auto* value = widget<QLineEdit>(main->Text_Uncert);
  ASSERT_NE(value, nullptr);
  click(widget(main->Text_Description));
  QTest::keyClicks(widget(main->Text_Description), QStringLiteral("Ripple"));
  click(value);
  QTest::keyClicks(value, QStringLiteral("0.5"));
  QTest::keyClick(value, Qt::Key_Return);

  EXPECT_TRUE(script.finished());
  EXPECT_EQ(script.opened(), (std::vector<std::string>{"Form_Units", "Form_Correlation", "Form_Sen", "New_DistForm"}));
  expect_closed<quandor::New_DistForm>("New_DistForm");
  EXPECT_TRUE(desktop().message_log.empty());

  // The screens wrote the entry line and the line was computed into row A1.
  auto* table = widget<QTableWidget>(main->Grid_Type_A);
  ASSERT_NE(table, nullptr);
  const char* expected[] = {"Ripple", "0.5", "mV", ".5", "1", "t", ">100", "2"};
  for (int col = 1; col <= 8; ++col) {
    EXPECT_EQ(main->Grid_Type_A.text(1, col), expected[col - 1]) << "column " << col;
    ASSERT_NE(table->item(0, col - 1), nullptr);
    EXPECT_EQ(table->item(0, col - 1)->text().toStdString(), expected[col - 1]) << "column " << col;
  }
  EXPECT_FALSE(main->Grid_Type_A.text(1, 9).empty());
  EXPECT_EQ(table->item(0, 8)->text().toStdString(), main->Grid_Type_A.text(1, 9));
  EXPECT_EQ(main->Combo_Active_Line.text(), "2");
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
