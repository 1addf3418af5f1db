// A two-line budget computed end to end through Qt's widgets: the entry line
// typed with the sequence switched off, F1 for each line, k picked on the
// coverage-factor screen that F5 opens, F4 for the results; the tables show
// what the budget holds.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest/QTest>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "entry/new_distform.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"

namespace {

class BudgetTest : public qtui_test::MainWindowFixture {
 protected:
  void enter_line(const QString& description, const QString& value, const QString& units, const QString& dist,
                  const QString& deg, const QString& div) {
    type_over(main->Text_Description, description);
    type_over(main->Text_Uncert, value);
    type_over(main->Text_Units, units);
    type_over(main->Text_Sens, QStringLiteral("1"));
    type_over(main->Text_Dist, dist);
    type_over(main->Text_Deg, deg);
    type_over(main->Text_Div, div);
    // The key goes to the window: the menu's shortcut computes the line.
    QTest::keyClick(window(*main), Qt::Key_F1);
  }

  /// The text a table shows for a cell of the model's grid (fixed row and column are headers).
  QString shown(const forms::Grid& grid, int row, int col) {
    auto* table = widget<QTableWidget>(grid);
    if (!table) return QStringLiteral("<no table>");
    QTableWidgetItem* item = table->item(row - grid.fixed_rows, col - grid.fixed_cols);
    return item ? item->text() : QString();
  }
};

TEST_F(BudgetTest, TwoLinesAndTheCoverageFactorGiveTheExpandedUncertainty) {
  click(widget(main->Check_Sequence));
  ASSERT_EQ(main->Check_Sequence.value(), 0);

  enter_line(QStringLiteral("Repeatability"), QStringLiteral("0.6"), QStringLiteral("mm"), QStringLiteral("Norm"),
             QStringLiteral("9"), QStringLiteral("2"));
  EXPECT_EQ(main->Grid_Type_A.text(1, 1), "Repeatability");
  EXPECT_EQ(main->Grid_Type_A.text(1, 9), "0.3");
  EXPECT_EQ(main->Text_Description.text(), "");  // the entry line is ready for the next one
  EXPECT_EQ(main->Combo_Active_Line.text(), "2");
  enter_line(QStringLiteral("Temperature"), QStringLiteral("0.8"), QStringLiteral("mm"), QStringLiteral("Rec"),
             QStringLiteral("9"), QStringLiteral("2"));
  EXPECT_EQ(main->Grid_Type_A.text(2, 9), "0.4");

  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto* dist = dynamic_cast<quandor::New_DistForm*>(&form);
    ASSERT_NE(dist, nullptr);
    EXPECT_EQ(dist->caption(), "Coverage Factor (k)");
    EXPECT_TRUE(window(*dist)->isVisible());
    EXPECT_EQ(window(*dist)->windowModality(), Qt::ApplicationModal);
    // Ten degrees of freedom, picked with the keyboard from the top of the list.
    auto* degrees = widget<QComboBox>(dist->Combo_Deg);
    ASSERT_NE(degrees, nullptr);
    const int ten = degrees->findText(QStringLiteral("10"));
    ASSERT_GT(ten, 0);
    degrees->setFocus();
    QTest::keyClick(degrees, Qt::Key_Home);
    for (int i = 0; i < ten; ++i) QTest::keyClick(degrees, Qt::Key_Down);
    EXPECT_EQ(dist->Combo_Deg.text(), "10");
    click(widget(dist->Command_Compute));
    EXPECT_EQ(widget<QLineEdit>(dist->Text_Result)->text(), QStringLiteral("2.284"));
    click(widget(dist->Command_OK));
  });
  QTest::keyClick(window(*main), Qt::Key_F5);
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(script.opened(), std::vector<std::string>{"New_DistForm"});
  EXPECT_EQ(app().find<quandor::New_DistForm>(), nullptr);
  EXPECT_EQ(main->Grid_Results.text(1, 4), "2.284");

  QApplication::processEvents();  // the main window is active again
  QTest::keyClick(window(*main), Qt::Key_F4);
  // Standard uncertainties .3 and .4: 0.5 by root-sum-square, times k.
  EXPECT_EQ(main->Grid_Results.text(2, 1), "0.5");
  EXPECT_EQ(main->Grid_Results.text(2, 3), "0.5");
  EXPECT_EQ(main->Grid_Results.text(1, 6), "1.142");
  EXPECT_TRUE(desktop().message_log.empty());

  for (int row = 1; row <= 2; ++row)
    for (int col = 1; col <= 10; ++col)
      EXPECT_EQ(shown(main->Grid_Type_A, row, col).toStdString(), main->Grid_Type_A.text(row, col))
          << "A" << row << " column " << col;
  for (int row = 1; row <= 3; ++row)
    for (int col = 1; col <= 7; ++col)
      EXPECT_EQ(shown(main->Grid_Results, row, col).toStdString(), main->Grid_Results.text(row, col))
          << "results row " << row << " column " << col;
  EXPECT_EQ(shown(main->Grid_Type_A, 2, 1), QStringLiteral("Temperature"));
  EXPECT_EQ(shown(main->Grid_Results, 1, 6), QStringLiteral("1.142"));
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
