#include "core/list_sort.h"

#include <array>
#include <string>
#include <tuple>
#include <vector>

namespace core {
namespace {

bool ignored(unsigned char c) { return c == '-' || c == '\''; }

// Base letters of the code page's letters 0xC0 to 0xFF; "" marks the two
// signs among them (multiplication and division).
constexpr std::array<std::string_view, 64> high_letter_bases = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "SS",
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
    "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "Y"};

// The base letters a character sorts as, in capitals; empty for a non-letter.
std::string_view letter_base(unsigned char c) {
    static constexpr std::string_view capitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    if (c >= 'A' && c <= 'Z') return capitals.substr(c - 'A', 1);
    if (c >= 'a' && c <= 'z') return capitals.substr(c - 'a', 1);
    if (c >= 0xC0) return high_letter_bases[c - 0xC0];
    switch (c) {
        case 0x83: return "F";
        case 0x8A: case 0x9A: return "S";
        case 0x8C: case 0x9C: return "OE";
        case 0x8E: case 0x9E: return "Z";
        case 0x9F: return "Y";
        default: return "";
    }
}

bool is_capital(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x8A || c == 0x8C ||
           c == 0x8E || c == 0x9F;
}

// The letter in capitals with its accent kept: the accent level compares these.
unsigned char capital_form(unsigned char c) {
    if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
    if (c >= 0xE0 && c != 0xF7 && c != 0xFF) return static_cast<unsigned char>(c - 0x20);
    switch (c) {
        case 0x9A: return 0x8A;
        case 0x9C: return 0x8C;
        case 0x9E: return 0x8E;
        case 0xFF: return 0x9F;
        default: return c;
    }
}

int digit_value(unsigned char c) {
    if (c >= '0' && c <= '9') return c - '0';
    switch (c) {
        case 0xB9: return 1;  // superscript digits sort with their digits
        case 0xB2: return 2;
        case 0xB3: return 3;
        default: return -1;
    }
}

// Weights: blanks and other symbols by code (below 256), then digits, then letters.
constexpr int digit_weight = 300;
constexpr int letter_weight = 400;

struct Sort_Key {
    std::vector<int> base;     // letters without case or accent, digits, symbols
    std::vector<int> accents;  // letters with their accents, in capitals
    std::vector<int> cases;    // 1 for a capital letter: small letters come first
    std::vector<int> whole;    // every character; the ignored ones after all others

    auto levels() const { return std::tie(base, accents, cases, whole); }
};

Sort_Key sort_key(std::string_view text) {
    Sort_Key key;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        key.whole.push_back(ignored(c) ? 256 + c : c);
        if (ignored(c)) continue;
        if (std::string_view base = letter_base(c); !base.empty()) {
            for (char b : base) key.base.push_back(letter_weight + (b - 'A'));
        } else if (int digit = digit_value(c); digit >= 0) {
            key.base.push_back(digit_weight + digit);
        } else {
            key.base.push_back(c);
        }
        key.accents.push_back(capital_form(c));
        key.cases.push_back(is_capital(c) ? 1 : 0);
    }
    return key;
}

}  // namespace

bool sorted_list_less(std::string_view a, std::string_view b) {
    return sort_key(a).levels() < sort_key(b).levels();
}

}  // namespace core
