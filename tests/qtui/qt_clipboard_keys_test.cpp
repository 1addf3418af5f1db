// Keys as the platform delivers them: the Ctrl+letters reach the model's key
// rule as the desktop's character codes, whatever text the platform gives
// them; the desktop's other editing keys (Shift+Insert, the Paste key ...)
// are the model's editing keys, which no key rule sees; other keys held with
// Ctrl stay with the widget.
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest/QTest>

#include "app/form_open.h"
#include "app/new_mainform.h"
#include "qt_test_support.h"
#include "../test_case_names.h"

namespace {

struct Key_Case {
  const char* what;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* text;  // as a platform may give it
  int code;          // the model's key code, -1 for none
};

void PrintTo(const Key_Case& c, std::ostream* os) {
  *os << c.what << ": key 0x" << std::hex << static_cast<int>(c.key) << std::dec
      << (c.modifiers & Qt::ControlModifier ? " Ctrl" : "") << (c.modifiers & Qt::AltModifier ? " Alt" : "")
      << (c.modifiers & Qt::ShiftModifier ? " Shift" : "") << " with the text " << test_names::quoted(c.text)
      << " is code " << c.code;
}

class ModelKeyCode : public testing::TestWithParam<Key_Case> {};

TEST_P(ModelKeyCode, IsTheDesktopsCodeOfTheKey) {
  const Key_Case& c = GetParam();
  const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf8(c.text));
  EXPECT_EQ(qtui::model_key_code(event), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ModelKeyCode,
    testing::Values(Key_Case{"ctrl_v_with_its_control_character", Qt::Key_V, Qt::ControlModifier, "\x16", 22},
                    // Qt Test and some platforms give the letter as the text of Ctrl+V.
                    Key_Case{"ctrl_v_with_a_letter", Qt::Key_V, Qt::ControlModifier, "v", 22},
                    Key_Case{"ctrl_c", Qt::Key_C, Qt::ControlModifier, "\x03", 3},
                    Key_Case{"ctrl_x", Qt::Key_X, Qt::ControlModifier, "\x18", 24},
                    Key_Case{"ctrl_z", Qt::Key_Z, Qt::ControlModifier, "\x1a", 26},
                    Key_Case{"shift_insert", Qt::Key_Insert, Qt::ShiftModifier, "", forms::keys::kPasteKey},
                    Key_Case{"ctrl_insert", Qt::Key_Insert, Qt::ControlModifier, "", forms::keys::kCopyKey},
                    Key_Case{"shift_delete", Qt::Key_Delete, Qt::ShiftModifier, "", forms::keys::kCutKey},
                    // Some platforms give Shift+Insert a control character as its text.
                    Key_Case{"shift_insert_with_a_text", Qt::Key_Insert, Qt::ShiftModifier, "\x16",
                             forms::keys::kPasteKey},
                    Key_Case{"plain_v", Qt::Key_V, Qt::NoModifier, "v", 'v'},
                    Key_Case{"capital_v", Qt::Key_V, Qt::ShiftModifier, "V", 'V'},
                    // Every Ctrl+letter is its control character, with Shift too.
                    Key_Case{"ctrl_a", Qt::Key_A, Qt::ControlModifier, "a", 1},
                    Key_Case{"ctrl_shift_a", Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier, "A", 1},
                    Key_Case{"ctrl_shift_z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Z", 26},
                    Key_Case{"ctrl_k", Qt::Key_K, Qt::ControlModifier, "\x0b", 11},
                    Key_Case{"ctrl_h_is_backspaces_character", Qt::Key_H, Qt::ControlModifier, "\b", 8},
                    Key_Case{"ctrl_m_is_enters_character", Qt::Key_M, Qt::ControlModifier, "\r", 13},
                    Key_Case{"ctrl_home_stays_with_the_box", Qt::Key_Home, Qt::ControlModifier, "", -1},
                    Key_Case{"ctrl_digit_stays_with_the_box", Qt::Key_1, Qt::ControlModifier, "1", -1},
                    // The keyboard's own editing keys.
                    Key_Case{"paste_key", Qt::Key_Paste, Qt::NoModifier, "", forms::keys::kPasteKey},
                    Key_Case{"shift_paste_key", Qt::Key_Paste, Qt::ShiftModifier, "", forms::keys::kPasteKey},
                    Key_Case{"copy_key", Qt::Key_Copy, Qt::NoModifier, "", forms::keys::kCopyKey},
                    Key_Case{"cut_key", Qt::Key_Cut, Qt::NoModifier, "", forms::keys::kCutKey},
                    Key_Case{"undo_key", Qt::Key_Undo, Qt::NoModifier, "", forms::keys::kUndoKey},
                    // Alt is no typed key, whatever the key.
                    Key_Case{"alt_letter", Qt::Key_X, Qt::AltModifier, "x", -1},
                    Key_Case{"alt_shift_letter", Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, "X", -1},
                    Key_Case{"alt_function_key", Qt::Key_F8, Qt::AltModifier, "", -1},
                    Key_Case{"alt_enter", Qt::Key_Return, Qt::AltModifier, "\r", -1},
                    Key_Case{"plain_delete_stays_with_the_box", Qt::Key_Delete, Qt::NoModifier, "\x7f", -1},
                    Key_Case{"plain_insert_stays_with_the_box", Qt::Key_Insert, Qt::NoModifier, "", -1},
                    // AltGr is Ctrl with Alt on some keyboards, and types characters.
                    Key_Case{"altgr_character", Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, "@", '@'},
                    Key_Case{"enter", Qt::Key_Return, Qt::NoModifier, "\r", 13},
                    Key_Case{"f4", Qt::Key_F4, Qt::NoModifier, "", forms::keys::kF1 + 3}),
    [](const testing::TestParamInfo<Key_Case>& info) { return std::string(info.param.what); });

// Shift+Insert and the Paste key in a number box of the main window, through
// the widget: they paste through the box's paste rule (a word refused whole
// with a beep, a number taken at the caret) and never reach its key rule,
// which would show "Valid # required" and empty the box.
class ClipboardKeysInBoxes : public qtui_test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    main->Check_Sequence.set_value(0);
    QApplication::processEvents();
    QGuiApplication::clipboard()->setText(QStringLiteral("2;abc"));
  }
};

TEST_F(ClipboardKeysInBoxes, ShiftInsertAndThePasteKeyPasteThroughANumberBoxsRule) {
  const struct {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{"Shift+Insert", Qt::Key_Insert, Qt::ShiftModifier}, {"the Paste key", Qt::Key_Paste, Qt::NoModifier}};
  auto* edit = widget<QLineEdit>(main->Text_Uncert);
  for (const auto& k : keys) {
    SCOPED_TRACE(k.what);
    type_over(main->Text_Uncert, QStringLiteral("1.5"));
    desktop().message_log.clear();
    const int beeps = desktop().beeps;
    QGuiApplication::clipboard()->setText(QStringLiteral("2;abc"));
    QTest::sendKeyEvent(QTest::Click, edit, k.key, QString(), k.modifiers);
    EXPECT_TRUE(desktop().message_log.empty());
    EXPECT_EQ(desktop().beeps, beeps + 1);
    EXPECT_EQ(main->Text_Uncert.text(), "1.5");
    EXPECT_EQ(edit->text(), QStringLiteral("1.5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("25"));
    QTest::sendKeyEvent(QTest::Click, edit, k.key, QString(), k.modifiers);
    EXPECT_TRUE(desktop().message_log.empty());
    EXPECT_EQ(desktop().beeps, beeps + 1);
    EXPECT_EQ(main->Text_Uncert.text(), "1.525");
    EXPECT_EQ(edit->text(), QStringLiteral("1.525"));
  }
}

// Ctrl+V stays with the key rule, which refuses it in a number box.
TEST_F(ClipboardKeysInBoxes, CtrlVInANumberBoxIsRefusedByItsKeyRule) {
  type_over(main->Text_Uncert, QStringLiteral("1.5"));
  QGuiApplication::clipboard()->setText(QStringLiteral("25"));
  auto* edit = widget<QLineEdit>(main->Text_Uncert);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  ASSERT_FALSE(desktop().message_log.empty());
  EXPECT_EQ(desktop().message_log.back(), "Valid # required:    Ctrl+V    key was pressed.");
  EXPECT_EQ(main->Text_Uncert.text(), "");
  EXPECT_EQ(edit->text(), QString());
}

TEST_F(ClipboardKeysInBoxes, TheTwinsPasteCopyAndCutInATextBox) {
  type_over(main->Text_Description, QStringLiteral("Ref "));
  auto* edit = widget<QLineEdit>(main->Text_Description);
  QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(main->Text_Description.text(), "Ref 2;abc");
  EXPECT_EQ(edit->text(), QStringLiteral("Ref 2;abc"));
  edit->setSelection(0, 3);
  QTest::keyClick(edit, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Ref"));
  edit->setSelection(3, 6);
  QTest::keyClick(edit, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral(" 2;abc"));
  EXPECT_EQ(main->Text_Description.text(), "Ref");
  EXPECT_EQ(edit->text(), QStringLiteral("Ref"));
  EXPECT_TRUE(desktop().message_log.empty());
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
