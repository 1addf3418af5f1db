// Texts, caret positions, keys and file filters crossing from the program to Qt.
#include <QKeyEvent>

#include "qt_test_support.h"
#include "qtui/adapters/control_adapter.h"
#include "qtui/file_dialog.h"
#include "qtui/text_convert.h"

namespace {

TEST(TextConvertTest, CodePageCharactersRoundTrip) {
  const std::string text = "5 \xB5" "A \x80 \xE9\t\r\n";
  EXPECT_EQ(qtui::to_qt(text), QString::fromUtf8("5 \xC2\xB5" "A \xE2\x82\xAC \xC3\xA9\t\r\n"));
  EXPECT_EQ(qtui::from_qt(qtui::to_qt(text)), text);
  EXPECT_EQ(qtui::from_qt(QString::fromUtf8("\xE2\x88\x9A")), "?");  // outside the code page
}

TEST(TextConvertTest, EachLineBreakShowsAsOneNewLine) {
  EXPECT_EQ(qtui::to_qt_lines("a\n\rb\r\nc\rd\ne"), QStringLiteral("a\nb\nc\nd\ne"));
  EXPECT_EQ(qtui::from_qt_lines(QStringLiteral("a\nb")), "a\r\nb");
}

TEST(TextConvertTest, CaretPositionsMapAcrossLineBreaks) {
  const std::string text = "ab\r\ncd\r\n";
  // program position -> shown position
  EXPECT_EQ(qtui::display_position(text, 2), 2);
  EXPECT_EQ(qtui::display_position(text, 4), 3);
  EXPECT_EQ(qtui::display_position(text, 6), 5);
  EXPECT_EQ(qtui::display_position(text, 8), 6);
  // shown position -> program position
  EXPECT_EQ(qtui::text_position(text, 3), 4);
  EXPECT_EQ(qtui::text_position(text, 5), 6);
  EXPECT_EQ(qtui::text_position(text, 99), 8);
}

TEST(TextConvertTest, KeysBecomeTheProgramsKeyCodes) {
  auto code = [](Qt::Key key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    return qtui::model_key_code(QKeyEvent(QEvent::KeyPress, key, mods, text));
  };
  EXPECT_EQ(code(Qt::Key_5, "5"), '5');
  EXPECT_EQ(code(Qt::Key_E, "e"), 'e');
  EXPECT_EQ(code(Qt::Key_Return, "\r"), 13);
  EXPECT_EQ(code(Qt::Key_Escape, "\x1b"), 27);
  EXPECT_EQ(code(Qt::Key_Backspace, "\b"), 8);
  EXPECT_EQ(code(Qt::Key_F4, ""), forms::keys::kF1 + 3);
  EXPECT_EQ(code(Qt::Key_unknown, QString::fromUtf8("\xC3\xA9")), 0xE9);
  EXPECT_EQ(code(Qt::Key_Tab, "\t"), -1);   // Tab moves the focus instead
  EXPECT_EQ(code(Qt::Key_Backtab, "", Qt::ShiftModifier), forms::keys::kBackTab);  // in the program's order
  EXPECT_EQ(code(Qt::Key_Backtab, "", Qt::ShiftModifier | Qt::ControlModifier), -1);
  EXPECT_EQ(code(Qt::Key_Left, ""), -1);    // caret keys stay with Qt
  // Ctrl+V reaches the key rule as the desktop's code 22 (the rest in qt_clipboard_keys_test).
  EXPECT_EQ(code(Qt::Key_V, "\x16", Qt::ControlModifier), forms::keys::kPaste);
}

TEST(FileDialogFilterTest, PairsBecomeQtNameFilters) {
  EXPECT_EQ(qtui::qt_name_filters("Degrees of Freedom (*.deg)|*.deg|All Files (*.*)|*.*"),
            QStringList({"Degrees of Freedom (*.deg)", "All Files (*.*)"}));
  EXPECT_EQ(qtui::qt_name_filters("Text|*.txt;*.prn"), QStringList({"Text (*.txt *.prn)"}));
  // A description is shown whole, its own parentheses kept.
  EXPECT_EQ(qtui::qt_name_filters("Excel Text File (Tab delimited) (*.txt)|*.txt|"),
            QStringList({"Excel Text File (Tab delimited) (*.txt)"}));
  EXPECT_EQ(qtui::qt_name_filters("Lists (long)|*.txt"), QStringList({"Lists (long) (*.txt)"}));
  EXPECT_EQ(qtui::qt_name_filters("Text (*.txt;*.prn)|*.txt;*.prn"), QStringList({"Text (*.txt *.prn)"}));
  EXPECT_TRUE(qtui::qt_name_filters("").isEmpty());
}

}  // namespace

int main(int argc, char** argv) { return qtui_test::run_all_tests(argc, argv); }
