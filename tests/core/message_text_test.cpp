/*
 * Checks that Printable_Message turns NUL, other control bytes and 0x7F into '?', keeps CR, LF and
 * tab, and passes bytes from 0x80 upward unchanged.
 */
#include "core/message_text.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintableMessage, ShowsControlCharactersAsQuestionMarksAndKeepsLineBreaks) {
  EXPECT_EQ(core::Printable_Message("Data File a\x01" "b.unc not found.\r\n\r\nTry\tagain \x7f."),
            "Data File a?b.unc not found.\r\n\r\nTry\tagain ?.");
  EXPECT_EQ(core::Printable_Message("Caf\xE9 \x80 5 \xB5m"), "Caf\xE9 \x80 5 \xB5m");
  EXPECT_EQ(core::Printable_Message(std::string_view("a\0b", 3)), "a?b");
}

}  // namespace
