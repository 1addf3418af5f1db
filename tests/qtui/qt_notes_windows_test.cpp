// The remarks window on Qt: its rich text boxes show the texts with their
// line breaks, take typed keys through the model and hand Qt's own edits back.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableWidget>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "tools/form_remarks.h"
#include "tools/form_worksheet.h"

namespace {

class NotesWindowsTest : public qtui_test::ProgramFixture {};

TEST_F(NotesWindowsTest, RemarksBoxesShowTypeAndTakeEditsThroughTheModel) {
  click(widget(app().find<quandor::Form_Open>()->Image1));
  auto* main = app().find<quandor::New_MainForm>();
  ASSERT_NE(main, nullptr);
  app().state.Remarks_Text = "first\nsecond\n";
  bool seen = false;
  desktop().test_hooks.modal_shown = [&](forms::Form& form) {
    auto* remarks = dynamic_cast<quandor::Form_Remarks*>(&form);
    ASSERT_NE(remarks, nullptr);
    seen = true;
    auto* text = widget<QPlainTextEdit>(remarks->Text_Remarks);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("first\nsecond"));
    // A typed Enter goes to the model, which stores a CR LF line break.
    text->setFocus();
    QTextCursor end = text->textCursor();
    end.movePosition(QTextCursor::End);
    text->setTextCursor(end);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(text, &enter);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(text, &letter);
    EXPECT_EQ(remarks->Text_Remarks.text(), "first\nsecond\r\nx");
    EXPECT_EQ(remarks->Label_Line_Count.caption(), "3");
    EXPECT_EQ(text->toPlainText(), QStringLiteral("first\nsecond\nx"));
    // An edit Qt makes itself reaches the model as a paste.
    auto* pad = widget<QPlainTextEdit>(remarks->Text_Pad);
    ASSERT_NE(pad, nullptr);
    pad->setPlainText(QStringLiteral("a\nb"));
    EXPECT_EQ(remarks->Text_Pad.text(), "a\r\nb");
    // A selection made in the model shows in the widget.
    remarks->Text_Pad.set_selection(3, 1);
    EXPECT_EQ(pad->textCursor().selectedText(), QStringLiteral("b"));
    app().unload(*remarks);
  };
  main->Image_Remarks.raise_click();
  EXPECT_TRUE(seen);
  // Closed with "Save Changes on Exit " ticked (the option's default): both texts were stored.
  EXPECT_EQ(app().state.Remarks_Text, "first\nsecond \nx\n");
  EXPECT_EQ(app().state.Scratch_Pad_Text, "a\r\nb");
}

// A press on one cell and a release on another, with the move between them
// that shows the block while the button is down.
void drag(QTableWidget* table, QTableWidgetItem* from, QTableWidgetItem* to) {
  QWidget* view = table->viewport();
  const QPointF a(table->visualItemRect(from).center()), b(table->visualItemRect(to).center());
  QMouseEvent press(QEvent::MouseButtonPress, a, view->mapToGlobal(a), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view, &press);
  QMouseEvent move(QEvent::MouseMove, b, view->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view, &move);
  const int while_down = static_cast<int>(table->selectedItems().size());
  QMouseEvent release(QEvent::MouseButtonRelease, b, view->mapToGlobal(b), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(view, &release);
  EXPECT_EQ(static_cast<int>(table->selectedItems().size()), while_down) << "the block shown while dragging";
}

TEST_F(NotesWindowsTest, WorksheetStepGridShowsNoBlockAfterCopyToScratchPad) {
  click(widget(app().find<quandor::Form_Open>()->Image1));
  auto* main = app().find<quandor::New_MainForm>();
  ASSERT_NE(main, nullptr);
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto* sheet = dynamic_cast<quandor::Form_Worksheet*>(&form);
    ASSERT_NE(sheet, nullptr);
    auto* table = widget<QTableWidget>(sheet->Grid_1);
    ASSERT_NE(table, nullptr);
    drag(table, table->item(0, 0), table->item(1, 2));
    EXPECT_EQ(table->selectedItems().size(), 6);
    click(widget(sheet->Command_Clip));
    EXPECT_TRUE(table->selectedItems().isEmpty());
    // The user's drags still reach the model's block, which stays unshown.
    drag(table, table->item(2, 1), table->item(4, 3));
    EXPECT_TRUE(table->selectedItems().isEmpty());
    // Below the heading row the table's cells are the grid's: it has no fixed column.
    EXPECT_EQ(sheet->Grid_1.row(), 3);
    EXPECT_EQ(sheet->Grid_1.col(), 1);
    EXPECT_EQ(sheet->Grid_1.row_sel(), 5);
    EXPECT_EQ(sheet->Grid_1.col_sel(), 3);
    window(*sheet)->close();
  });
  auto* bar = widget(main->SSTab1)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  click(bar, bar->tabRect(1).center());
  click(widget(main->Image5));
  EXPECT_TRUE(script.finished());
  EXPECT_EQ(app().find<quandor::Form_Worksheet>(), nullptr);
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
