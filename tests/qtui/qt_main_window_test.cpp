// The main window on Qt: model and widgets agree, typed keys pass the
// window's key filter, and the window paints as a desktop window.
#include <QCheckBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QHeaderView>
#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QMenuBar>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "qt_test_support.h"

namespace {

class MainWindowTest : public qtui_test::MainWindowFixture {
 protected:
  static void type_key(QWidget* target, Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
  }
};

TEST_F(MainWindowTest, GridCellSetInTheModelShowsInTheTable) {
  auto* table = widget<QTableWidget>(main->Grid_Type_A);
  ASSERT_NE(table, nullptr);
  main->Grid_Type_A.set_text(3, 2, "0.0125");
  ASSERT_NE(table->item(2, 1), nullptr);
  EXPECT_EQ(table->item(2, 1)->text(), QStringLiteral("0.0125"));
  // The fixed row and column are the table's headers.
  EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QStringLiteral("DESCRIPTION"));
  EXPECT_EQ(table->verticalHeaderItem(19)->text(), QStringLiteral("A20"));
  EXPECT_EQ(table->horizontalHeaderItem(0)->background().color(), QColor(192, 192, 192));
  EXPECT_EQ(table->horizontalHeader()->sectionSize(0), qtui::px(main->Grid_Type_A.col_width(1)));
  // White results cells that take no value.
  auto* results = widget<QTableWidget>(main->Grid_Results);
  EXPECT_EQ(results->item(1, 3)->background().color(), QColor(255, 255, 255));
}

TEST_F(MainWindowTest, ClickingAndDraggingCellsReachesTheModel) {
  auto* table = widget<QTableWidget>(main->Grid_Type_B);
  const QRect first = table->visualItemRect(table->item(1, 0));
  const QRect last = table->visualItemRect(table->item(3, 2));
  click(table->viewport(), first.center());
  EXPECT_EQ(main->Grid_Type_B.row(), 2);
  EXPECT_EQ(main->Grid_Type_B.col(), 1);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(first.center()), table->viewport()->mapToGlobal(QPointF(first.center())),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(table->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(last.center()),
                      table->viewport()->mapToGlobal(QPointF(last.center())), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(table->viewport(), &release);
  EXPECT_EQ(main->Grid_Type_B.row_sel(), 4);
  EXPECT_EQ(main->Grid_Type_B.col_sel(), 3);
  EXPECT_EQ(table->selectedItems().size(), 9);
}

// Keys the table would act on by itself (copy, select all, the page and end
// keys) either reach the model or do nothing: the table never shows a cell or a
// block the model does not have, and puts nothing on the clipboard behind it.
TEST_F(MainWindowTest, KeysLeftToTheTableChangeNothingBehindTheModel) {
  auto* table = widget<QTableWidget>(main->Grid_Type_A);
  main->Grid_Type_A.set_text(2, 1, "Gauge");
  click(table->viewport(), table->visualItemRect(table->item(1, 0)).center());
  ASSERT_EQ(main->Grid_Type_A.row(), 2);
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Case& c : {Case{Qt::Key_C, Qt::ControlModifier}, Case{Qt::Key_Insert, Qt::ControlModifier},
                        Case{Qt::Key_A, Qt::ControlModifier}, Case{Qt::Key_X, Qt::ControlModifier},
                        Case{Qt::Key_End, Qt::ControlModifier}, Case{Qt::Key_Home, Qt::ControlModifier},
                        Case{Qt::Key_PageDown, Qt::NoModifier}, Case{Qt::Key_End, Qt::NoModifier},
                        Case{Qt::Key_Home, Qt::NoModifier}, Case{Qt::Key_PageUp, Qt::NoModifier}}) {
    SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
    QTest::keyClick(table, c.key, c.modifiers);
    // The fixed row and column are the table's headers.
    EXPECT_EQ(table->currentIndex().row() + 1, main->Grid_Type_A.row());
    EXPECT_EQ(table->currentIndex().column() + 1, main->Grid_Type_A.col());
    const int block_rows = std::abs(main->Grid_Type_A.row_sel() - main->Grid_Type_A.row()) + 1;
    const int block_cols = std::abs(main->Grid_Type_A.col_sel() - main->Grid_Type_A.col()) + 1;
    EXPECT_LE(table->selectedItems().size(), block_rows * block_cols);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
  }
  // The moves themselves are the model's.
  QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(main->Grid_Type_A.row(), 20);
  EXPECT_EQ(main->Grid_Type_A.col(), 10);
  QTest::keyClick(table, Qt::Key_Home);
  EXPECT_EQ(main->Grid_Type_A.col(), 1);
}

TEST_F(MainWindowTest, ClearEntriesLeavesTheHighlightedTypeBLineToDelete) {
  main->Grid_Type_A.set_text(1, 1, "Ay");
  main->Grid_Type_B.set_text(1, 1, "Bee");
  auto* table = widget<QTableWidget>(main->Grid_Type_B);
  const QPointF first(table->visualItemRect(table->item(0, 0)).center());
  const QPointF last(table->visualItemRect(table->item(0, 9)).center());
  QMouseEvent press(QEvent::MouseButtonPress, first, table->viewport()->mapToGlobal(first), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(table->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, last, table->viewport()->mapToGlobal(last), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(table->viewport(), &release);
  ASSERT_EQ(app().state.Focus_Grid, "Type B");

  auto* bar = widget(main->SSTab1)->findChild<QTabBar*>();
  click(bar, bar->tabRect(2).center());
  ASSERT_EQ(main->SSTab1.current_tab(), 2);
  // The focus on the tab strip, as a click on its page puts it there.
  widget(main->SSTab1)->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(app().focused(), &main->SSTab1);
  click(widget(main->Image_Clear_Entries));
  EXPECT_EQ(main->Combo_Cor.text(), "N/A");
  EXPECT_EQ(app().state.Focus_Grid, "Type B");
  EXPECT_EQ(table->selectedItems().size(), 10);
  click(widget(main->Image_Hightlight_Delete));
  ASSERT_FALSE(desktop().message_log.empty());
  EXPECT_EQ(desktop().message_log.back(), "Delete Type B, Row 1 to 1?");
  EXPECT_EQ(main->Grid_Type_B.text(1, 1), "");
  EXPECT_EQ(main->Grid_Type_A.text(1, 1), "Ay");
}

TEST_F(MainWindowTest, KeysTypedIntoTheUncertaintyBoxPassTheNumericFilter) {
  main->Check_Sequence.set_value(0);  // plain typing, no entry screens
  auto* box = widget<QLineEdit>(main->Text_Uncert);
  ASSERT_NE(box, nullptr);
  box->setFocus();
  QApplication::processEvents();
  type_key(box, Qt::Key_5, QStringLiteral("5"));
  EXPECT_EQ(main->Text_Uncert.text(), "5");
  EXPECT_EQ(box->text(), QStringLiteral("5"));
  EXPECT_EQ(box->cursorPosition(), 1);
  type_key(box, Qt::Key_X, QStringLiteral("x"));
  ASSERT_FALSE(desktop().message_log.empty());
  EXPECT_EQ(desktop().message_log.back(), "Valid # required:    x    key was pressed.");
  EXPECT_EQ(main->Text_Uncert.text(), "");
  EXPECT_EQ(box->text(), QString());
}

TEST_F(MainWindowTest, PasteFromQtGoesToTheModelWithoutTheKeyFilter) {
  auto* box = widget<QLineEdit>(main->Text_Description);
  QGuiApplication::clipboard()->setText(QStringLiteral("Gauge block"));
  box->setFocus();
  box->paste();  // as the context menu's Paste does
  EXPECT_EQ(main->Text_Description.text(), "Gauge block");
  EXPECT_EQ(box->text(), QStringLiteral("Gauge block"));
}

// A one-line box never holds a line end: pasted through the real widget,
// each line break is one blank in the model and on screen.
TEST_F(MainWindowTest, APastedLineBreakIsABlankInAOneLineBox) {
  auto* box = widget<QLineEdit>(main->Text_Description);
  QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\nc"));
  box->setFocus();
  box->paste();
  EXPECT_EQ(main->Text_Description.text(), "a b c");
  EXPECT_EQ(box->text(), QStringLiteral("a b c"));
}

TEST_F(MainWindowTest, GridScrollingGoesBothWays) {
  auto* table = widget<QTableWidget>(main->Grid_Type_A);
  main->Grid_Type_A.set_top_row(5);
  EXPECT_EQ(table->rowAt(0), 4);  // the view shows line 5 at its top
  // The user drags the scroll bar (which counts pixels, a row at a time).
  table->verticalScrollBar()->setValue(2 * table->verticalHeader()->defaultSectionSize());
  EXPECT_EQ(main->Grid_Type_A.top_row(), 3);
  EXPECT_EQ(table->rowAt(0), 2);
}

// The budget grids scroll on until their last line stands at the top; a grid
// whose rows all show has no bar to scroll with.
TEST_F(MainWindowTest, GridsScrollAsFarAsTheLastRow) {
  auto* table = widget<QTableWidget>(main->Grid_Type_A);
  main->Grid_Type_A.set_top_row(20);
  EXPECT_EQ(table->rowAt(0), 19);
  EXPECT_EQ(main->Grid_Type_A.top_row(), 20);
  auto* results = widget<QTableWidget>(main->Grid_Results);
  EXPECT_EQ(results->verticalScrollBar()->maximum(), 0);
}

// After a top row set by the program the bar's arrows go on from the rows shown.
TEST_F(MainWindowTest, TheBarsArrowsGoOnFromTheProgramsTopRow) {
  auto* table = widget<QTableWidget>(main->Grid_Type_A);
  main->Grid_Type_A.set_top_row(12);
  table->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(main->Grid_Type_A.top_row(), 11);
  EXPECT_EQ(table->rowAt(0), 10);
  table->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(main->Grid_Type_A.top_row(), table->rowAt(0) + 1);
  EXPECT_GT(main->Grid_Type_A.top_row(), 11);
}

TEST_F(MainWindowTest, ATabClickBringsItsPageForward) {
  auto* bar = widget(main->SSTab1)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  QWidget* option_box = widget(main->Check_Normalize);
  EXPECT_LT(option_box->x(), 0);  // parked with its hidden page
  click(bar, bar->tabRect(3).center());
  EXPECT_EQ(main->SSTab1.current_tab(), 3);
  EXPECT_EQ(bar->currentIndex(), 3);
  EXPECT_GE(option_box->x(), 0);
  EXPECT_LT(widget(main->Text_Uncert)->x(), 0);
  // A click on an option box ticks it in the model.
  const int before = main->Check_Normalize.value();
  click(option_box);
  EXPECT_EQ(main->Check_Normalize.value(), 1 - before);
}

TEST_F(MainWindowTest, ClosingByTheFrameAsksAndNoKeepsTheWindow) {
  answer_yes = false;
  window(*main)->close();
  ASSERT_FALSE(desktop().message_log.empty());
  EXPECT_EQ(desktop().message_log.back(), "Exit Quandor ?");
  EXPECT_NE(app().find<quandor::New_MainForm>(), nullptr);
  EXPECT_TRUE(window(*main)->isVisible());
}

TEST_F(MainWindowTest, FileExitAnsweredYesEndsTheProgram) {
  QAction* file = window(*main)->menu_bar()->actions().front();
  QAction* exit = file->menu()->actions().back();
  ASSERT_EQ(exit->text(), QStringLiteral("Exit"));
  exit->trigger();
  EXPECT_EQ(desktop().message_log.back(), "Exit Quandor ?");
  EXPECT_TRUE(app().ended());
  EXPECT_EQ(window(*main), nullptr);
  EXPECT_TRUE(desktop().quitting());
}

TEST_F(MainWindowTest, TheWindowPaintsAsADesktopWindow) {
  main->Grid_Type_A.set_text(1, 1, "Standard resistor");
  const QImage shot = window(*main)->grab().toImage();
  const std::string file = dir_.path() + "/main_window.png";
  ASSERT_TRUE(shot.save(QString::fromStdString(file)));
  const QImage read(QString::fromStdString(file));
  ASSERT_FALSE(read.isNull());
  EXPECT_GE(read.width(), 640);
  QSet<QRgb> colours;
  for (int y = 0; y < read.height(); y += 3)
    for (int x = 0; x < read.width(); x += 3) colours.insert(read.pixel(x, y));
  EXPECT_GT(colours.size(), 12);
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
