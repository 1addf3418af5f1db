#include "core/eff_degrees_file.h"

namespace core {

namespace {
// Both directions walk the same order, so the layout is written down once.
template <class Data, class Visit>
void walk(Data& d, Visit visit) {
  visit(d.path);
  visit(d.choice_code);
  visit(d.format_code);
  visit(d.rel_option_code);
  visit(d.percent);
  visit(d.computed);
  for (auto& row : d.rel)
    for (auto& cell : row) visit(cell);
  for (auto& row : d.type_a)
    for (auto& cell : row) visit(cell);
  for (auto& row : d.type_b)
    for (auto& cell : row) visit(cell);
  visit(d.combined);
}

const char* const kFirst_Line = "Welch-Satterthwaite Method";
}  // namespace

std::vector<std::string> Eff_Degrees_Lines(const Eff_Degrees_Data& data) {
  std::vector<std::string> lines{kFirst_Line};
  lines.reserve(kEff_Degrees_Lines);
  walk(data, [&](const std::string& value) { lines.push_back(value); });
  return lines;
}

std::optional<Eff_Degrees_Data> Read_Eff_Degrees_Lines(const std::vector<std::string>& lines) {
  if (lines.size() < static_cast<std::size_t>(kEff_Degrees_Lines)) return std::nullopt;
  Eff_Degrees_Data data;
  std::size_t next = 1;  // the first line is a title and is not looked at
  walk(data, [&](std::string& value) { value = lines[next++]; });
  return data;
}

}  // namespace core
