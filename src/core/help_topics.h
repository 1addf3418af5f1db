#pragma once
// The built-in help topics: 71 titles with their texts, looked up by the
// topic viewer and offered, sorted, by the topic list.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// One title and its text. The text is in Windows-1252 and its lines are
// joined by CR LF, exactly as the viewer shows it (nothing after the last line).
struct Topic_Entry {
    std::string_view title;
    std::string_view text;
};

// The 71 topics in alphabetical order of title. "FUNCTION KEYS" and
// "SHORTCUTS" share one text, so the table holds 70 distinct texts.
std::span<const Topic_Entry> Topic_Table();

// The text of the first topic whose title equals `title` exactly (letter case
// and blanks count); nullopt when none does.
std::optional<std::string_view> topic_text(std::string_view title);

// What the viewer shows for a stored Help_Topic: the topic's text, or
// "NOT Found" followed directly by the stored value when no title matches.
std::string Help_Text_For(std::string_view help_topic);

// What a numbered help label stores in Help_Topic: 47 stands for "PARTIAL
// DERIVATIVES", 31 and 56 for "SYSTEM FILE"; any other number is stored as its
// decimal text, which the viewer reports as not found.
std::string help_title_for_number(int number);

// The 71 titles in the order of the platform's sorted list box.
std::vector<std::string_view> sorted_topic_titles();

}  // namespace core
