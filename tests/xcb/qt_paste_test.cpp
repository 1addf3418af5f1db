// Pastes from every source on a real X server: the X selection (a middle
// click), the Paste key, and the clipboard, each empty or absent as well as
// holding text. Every paste goes the program's own road (its key rules, its
// length limits, its line breaks); none may reach Qt's own text handling,
// which ends the program when there is nothing to paste.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <string>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "entry/form_sen.h"
#include "help/form_info.h"
#include "modal_on_x.h"
#include "qt_test_support.h"
#include "tools/form_eq.h"
#include "tools/form_remarks.h"
#include "tools/form_worksheet.h"
#include "x_desktop.h"

namespace {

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

void press_key(QWidget* box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  box->setFocus(Qt::OtherFocusReason);
  QWindow* window = box->window()->windowHandle();
  ASSERT_NE(window, nullptr);
  qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers);
  qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers);
  QApplication::processEvents();
}

void paste_key(QWidget* box) { press_key(box, Qt::Key_Paste); }

QString shown_text(QWidget* box) {
  if (auto* lines = qobject_cast<QPlainTextEdit*>(box)) return lines->toPlainText();
  if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->currentText();
  return {};
}

class PasteOnX : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    main->Check_Sequence.set_value(0);
    // The window manager's focus, arriving late, would move the focus under the test's hands.
    ASSERT_TRUE(x.active(*window(*main)));
  }

  // With nothing to paste, a middle click and the Paste key leave the box as it was.
  void expect_nothing_pasted(forms::TextBox& box) {
    SCOPED_TRACE(box.form().name() + "." + box.name());
    QWidget* w = widget(box);
    ASSERT_NE(w, nullptr);
    const std::string held = box.text();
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

  // Opens a window modally from the main window and runs `check` on it there.
  template <class Window>
  void in_window(forms::Control& opener, const std::function<void(Window&)>& check) {
    x_desktop::in_window<Window>(x, desktop(), app(), opener, check);
  }

  x_desktop::XServer x;
};

// ---- nothing to paste ----

TEST_F(PasteOnX, NothingToPasteInTheRemarksAndTheScratchPad) {
  app().state.Remarks_Text = "first remark\r\nsecond remark";
  app().state.Scratch_Pad_Text = "pad line";
  in_window<quandor::Form_Remarks>(main->Image_Remarks, [&](quandor::Form_Remarks& remarks) {
    expect_nothing_pasted(remarks.Text_Remarks);
    expect_nothing_pasted(remarks.Text_Pad);
  });
}

TEST_F(PasteOnX, NothingToPasteInTheWorksheetsScratchPad) {
  app().state.Scratch_Pad_Text = "pad line\r\nanother";
  in_window<quandor::Form_Worksheet>(main->Image5,
                                     [&](quandor::Form_Worksheet& sheet) { expect_nothing_pasted(sheet.Text_Pad); });
}

TEST_F(PasteOnX, NothingToPasteInTheEquationWriter) {
  in_window<quandor::Form_Eq>(main->Image_Equation_Writer, [&](quandor::Form_Eq& eq) { expect_nothing_pasted(eq.Text_eq); });
}

TEST_F(PasteOnX, NothingToPasteInAOneLineBox) {
  type_over(main->Text_Description, QStringLiteral("Standard"));
  expect_nothing_pasted(main->Text_Description);
}

// With nothing to paste a middle click and the Paste key change nothing in a
// numeric box and say nothing: the Paste key pastes, it is no typed Ctrl+V
// for the box's key rule to refuse.
TEST_F(PasteOnX, NothingToPasteInANumericBox) {
  type_over(main->Text_Uncert, QStringLiteral("1.5"));
  expect_nothing_pasted(main->Text_Uncert);
  EXPECT_EQ(desktop().beeps, 0);
}

// The topic viewer opened from the start window, before the main window exists.
class PasteOnXFromTheStart : public qtui_test::ProgramFixture {
 protected:
  x_desktop::XServer x;
};

TEST_F(PasteOnXFromTheStart, NothingToPasteInTheTopicViewer) {
  auto* start = app().find<quandor::Form_Open>();
  ASSERT_NE(start, nullptr);
  ASSERT_TRUE(x.active(*window(*start)));
  qtui_test::ModalScript script(desktop(), app());
  script.then([&](forms::Form& form) {
    auto& viewer = dynamic_cast<quandor::Form_Info&>(form);
    ASSERT_TRUE(x.active(*window(viewer)));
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

// ---- text to paste ----

// The selection goes in where the mouse is, as Ctrl+V's paste goes in: a line
// break becomes a blank in a one-line box, and no more goes in than the box's
// limit (29 for the description) leaves room for.
TEST_F(PasteOnX, AMiddleClickPastesTheSelectionAsCtrlVDoes) {
  type_over(main->Text_Description, QStringLiteral("Ref"));
  auto* edit = widget<QLineEdit>(main->Text_Description);
  set_selection(QStringLiteral("A\nB"));
  middle_click(edit, QPoint(edit->width() - 3, edit->height() / 2));
  EXPECT_EQ(main->Text_Description.text(), "RefA B");
  EXPECT_EQ(edit->text(), QStringLiteral("RefA B"));
  set_selection(QStringLiteral("0123456789012345678901234567890123456789"));
  middle_click(edit, QPoint(edit->width() - 3, edit->height() / 2));
  EXPECT_EQ(main->Text_Description.text(), "RefA B01234567890123456789012");
  EXPECT_EQ(edit->text(), QStringLiteral("RefA B01234567890123456789012"));
  EXPECT_TRUE(desktop().message_log.empty());
}

// What a middle click at the end of a number box holding "1.5" leaves there.
struct Selection_Case {
  const char* selection;
  const char* after;  // "1.5" when the paste is refused, with one beep
};

// A number box takes a middle click as every paste into it: whole, and only
// when its rule would take each character typed. A refusal beeps, shows no
// message and leaves the box as it was, though the box's key rule refuses
// Ctrl+V; a number that fits goes in at the mouse. The sensitivity screen's
// boxes take what fits and judge it by their check, as they judge a typed
// key: a refused character beeps, shows its message and empties the box.
TEST_F(PasteOnX, AMiddleClickIntoANumberBoxPastesANumberAndRefusesTheRest) {
  const auto check = [&](forms::TextBox& box, std::initializer_list<Selection_Case> cases) {
    auto* edit = widget<QLineEdit>(box);
    ASSERT_NE(edit, nullptr);
    for (const Selection_Case& c : cases) {
      SCOPED_TRACE(box.form().name() + "." + box.name() + " and \"" + c.selection + "\"");
      type_over(box, QStringLiteral("1.5"));
      const int beeps = desktop().beeps;
      set_selection(QString::fromUtf8(c.selection));
      middle_click(edit, QPoint(edit->width() - 3, edit->height() / 2));
      EXPECT_EQ(box.text(), c.after);
      EXPECT_EQ(edit->text(), QString::fromUtf8(c.after));
      EXPECT_EQ(desktop().beeps, beeps + (std::string(c.after) == "1.5" ? 1 : 0));
    }
    EXPECT_TRUE(desktop().message_log.empty());
  };
  // The value box holds nine characters.
  check(main->Text_Uncert, {{"abc", "1.5"}, {"2\n5", "1.5"}, {"2\r\n", "1.52"}, {"2.5820E-04", "1.5"}, {"2", "1.52"},
                            {"2E-4", "1.52E-4"}});
  // The sensitivity screen's boxes hold eight and let Ctrl+V through.
  in_window<quandor::Form_Sen>(main->Label_Header(7), [&](quandor::Form_Sen& sen) {
    sen.Option_Sen[1]->set_value(true);  // "Enter a value": its one box shows
    check(sen.Text1, {{"2.58E-4", "1.5"}, {"2E-4", "1.52E-4"}});
    auto* edit = widget<QLineEdit>(sen.Text1);
    for (const char* refused : {"a", "2 5", "\n2\n5"}) {
      SCOPED_TRACE(std::string("Form_Sen.Text1 and \"") + refused + "\"");
      type_over(sen.Text1, QStringLiteral("1.5"));
      const int beeps = desktop().beeps;
      const std::size_t messages = desktop().message_log.size();
      set_selection(QString::fromUtf8(refused));
      middle_click(edit, QPoint(edit->width() - 3, edit->height() / 2));
      ASSERT_EQ(desktop().message_log.size(), messages + 1);
      EXPECT_EQ(desktop().message_log.back(), "Valid # Required");
      EXPECT_EQ(sen.Text1.text(), "");
      EXPECT_EQ(edit->text(), QString());
      EXPECT_EQ(desktop().beeps, beeps + 1);
    }
  });
}

// In a box of many lines the selection keeps its line breaks and goes in at
// the start of the line clicked; the Paste key pastes the clipboard at the caret.
TEST_F(PasteOnX, ManyLineBoxesPasteTheSelectionAndTheClipboardWithTheirLines) {
  in_window<quandor::Form_Remarks>(main->Image_Remarks, [&](quandor::Form_Remarks& remarks) {
    auto* box = widget<QPlainTextEdit>(remarks.Text_Remarks);
    ASSERT_NE(box, nullptr);
    remarks.Text_Remarks.set_text("first\r\nsecond");
    set_selection(QStringLiteral("one\ntwo "));
    middle_click(box, box->cursorRect(QTextCursor(box->document()->findBlockByNumber(1))).center());
    EXPECT_EQ(remarks.Text_Remarks.text(), "first\r\none\r\ntwo second");
    EXPECT_EQ(box->toPlainText(), QStringLiteral("first\none\ntwo second"));
    QGuiApplication::clipboard()->setText(QStringLiteral("[pad]"));
    paste_key(box);
    EXPECT_EQ(remarks.Text_Remarks.text(), "first\r\none\r\ntwo [pad]second");
    EXPECT_EQ(box->toPlainText(), QStringLiteral("first\none\ntwo [pad]second"));
  });
}

// An editable list's box that holds a number (the worksheet's element boxes)
// takes a middle click of a number, refuses a word with a beep, and takes
// nothing from an empty selection.
TEST_F(PasteOnX, AnEditableListThatHoldsANumberTakesAMiddleClickOfANumber) {
  in_window<quandor::Form_Worksheet>(main->Image5, [&](quandor::Form_Worksheet& sheet) {
    auto* combo = widget<QComboBox>(sheet.Combo_1);
    ASSERT_NE(combo, nullptr);
    ASSERT_NE(combo->lineEdit(), nullptr);
    const std::string held = sheet.Combo_1.text();
    set_selection(QStringLiteral("V1"));
    middle_click(combo->lineEdit());
    EXPECT_EQ(sheet.Combo_1.text(), held);
    EXPECT_EQ(combo->currentText(), QString::fromStdString(held));
    EXPECT_EQ(desktop().beeps, 1);
    set_selection(QStringLiteral("7"));
    middle_click(combo->lineEdit());
    EXPECT_EQ(sheet.Combo_1.text(), "7" + held);
    EXPECT_EQ(combo->currentText(), QString::fromStdString("7" + held));
    empty_clipboard_and_selection();
    middle_click(combo->lineEdit());
    EXPECT_EQ(sheet.Combo_1.text(), "7" + held);
    EXPECT_EQ(desktop().beeps, 1);
    EXPECT_TRUE(desktop().message_log.empty());
  });
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
