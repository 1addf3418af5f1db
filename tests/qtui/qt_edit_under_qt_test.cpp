// Edits Qt makes by itself (here text an input method commits) reach the
// model from deep inside Qt's handling of the event. Whatever the model makes
// of them (characters outside the code page become "?") reaches the widget
// only once Qt has returned: while Qt is still inside, the widget holds what
// Qt put there; after the event it shows exactly the model.
#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QtTest/QTest>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "tools/form_remarks.h"

namespace {

const QString kCommitted = QString::fromUtf8("a\u2713b");  // the tick is not in the code page

/// Text an input method commits into the focused widget.
void commit_text(QWidget* target, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(target, &event);
}

/// Text dropped on a widget as a drag from another program delivers it.
void drop_text(QWidget* target, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPointF at(5, 5);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &enter);
  QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &move);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(target, &drop);
}

class EditUnderQtTest : public qtui_test::ProgramFixture {
 protected:
  quandor::New_MainForm& open_main() {
    click(widget(app().find<quandor::Form_Open>()->Image1));
    auto* main = app().find<quandor::New_MainForm>();
    EXPECT_NE(main, nullptr);
    return *main;
  }
};

TEST_F(EditUnderQtTest, MultiLineBoxTakesTheModelsTextAfterQtsOwnEdit) {
  quandor::New_MainForm& main = open_main();
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& remarks = dynamic_cast<quandor::Form_Remarks&>(form);
    auto* box = widget<QPlainTextEdit>(remarks.Text_Remarks);
    ASSERT_NE(box, nullptr);
    // Qt tells the document's listeners of its own edit after the model has heard of it.
    std::vector<QString> seen;
    QObject::connect(box->document(), &QTextDocument::contentsChanged, box, [&] { seen.push_back(box->toPlainText()); });
    box->setFocus();
    commit_text(box, kCommitted);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), kCommitted);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("a?b"));
    EXPECT_EQ(remarks.Text_Remarks.text(), "a?b");
    app().unload(remarks);
  });
  main.Image_Remarks.raise_click();
  EXPECT_TRUE(script.finished());
}

TEST_F(EditUnderQtTest, LineEditTakesTheModelsTextAfterQtsOwnEdit) {
  quandor::New_MainForm& main = open_main();
  auto* box = widget<QLineEdit>(main.Text_Description);
  ASSERT_NE(box, nullptr);
  std::vector<QString> seen;
  QObject::connect(box, &QLineEdit::textChanged, box, [&] { seen.push_back(box->text()); });
  click(box);
  commit_text(box, kCommitted);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front(), kCommitted);
  EXPECT_EQ(box->text(), QStringLiteral("a?b"));
  EXPECT_EQ(main.Text_Description.text(), "a?b");
}

// Qt's Delete removes a line break of the model's text whole, however it is
// written (CR LF, a lone LF), and the model's text keeps the rest byte for byte.
TEST_F(EditUnderQtTest, DeleteInAManyLineBoxTakesAWholeLineBreak) {
  quandor::New_MainForm& main = open_main();
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& remarks = dynamic_cast<quandor::Form_Remarks&>(form);
    auto* box = widget<QPlainTextEdit>(remarks.Text_Pad);
    ASSERT_NE(box, nullptr);
    remarks.Text_Pad.set_text("one\r\ntwo\nthree\r\nfour");
    box->setFocus();
    QTextCursor at = box->textCursor();
    at.setPosition(3);
    box->setTextCursor(at);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(remarks.Text_Pad.text(), "onetwo\nthree\r\nfour");
    at.setPosition(6);
    box->setTextCursor(at);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(remarks.Text_Pad.text(), "onetwothree\r\nfour");
    EXPECT_EQ(box->toPlainText(), QStringLiteral("onetwothree\nfour"));
    app().unload(remarks);
  });
  main.Image_Remarks.raise_click();
  EXPECT_TRUE(script.finished());
}

// A drop is no road into a box: the box and the model keep what they held.
TEST_F(EditUnderQtTest, DropsAreRefused) {
  quandor::New_MainForm& main = open_main();
  type_over(main.Text_Description, QStringLiteral("kept"));
  auto* line = widget<QLineEdit>(main.Text_Description);
  drop_text(line, kCommitted);
  EXPECT_EQ(line->text(), QStringLiteral("kept"));
  EXPECT_EQ(main.Text_Description.text(), "kept");
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& remarks = dynamic_cast<quandor::Form_Remarks&>(form);
    auto* box = widget<QPlainTextEdit>(remarks.Text_Remarks);
    ASSERT_NE(box, nullptr);
    const std::string held = remarks.Text_Remarks.text();
    const QString shown = box->toPlainText();
    drop_text(box->viewport(), kCommitted);
    drop_text(box, kCommitted);
    EXPECT_EQ(remarks.Text_Remarks.text(), held);
    EXPECT_EQ(box->toPlainText(), shown);
    app().unload(remarks);
  });
  main.Image_Remarks.raise_click();
  EXPECT_TRUE(script.finished());
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
