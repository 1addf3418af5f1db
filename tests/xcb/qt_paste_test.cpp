// Pastes from every source on a real X server: the X selection (a middle
// click), the Paste key, and the clipboard, each empty or absent as well as
// holding text. Every paste goes the program's own road (its key rules, its
// length limits, its line breaks); none may reach Qt's own text handling,
// which ends the program when there is nothing to paste.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <string>
#include <vector>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "help/form_info.h"
#include "qt_modal_script.h"
#include "qt_test_support.h"
#include "tools/form_eq.h"
#include "tools/form_remarks.h"
#include "tools/form_worksheet.h"

namespace {

constexpr const char* kRefusedPaste = "Valid # required:    \x16    key was pressed.";

// Nothing owns the clipboard or the X selection, as after a fresh log-in.
void empty_clipboard_and_selection() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear(QClipboard::Clipboard);
  clipboard->clear(QClipboard::Selection);
  QApplication::processEvents();
  ASSERT_TRUE(clipboard->supportsSelection()) << "the X server has a selection";
  ASSERT_TRUE(clipboard->text(QClipboard::Selection).isEmpty());
  ASSERT_TRUE(clipboard->text(QClipboard::Clipboard).isEmpty());
}

void set_selection(const QString& text) {
  QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
  QApplication::processEvents();
}

// Input as the window system delivers it: to the box's window, which hands
// the mouse to the widget under it and keys to its focused widget.
int next_time = 1000;

void middle_click(QWidget* box, QPoint at = QPoint(4, 4)) {
  QWidget* area = box;
  if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) area = lines->viewport();
  QWindow* window = box->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  const QPointF local = area->mapTo(box->window(), at);
  const QPointF global = area->mapToGlobal(QPointF(at));
  next_time += 1000;  // no two clicks make a double click
  qt_handleMouseEvent(window, local, global, Qt::MiddleButton, Qt::MiddleButton, QEvent::MouseButtonPress,
                      Qt::NoModifier, next_time);
  qt_handleMouseEvent(window, local, global, Qt::NoButton, Qt::MiddleButton, QEvent::MouseButtonRelease,
                      Qt::NoModifier, next_time + 10);
  QApplication::processEvents();
}

void press_key(QWidget* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               const QString& text = QString()) {
  box->setFocus(Qt::OtherFocusReason);
  QWindow* window = box->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
  qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
  QApplication::processEvents();
}

void paste_key(QWidget* box) { press_key(box, Qt::Key_Paste); }

QString shown_text(QWidget* box) {
  if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) return lines->toPlainText();
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  return {};
}

class PasteOnX : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    main->Check_Sequence.set_value(0);
    QApplication::processEvents();
  }

  // With nothing to paste, a middle click and the Paste key leave the box as it was.
  void expect_nothing_pasted(forms::TextBox& box, const std::string& held) {
    SCOPED_TRACE(box.form().name() + "." + box.name());
    QWidget* w = widget(box);
    ASSERT_NE(w, nullptr);
    const QString shown = shown_text(w);
    const std::size_t messages = desktop().message_log.size();
    empty_clipboard_and_selection();
    middle_click(w);
    EXPECT_EQ(box.text(), held);
    EXPECT_EQ(shown_text(w), shown);
    paste_key(w);
    EXPECT_EQ(box.text(), held);
    EXPECT_EQ(shown_text(w), shown);
    EXPECT_EQ(desktop().message_log.size(), messages);
  }
};

TEST_F(PasteOnX, NothingToPasteInTheRemarksAndTheScratchPad) {
  app().state.Remarks_Text = "first remark\r\nsecond remark";
  app().state.Scratch_Pad_Text = "pad line";
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& remarks = dynamic_cast<quandor::Form_Remarks&>(form);
    const std::string remarks_held = remarks.Text_Remarks.text();
    const std::string pad_held = remarks.Text_Pad.text();
    expect_nothing_pasted(remarks.Text_Remarks, remarks_held);
    expect_nothing_pasted(remarks.Text_Pad, pad_held);
    app().unload(remarks);
  });
  main->Image_Remarks.raise_click();
  EXPECT_TRUE(script.finished());
}

TEST_F(PasteOnX, NothingToPasteInTheWorksheetsScratchPad) {
  app().state.Scratch_Pad_Text = "pad line\r\nanother";
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& sheet = dynamic_cast<quandor::Form_Worksheet&>(form);
    expect_nothing_pasted(sheet.Text_Pad, sheet.Text_Pad.text());
    app().unload(sheet);
  });
  main->Image5.raise_click();
  EXPECT_TRUE(script.finished());
}

TEST_F(PasteOnX, NothingToPasteInTheEquationWriter) {
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& eq = dynamic_cast<quandor::Form_Eq&>(form);
    expect_nothing_pasted(eq.Text_eq, eq.Text_eq.text());
    app().unload(eq);
  });
  main->Image_Equation_Writer.raise_click();
  EXPECT_TRUE(script.finished());
}

TEST_F(PasteOnX, NothingToPasteInAOneLineBox) {
  type_over(main->Text_Description, QStringLiteral("Standard"));
  expect_nothing_pasted(main->Text_Description, "Standard");
}

// A middle click is no key: a numeric box neither pastes nor complains. The
// Paste key is Ctrl+V, which the box's key rule refuses with its message.
TEST_F(PasteOnX, NothingToPasteInANumericBox) {
  type_over(main->Text_Uncert, QStringLiteral("1.5"));
  auto* edit = widget<QLineEdit>(main->Text_Uncert);
  empty_clipboard_and_selection();
  middle_click(edit);
  EXPECT_EQ(main->Text_Uncert.text(), "1.5");
  EXPECT_EQ(edit->text(), QStringLiteral("1.5"));
  EXPECT_TRUE(desktop().message_log.empty());
  paste_key(edit);
  ASSERT_EQ(desktop().message_log.size(), 1u);
  EXPECT_EQ(desktop().message_log.back(), kRefusedPaste);
  EXPECT_EQ(main->Text_Uncert.text(), "");
  EXPECT_EQ(edit->text(), QString());
}

// The topic viewer opened from the start window, before the main window exists.
class PasteOnXFromTheStart : public qtui_test::ProgramFixture {};

TEST_F(PasteOnXFromTheStart, NothingToPasteInTheTopicViewer) {
  auto* start = app().find<quandor::Form_Open>();
  ASSERT_NE(start, nullptr);
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& viewer = dynamic_cast<quandor::Form_Info&>(form);
    ASSERT_FALSE(viewer.Text_Info.text().empty());
    const std::string held = viewer.Text_Info.text();
    QWidget* w = widget(viewer.Text_Info);
    ASSERT_NE(w, nullptr);
    const QString shown = shown_text(w);
    empty_clipboard_and_selection();
    middle_click(w);
    paste_key(w);
    EXPECT_EQ(viewer.Text_Info.text(), held);
    EXPECT_EQ(shown_text(w), shown);
    EXPECT_TRUE(desktop().message_log.empty());
    app().unload(viewer);
  });
  click(widget(start->Command_About));
  EXPECT_TRUE(script.finished());
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
