#pragma once
// The topic texts, kept in five files by initial letter of the title so that
// each stays readable. Only help_topics.cpp uses these.
#include <span>
#include <string_view>

#include "core/help_topics.h"

namespace core::help_parts {

// The one text that two titles share: "FUNCTION KEYS" and "SHORTCUTS".
inline constexpr std::string_view function_keys_text =
    "FUNCTION KEYS:\r\n"
    "    F1 - Compute Active Line\r\n"
    "    F2 - User Application #1\r\n"
    "    F3 - User Application #2\r\n"
    "    F4 - Compute Expanded Uncert\r\n"
    "    F5 - Coverage Factor\r\n"
    "    F6 - Effective Degrees of Freedom\r\n"
    "    F7 - Header Information\r\n"
    "    F8 - Remarks / Scratch Pad\r\n"
    "    F9 - Edit Active Line\r\n"
    "    F11 - Copy Highlighted Line(s)\r\n"
    "    F12 - Paste to Highlighted Line(s)\r\n"
    "\r\n"
    "SHORTCUTS:\r\n"
    "    1) Click a shaded header box (above an Entry box) to bring up its selection screen.   \r\n"
    "    2) Click a Type A or Type B line to make it the Active Line (see Options).\r\n"
    "    3) Click a Results Field to copy it to Windows Clipboard.\r\n"
    "    4) Double Click a Type A or Type B line to copy it to Entry boxes.\r\n"
    "    5) Double Click an Entry box to clear it.";

std::span<const Topic_Entry> topics_a_to_d();
std::span<const Topic_Entry> topics_e_to_o();
std::span<const Topic_Entry> topics_p_to_r();
std::span<const Topic_Entry> topics_s();
std::span<const Topic_Entry> topics_t_to_w();

}  // namespace core::help_parts
