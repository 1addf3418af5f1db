/*
 * Builds the Quick Print lines of a budget in order: banner, header fields, optional filename and
 * equation, the Type A and Type B blocks, three result blocks and the final line. Values pass
 * through the shared slots buffer before they are joined, so the buffer must hold at least ten
 * fields, the width of a budget line.
 */
#include "core/budget_listing.h"

#include <cstddef>
#include <iterator>
#include <span>
#include <utility>

#include "core/budget_line.h"

namespace core {

namespace {

constexpr const char* kComponentHeading =
    "Description  -  Uncert Value  -  Units  -  Corr  -  Sens  -  Dist  -  Deg  -  Std Uncert  -  Std Variance";
constexpr const char* kResultsHeading = "Uncertainty Value  -  Std Uncertainty  -  Std Variance";

// Slots first..first+count-1 joined with two TABs between values.
std::string Double_Tab_Line(const Field_Buffer& slots, std::size_t first, std::size_t count) {
  // An empty field between values gives two TABs: slots "1", "2", "3" become the fields "1", "",
  // "2", "", "3".
  std::vector<std::string> fields;
  for (std::size_t i = 0; i < count; ++i) {
    if (i) fields.emplace_back();
    fields.push_back(slots[first + i]);
  }
  return Join_Fields(fields);
}

void Add_Block(std::vector<std::string>& out, const char* title, const Budget_Lines& lines, Field_Buffer& slots) {
  out.emplace_back(title);
  out.emplace_back(kComponentHeading);
  // Only rows that Line_Listed keeps are printed, and each row's ten texts are copied into slots 0
  // to 9 first.
  for (const auto& row : lines) {
    if (!Line_Listed(row)) continue;
    for (std::size_t c = 0; c < row.size(); ++c) slots[c] = row[c];
    out.push_back(Join_Fields(std::span<const std::string>(slots.data(), row.size())));
  }
}

}  // namespace

std::vector<std::string> Budget_Listing_Lines(const Budget_Data& budget, const std::string& active_file,
                                              Field_Buffer& slots) {
  const Budget_Header& h = budget.header;
  const Budget_Results& r = budget.results;
  std::vector<std::string> out;

  out.emplace_back("QUANDOR 3.2");
  out.emplace_back();
  const std::pair<const char*, const std::string*> header[] = {
      {"Name......: ", &h.Header_Name},           {"Paramter..: ", &h.Header_Parameter},
      {"Nominal...: ", &h.Header_Nominal},        {"Primary...: ", &h.Header_Primary_Equip},
      {"Personel..: ", &h.Header_Personnel},      {"Date......: ", &h.Header_Date},
      {"Units.....: ", &h.Header_Units}};
  for (std::size_t i = 0; i < std::size(header); ++i) {
    slots[i] = *header[i].second;
    // Label, empty field, value puts two TABs before each value. The six ancillary items are not
    // printed.
    out.push_back(Join_Fields(std::vector<std::string>{header[i].first, "", slots[i]}));
  }
  if (!active_file.empty()) out.push_back(Join_Fields(std::vector<std::string>{"Filename..: ", "", active_file}));
  out.emplace_back();
  if (!budget.equation.empty()) {
    out.emplace_back("Model Equation:");
    out.push_back(budget.equation);
    out.emplace_back();
  }

  Add_Block(out, "Type A:", budget.type_a, slots);
  out.emplace_back();
  Add_Block(out, "Type B:", budget.type_b, slots);
  out.emplace_back();

  // The buffer is laid out by column: slots 0 to 2 hold Type A's uncertainty, standard uncertainty
  // and variance, slots 3 to 5 Type B's, and slots 6 to 8 the combined ones.
  for (std::size_t col = 0; col < 3; ++col)
    for (std::size_t row = 0; row < 3; ++row) slots[col * 3 + row] = r[row][col];
  const char* titles[] = {"Type A:", "Type B:", "Combined:"};
  for (std::size_t col = 0; col < 3; ++col) {
    out.emplace_back(titles[col]);
    out.emplace_back(kResultsHeading);
    out.push_back(Double_Tab_Line(slots, col * 3, 3));
    out.emplace_back();
  }

  out.emplace_back("Final:");
  out.emplace_back("Coverage Factor  -  Effective Degrees of Freedom  -  Expanded Uncertainty  -  Units");
  // Only row 1 of columns 4 to 7 is read, because the other rows there take no value.
  for (std::size_t c = 0; c < 4; ++c) slots[c] = r[0][3 + c];
  out.push_back(Double_Tab_Line(slots, 0, 4));
  return out;
}

}  // namespace core
