#include "core/uncert_report.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "core/budget_line.h"
#include "core/field_buffer.h"
#include "core/line_text.h"

namespace core {

namespace {

// Widths of the ten columns of a component block; column 2 starts in column 32.
constexpr std::array<std::size_t, Budget_Column_Count> kBlockWidths = {31, 9, 7, 5, 9, 7, 7, 9, 13, 13};
// Results values start in columns 32, 50 and 69.
constexpr std::array<std::size_t, 3> kResultsStarts = {31, 49, 68};

using Block_Texts = std::array<std::string, Budget_Column_Count>;

// Windows-1252 capitals: the ASCII letters and the accented ones of the code page.
char Upper_Char(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 0x20);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 0x20);
  switch (c) {
    case 0x9A: return static_cast<char>(0x8A);  // š
    case 0x9C: return static_cast<char>(0x8C);  // œ
    case 0x9E: return static_cast<char>(0x8E);  // ž
    case 0xFF: return static_cast<char>(0x9F);  // ÿ
    default: return ch;
  }
}

std::string Upper_Text(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) ch = Upper_Char(ch);
  return upper;
}

// Each text is followed by blanks up to its column's width; a longer text is
// kept whole and pushes the later columns right. A TAB, CR or LF inside a text
// is written as a blank: a viewer would widen a TAB to its own stops, and a
// line end would break the row. The tenth column only when
// the variances are part of the report. The line is trimmed, except that a
// row without a description keeps the blanks of its empty first column, so
// its values stand under their headings.
std::string Block_Line(const Block_Texts& texts, bool with_variance) {
  const std::size_t columns = with_variance ? Budget_Column_Count : Budget_Column_Count - 1;
  std::string line;
  for (std::size_t c = 0; c < columns; ++c) {
    line += Single_Field_Text(texts[c]);
    if (texts[c].size() < kBlockWidths[c]) line.append(kBlockWidths[c] - texts[c].size(), ' ');
  }
  if (!texts[0].empty()) return trim_blanks(line);
  const std::string trimmed = trim_blanks(line);
  return trimmed.empty() ? trimmed : line.substr(0, line.find_last_not_of(' ') + 1);
}

void Pad_To(std::string& line, std::size_t length) {
  if (line.size() < length) line.append(length - line.size(), ' ');
}

// A results line: the label, then each value from its start column (or right
// behind the text when that is already longer), its TABs and line ends as blanks.
std::string Results_Line(std::string_view label, std::initializer_list<std::string_view> values) {
  std::string line(label);
  std::size_t i = 0;
  for (std::string_view value : values) {
    Pad_To(line, kResultsStarts[i++]);
    line += Single_Field_Text(value);
  }
  return trim_blanks(line);
}

void Add_Block(std::vector<std::string>& out, std::string_view title, const Grid_Headings& headings,
               const Budget_Lines& lines, bool with_variance) {
  Block_Texts heading = headings;
  heading[0] = std::string(title);
  Block_Texts dashes;
  for (std::size_t c = 0; c < heading.size(); ++c) dashes[c] = std::string(heading[c].size(), '-');
  out.push_back(Block_Line(heading, with_variance));
  out.push_back(Block_Line(dashes, with_variance));
  // Every line the results count has its row, with or without a description.
  for (const auto& row : lines)
    if (Line_Listed(row)) out.push_back(Block_Line(row, with_variance));
}

}  // namespace

std::string Remarks_Trim(std::string_view remarks) {
  std::string text(remarks);
  for (int pass = 0; pass < 40; ++pass) {
    text = trim_blanks(text);
    if (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  }
  return trim_blanks(text);
}

std::vector<std::string> Uncert_Report_Lines(const Budget_Data& budget, const Uncert_Report_Settings& settings) {
  const Budget_Header& h = budget.header;
  const Budget_Results& r = budget.results;
  const bool with_variance = !settings.exclude_variances;
  std::vector<std::string> out;

  // Every value is written with its TABs and line ends as blanks (the
  // remarks alone keep their lines), so it stays on its line and in its place.
  out.emplace_back();
  if (settings.report_header_1.size() > 1) out.push_back(Upper_Text(Single_Field_Text(settings.report_header_1)));
  if (settings.report_header_2.size() > 1) out.push_back(Upper_Text(Single_Field_Text(settings.report_header_2)));
  out.emplace_back();
  const std::pair<const char*, const std::string*> header[] = {
      {"NAME.........................: ", &h.Header_Name},
      {"PARAMETER....................: ", &h.Header_Parameter},
      {"NOMINAL or RANGE.............: ", &h.Header_Nominal},
      {"PRIMARY EQUIPMENT............: ", &h.Header_Primary_Equip},
      {"PERSONNEL....................: ", &h.Header_Personnel},
      {"DATE.........................: ", &h.Header_Date}};
  for (const auto& [label, value] : header) out.push_back(label + Single_Field_Text(*value));
  out.emplace_back();
  out.emplace_back("ANCILLARY EQUIPMENT");
  out.emplace_back("-------------------");
  for (const std::string& item : h.Header_Ancillary)
    if (!item.empty()) out.push_back(Single_Field_Text(item));
  out.emplace_back();

  Add_Block(out, "TYPE A UNCERTAINTY", settings.headings_a, budget.type_a, with_variance);
  out.emplace_back();
  Add_Block(out, "TYPE B UNCERTAINTY", settings.headings_b, budget.type_b, with_variance);
  out.emplace_back();

  out.push_back(Results_Line("RESULTS", {"UNCERT", "STD UNCERT", "VARIANCE"}));
  out.push_back(Results_Line("-------", {"------", "----------", "--------"}));
  out.push_back(Results_Line("TYPE A", {r[0][0], r[1][0], r[2][0]}));
  out.push_back(Results_Line("TYPE B", {r[0][1], r[1][1], r[2][1]}));
  out.push_back(Results_Line("COMBINED", {r[0][2], r[1][2], r[2][2]}));
  out.emplace_back();
  out.push_back(Results_Line("EFFECTIVE DEG. OF FREEDOM", {r[0][4]}));
  out.push_back(Results_Line("COVERAGE FACTOR (k)", {r[0][3]}));
  out.push_back(Results_Line("EXPANDED UNCERTAINTY", {r[0][5] + r[0][6]}));
  out.emplace_back();

  if (settings.include_equation && !budget.equation.empty()) {
    out.emplace_back("MODEL EQUATION");
    out.emplace_back("--------------");
    out.push_back(trim_blanks(Single_Field_Text(budget.equation)));
    out.emplace_back();
  }
  out.emplace_back("REMARKS");
  out.emplace_back("-------");
  out.push_back(budget.remarks);
  out.emplace_back();
  out.emplace_back("NOTE: Sens = Sensitivity Coefficient, Dist = Distribution, Deg = Degrees Freedom");
  out.emplace_back("k = Coverage Factor, Uncert = Uncertainty, STD Uncert = Standard Uncertainty");
  out.emplace_back("Div = Divisor, Cor = Correlation Coefficient, * and a number denotes Std Uncert");
  out.emplace_back("N@33 = Normal Dist. @ 33% Rel. Uncert., U@20 = U Shape @ 20% Rel. Uncert., etc.");
  return out;
}

}  // namespace core
