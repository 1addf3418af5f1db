// The remarks window on Qt: its rich text boxes show the texts with their
// line breaks, take typed keys through the model and hand Qt's own edits back.
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "qt_test_support.h"
#include "tools/form_remarks.h"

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

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
