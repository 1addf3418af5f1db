/*
 * Joins the five per-letter help tables into one table, which is built on the first call and kept
 * for the run. Topics are found by exact title, and the list of titles is sorted for the topic
 * list box.
 */
#include "core/help_topics.h"

#include <algorithm>

#include "core/help_topic_parts.h"
#include "core/list_sort.h"

namespace core {

std::span<const Topic_Entry> Topic_Table() {
    // The parts are added in letter order, so the table is alphabetical only while each part is
    // sorted. The entries hold views onto the parts' literals, so no topic text is copied.
    static const std::vector<Topic_Entry> table = [] {
        std::vector<Topic_Entry> all;
        for (auto part : {help_parts::topics_a_to_d(), help_parts::topics_e_to_o(), help_parts::topics_p_to_r(),
                          help_parts::topics_s(), help_parts::topics_t_to_w()}) {
            all.insert(all.end(), part.begin(), part.end());
        }
        return all;
    }();
    return table;
}

std::optional<std::string_view> topic_text(std::string_view title) {
    for (const Topic_Entry& entry : Topic_Table()) {
        if (entry.title == title) return entry.text;
    }
    return std::nullopt;
}

std::string Help_Text_For(std::string_view help_topic) {
    if (auto text = topic_text(help_topic)) return std::string(*text);
    // Nothing separates the two pieces: a stored "12" gives "NOT Found12".
    return "NOT Found" + std::string(help_topic);
}

std::string help_title_for_number(int number) {
    switch (number) {
        case 47: return "PARTIAL DERIVATIVES";
        case 31:
        case 56: return "SYSTEM FILE";
        default: return std::to_string(number);
    }
}

std::vector<std::string_view> sorted_topic_titles() {
    std::vector<std::string_view> titles;
    for (const Topic_Entry& entry : Topic_Table()) titles.push_back(entry.title);
    // Sorting by sorted_list_less, not by table order, makes the list match the platform's sorted
    // list box.
    std::sort(titles.begin(), titles.end(), sorted_list_less);
    return titles;
}

}  // namespace core
